#pragma once
// While it exists, no file this process or a program it starts writes may grow past `bytes`: a
// write beyond fails with EFBIG, as on a full disk. SIGXFSZ, which would end the writer, is ignored
// unless `signalled`: then a program started meanwhile gets it as a shell's `ulimit -f` gives it.
// Programs keep the limit they were started with.
#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace iw::test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::size_t bytes, bool signalled = false);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  struct sigaction previousSignal_ {};
};

}  // namespace iw::test
