/*
 * Registers the routes, binds a port, then runs the listening loop on a thread that the destructor
 * stops and joins.
 */
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace iw::test {

LocalHttpServer::LocalHttpServer(const std::map<std::string, Handler>& routes)
    : server_(std::make_unique<httplib::Server>()) {
  for (const auto& route : routes) {
    // Copied into the lambda, since requests arrive after the caller's map may be gone.
    const Handler& handler = route.second;
    server_->Get(route.first, [handler](const httplib::Request&, httplib::Response& response) {
      Reply reply = handler();
      response.status = reply.status;
      for (const auto& [name, value] : reply.headers) response.set_header(name, value);
      response.set_content(reply.body, "text/plain");
    });
  }
  server_->set_keep_alive_timeout(1);
  // Binding before the thread starts makes url() usable once the constructor returns.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) {
    ADD_FAILURE() << "the test server cannot listen on 127.0.0.1";
    return;
  }
  thread_ = std::thread([this] { server_->listen_after_bind(); });
}

LocalHttpServer::~LocalHttpServer() {
  server_->stop();
  // No thread was started if binding failed.
  if (thread_.joinable()) thread_.join();
}

std::string LocalHttpServer::url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

}  // namespace iw::test
