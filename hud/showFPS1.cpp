#include "hud/showFPS1.h"

#include "engine/core/Engine.h"
#include "engine/core/TextFormat.h"

void showFPS1::update() {
  deltaTime += (engine().time().deltaTime - deltaTime) * 0.1f;
  // Until some frame time has been measured there is no rate to show (it would be infinite).
  if (deltaTime <= 0.0f || !fpsText) return;
  std::string shown = iw::text::decimal(iw::text::roundUp(1.0 / deltaTime));
  if (fpsText->text != shown) fpsText->text = std::move(shown);
}
