#include "app/cli/WindowProgram.h"

#include <unistd.h>

#include <filesystem>
#include <string_view>
#include <system_error>

namespace iw::app {

void runWindowProgramIfAsked(int argc, char** argv) {
  bool asked = false;
  for (int i = 1; i < argc; ++i) asked = asked || std::string_view(argv[i]) == "--window";
  if (!asked) return;
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return;
  std::filesystem::path window = self.parent_path() / IRONWAKE_WINDOW_PROGRAM;
  if (access(window.c_str(), X_OK) != 0) return;
  // No shell: the arguments go to the program as they came.
  execv(window.c_str(), argv);
}

}  // namespace iw::app
