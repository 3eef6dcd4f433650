#pragma once
// An SDL2 window with an OpenGL 3.3 core context and SDL2_ttf ready, synchronised to the display's
// refresh where the driver allows it.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace iw::render {

class Window {
 public:
  // Throws std::runtime_error when there is no display, no GL 3.3 core context or no text engine.
  Window(int width, int height, const std::string& title);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  int width() const;  // of the drawable area, in pixels
  int height() const;
  SDL_Window* handle() const { return window_; }
  // Shows what was drawn since the last call; waits for the refresh when synchronised.
  void present();
  // The pixels drawn so far this frame, RGBA, top row first.
  std::vector<std::uint8_t> readPixels() const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace iw::render
