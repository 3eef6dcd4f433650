/*
 * Fills one kill-feed line with its names and colours, skipping a text that is not set.
 */
#include "match/KillBarUI.h"

#include "engine/core/Engine.h"
#include "match/GameStat.h"

void KillBarUI::DisplayUI(const std::string& killerName, const std::string& killedName) {
  if (killerText) {
    killerText->text = killerName;
    killerText->color = iw::Color{0, 1, 0, 1};
  }
  if (killedText) {
    killedText->text = killedName;
    killedText->color = iw::Color{1, 0, 0, 1};
  }
  // The match object is looked up when the two seconds are over, as it may be gone by then.
  schedule(2.0, [this] {
    if (GameStat::instance && GameStat::instance->killPanel) GameStat::instance->killPanel->setActive(false);
    engine().retire(gameObject());
  });
}
