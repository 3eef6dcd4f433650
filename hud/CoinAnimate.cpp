/*
 * Parses each label into a target and starts one routine per valid label; the routine checks its
 * label again after each wait and ends when it is gone.
 */
#include "hud/CoinAnimate.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "startup/OrbelSoundManager.h"

namespace {
bool soundOn() {
  auto sound = OrbelSoundManager::Instance();
  return sound && sound->isSoundON();
}
}  // namespace

void CoinAnimate::onEnable() {
  // Counts left from an earlier showing would write into the same labels (they outlive a disabled behaviour).
  stopAllRoutines();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const iw::Handle<iw::Text>& label = texts[i];
    if (!label) continue;
    // Decided by position before the text is parsed, so if the final label holds no number, no
    // other label ticks in its place.
    last = i + 1 == texts.size() && soundOn();
    int target = 0;
    const std::string& shown = label->text;
    auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), target);
    // The whole text must be consumed: "1,200" stops at the comma and is refused, as are an empty
    // label and a number too large for int.
    if (error != std::errc{} || end != shown.data() + shown.size()) {
      iw::logError("CoinAnimate: " + gameObject().name() + ": label " + std::to_string(i) + " holds \"" + shown +
                   "\", not a whole number; left as it is");
      continue;
    }
    startRoutine(Reward_Animation(target, label, last));
  }
}

int CoinAnimate::StepFor(int target) {
  int step = 0;
  if (target < 1000) {
    step = target / 30;
  } else if (target < 3000) {
    step = target / 50;
  } else if (target < 5000) {
    step = target / 100;
  } else {
    step = target / 100 + 300;
  }
  return std::max(step, 1);
}

iw::Routine CoinAnimate::Reward_Animation(int amount, iw::Handle<iw::Text> text, bool playSound) {
  co_await iw::nextFrame();
  const int amountAddInTemp = StepFor(amount);
  if (text) text->text.clear();
  co_await iw::realSeconds(kDelaySeconds);
  int shown = 0;
  while (text) {
    // For 100 the step is 3, so the count reaches 102 and then shows 100. An exact hit still takes
    // one more step: 90 goes on to 93 first.
    if (shown > amount) {
      text->text = iw::text::decimal(amount);
      co_return;
    }
    shown += amountAddInTemp;
    text->text = iw::text::decimal(shown);
    if (playSound && soundOn()) {
      OrbelSoundManager::Play(kTypingSound);
      iw::logInfo(kTypingSound);
    }
    co_await iw::realSeconds(kStepSeconds);
  }
}
