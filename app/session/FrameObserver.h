#pragma once
// Something that follows a play session frame by frame from outside the engine: a window that takes
// input before each frame and draws the scene after it. The session knows only this face; what
// implements it lives beside the engine and is handed in by the program.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace iw {
class Engine;
}

namespace iw::app {

class FrameObserver {
 public:
  virtual ~FrameObserver() = default;
  // Before each frame (input for it goes in here); false ends the session before the frame.
  virtual bool beforeFrame() = 0;
  // After each frame; false ends the session there.
  virtual bool afterFrame() = 0;
};

struct WindowOptions {
  int width = 1280, height = 720;
  bool watchOnly = false;                           // the bot plays: the window draws and takes no input
  std::optional<std::filesystem::path> screenshot;  // a PNG of the first frame at or after `screenshotAt`
  double screenshotAt = 0.0;                        // seconds of scaled time; the session ends after the picture
};

// Opens a window on `engine`; throws std::runtime_error when none can be opened.
using WindowFactory = std::function<std::unique_ptr<FrameObserver>(Engine& engine, const WindowOptions& options)>;

}  // namespace iw::app
