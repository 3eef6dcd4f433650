/*
 * Writes, syncs and closes a temporary file, then renames it over the target; a later step that
 * fails removes it and returns the system's message.
 */
#include "engine/platform/ReplaceFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace iw {

std::optional<std::string> replaceFile(const std::filesystem::path& path, std::string_view text) {
  // mkostemp overwrites the six X's in place, so this string then holds the real name.
  std::string temporary = path.string() + ".tmp-XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return std::generic_category().message(errno);
  const auto failed = [&](bool open) {
    // Saved first, since close and unlink may overwrite errno.
    const int error = errno;
    if (open) ::close(fd);
    ::unlink(temporary.c_str());
    return std::generic_category().message(error);
  };
  // A write may be short: after 4 of 10 bytes the next one starts at offset 4. EINTR just tries
  // again.
  for (std::size_t written = 0; written < text.size();) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno != EINTR) return failed(true);
    if (n > 0) written += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) return failed(true);
  if (::close(fd) != 0) return failed(false);
  if (::rename(temporary.c_str(), path.c_str()) != 0) return failed(false);
  return std::nullopt;
}

}  // namespace iw
