/*
 * Fills the loading screen with one random picture and one random tip in start, while onEnable
 * arms the timer that hides it.
 */
#include "startup/Loading.h"

#include "engine/core/Engine.h"

void Loading::start() {
  iw::Random& random = engine().random();
  int background = random.range(0, static_cast<int>(loadingBackGrounds.size()));
  // An empty list has no index below its size 0, so the picture then stays as it was.
  if (loadingImageComponent && background < static_cast<int>(loadingBackGrounds.size())) {
    loadingImageComponent->sprite = loadingBackGrounds[static_cast<std::size_t>(background)];
  }
  int tip = random.range(0, static_cast<int>(AllTips.size()));
  if (TextforTips) {
    TextforTips->text = tip < static_cast<int>(AllTips.size()) ? AllTips[static_cast<std::size_t>(tip)] : "";
  }
}

void Loading::onEnable() { startRoutine(HideLater()); }

iw::Routine Loading::HideLater() {
  co_await iw::seconds(5.0);
  gameObject().setActive(false);
}
