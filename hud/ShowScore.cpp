/*
 * Polls the cash each frame and writes its text to the labels that differ.
 */
#include "hud/ShowScore.h"

#include "engine/core/TextFormat.h"
#include "profile/GameConfiguration.h"

void ShowScore::update() {
  int cash = GameConfiguration::GetTotalCash();
  // The flag forces the first build: a cash of 0 already equals the initial cash_.
  if (cash != cash_ || !formatted_) {
    cash_ = cash;
    text_ = iw::text::decimal(cash);
    formatted_ = true;
  }
  for (const iw::Handle<iw::Text>* label :
       {&MenuScore, &LevelScore, &GunScore, &grenadeScore, &talentScore, &teamSelectionScore}) {
    if (*label && (*label)->text != text_) (*label)->text = text_;
  }
}
