/*
 * Lowers the process's file size limit and sets how SIGXFSZ is handled, then puts both back on
 * destruction.
 */
#include "support/FileSizeLimit.h"

#include <cerrno>
#include <system_error>

namespace iw::test {

FileSizeLimit::FileSizeLimit(std::size_t bytes, bool signalled) {
  struct sigaction action {};
  action.sa_handler = signalled ? SIG_DFL : SIG_IGN;
  sigaction(SIGXFSZ, &action, &previousSignal_);
  getrlimit(RLIMIT_FSIZE, &previous_);
  rlimit limited = previous_;
  // Only the soft limit changes, so an unprivileged process can raise it again afterwards.
  limited.rlim_cur = bytes;
  if (setrlimit(RLIMIT_FSIZE, &limited) != 0) throw std::system_error(errno, std::generic_category(), "setrlimit");
}

FileSizeLimit::~FileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &previous_);
  sigaction(SIGXFSZ, &previousSignal_, nullptr);
}

}  // namespace iw::test
