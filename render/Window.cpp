/*
 * Brings up SDL video, a window, its OpenGL context and the text engine in that order, and the
 * destructor takes them down in reverse. Once SDL has started, a step that fails undoes the
 * earlier ones before throwing, because C++ runs no destructor for an object whose constructor
 * threw. Sizes and pixel reads use the drawable area, which on a high-density display can be
 * larger than the size asked for.
 */
#include "render/Window.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "render/Gl.h"

namespace iw::render {
namespace {

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error("cannot open the window: " + what + ": " + SDL_GetError());
}

// A variable that is set but empty counts as not set.
bool named(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

// Without a display SDL settles on a driver that draws nowhere; a window there would run unseen until
// killed. Those drivers count only when asked for by name (SDL_VIDEODRIVER).
bool shows(const char* driver) {
  // A null driver becomes an empty name, which passes as one that shows; "dummy" passes only if
  // SDL_VIDEODRIVER is exactly "dummy".
  const std::string name = driver ? driver : "";
  if (name != "offscreen" && name != "dummy" && name != "evdev") return true;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked && name == asked;
}

}  // namespace

Window::Window(int width, int height, const std::string& title) {
  if (!named("SDL_VIDEODRIVER") && !named("DISPLAY") && !named("WAYLAND_DISPLAY")) {
    throw std::runtime_error("cannot open the window: no display (DISPLAY and WAYLAND_DISPLAY are not set)");
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("no video");
  if (!shows(SDL_GetCurrentVideoDriver())) {
    SDL_Quit();
    throw std::runtime_error("cannot open the window: no display answers at DISPLAY or WAYLAND_DISPLAY");
  }
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    SDL_Quit();
    fail("no window");
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    SDL_DestroyWindow(window_);
    SDL_Quit();
    fail("no OpenGL 3.3 core context");
  }
  // Frames follow the display's refresh; a driver that cannot synchronise runs them as they come.
  SDL_GL_SetSwapInterval(1);
  if (TTF_Init() != 0) {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
    fail("no text engine");
  }
}

Window::~Window() {
  TTF_Quit();
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

int Window::width() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

void Window::present() { SDL_GL_SwapWindow(window_); }

// Call it before present: after a swap the contents of the back buffer are undefined.
std::vector<std::uint8_t> Window::readPixels() const {
  const int w = width(), h = height();
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(h));
  // Rows are packed without padding, so each takes exactly four bytes per pixel, as the buffer
  // assumes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<std::uint8_t> topDown(bottomUp.size());
  for (int y = 0; y < h; ++y) {
    // OpenGL hands over the bottom row first. With three rows, row 0 of the result comes from row
    // 2 of the read.
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(h - 1 - y)), row,
                topDown.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
  }
  return topDown;
}

}  // namespace iw::render
