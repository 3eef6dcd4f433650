/*
 * Creates a uniquely named directory under the system's temporary path and removes it on
 * destruction.
 */
#include "support/TempDir.h"

#include <stdlib.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

namespace iw::test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ironwake-test-XXXXXX").string();
  // Overwrites the X's in place, so pattern then holds the real path.
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
  }
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace iw::test
