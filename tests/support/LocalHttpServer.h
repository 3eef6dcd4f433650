#pragma once
// An HTTP server for tests: listens on 127.0.0.1 at a port the system picks, serves GET routes on
// its own threads and stops, joining them, when the object goes away. A handler that blocks must be
// released before then.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace httplib {
class Server;
}

namespace iw::test {

class LocalHttpServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
  };
  using Handler = std::function<Reply()>;

  // Serves each path with its handler; any other path is answered 404.
  explicit LocalHttpServer(const std::map<std::string, Handler>& routes);
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:<port><path>"
  std::string url(std::string_view path) const;

 private:
  std::unique_ptr<httplib::Server> server_;
  int port_ = -1;
  std::thread thread_;
};

}  // namespace iw::test
