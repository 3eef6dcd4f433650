#pragma once
// The window of a play session: before each frame it takes the window's events (closing it ends the
// session; unless the bot plays, mouse and keyboard become the game's input), after each frame it
// draws the active scene (the 3D view of the main camera, then the UI and the HUD's cues) and shows
// it, and it writes the screenshot the session asked for.
#include <memory>

#include "app/session/FrameObserver.h"
#include "render/HudCues.h"
#include "render/InputMapper.h"
#include "render/OpenWindow.h"
#include "render/UiLayout.h"
#include "render/UiRenderer.h"
#include "render/Window.h"
#include "render/WorldEffects.h"
#include "render/WorldRenderer.h"

namespace iw::render {

class WindowSession final : public app::FrameObserver {
 public:
  // Throws std::runtime_error when the window cannot be opened.
  WindowSession(Engine& engine, const app::WindowOptions& options);

  bool beforeFrame() override;
  // Throws std::runtime_error when the screenshot cannot be written.
  bool afterFrame() override;

  // What the window showed last.
  const UiLayout& layout() const { return layout_; }
  Window& window() { return window_; }
  // Draws the current state of the scene without showing it (afterFrame draws and shows).
  void draw();

 private:
  Engine& engine_;
  app::WindowOptions options_;
  Window window_;
  WorldRenderer world_;
  UiRenderer ui_;
  WorldEffects effects_;
  UiLayout layout_;
  HudCues cues_;
  InputMapper input_;
};

}  // namespace iw::render
