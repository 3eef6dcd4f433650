#pragma once
// The program's window factory for `play --window` (render/WindowSession.h has the window itself).
#include <memory>

#include "app/session/FrameObserver.h"

namespace iw::render {

// Throws std::runtime_error when the window cannot be opened.
std::unique_ptr<app::FrameObserver> openWindow(Engine& engine, const app::WindowOptions& options);

}  // namespace iw::render
