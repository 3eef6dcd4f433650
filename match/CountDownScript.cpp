/*
 * Counts down in real time while game time stands still. start launches the CountDown routine and
 * stops the game; each turn plays a clip, writes the number and waits, and the end hands over to
 * VersusScreen. The time scale is still 0 at that point.
 */
#include "match/CountDownScript.h"

#include <fmt/format.h>

#include "analytics/OrbelLogsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/TextFormat.h"

void CountDownScript::reset() {
  timeLeft = kSeconds;
  if (text) text->text = iw::text::decimal(timeLeft);
}

void CountDownScript::start() {
  startRoutine(CountDown());
  engine().setTimeScale(0.0f);
}

void CountDownScript::playClip() {
  // With 5 seconds left this is element 4. CountDown calls only while timeLeft is at least 1, so
  // the subtraction cannot wrap.
  std::size_t index = static_cast<std::size_t>(timeLeft - 1);
  if (index >= countDownClips.size() || !countDownClips[index]) {
    OrbelLogsManager::instance().DebugLogError(
        *this, fmt::format("{}: countDownClips has no clip at element {}", gameObject().path(), index));
    return;
  }
  if (!audioSource) return;
  audioSource->clip = countDownClips[index];
  audioSource->play();
}

iw::Routine CountDownScript::CountDown() {
  // The loop is over before hiding the object makes onDisable set timeLeft back to 5, so that
  // reset does not prolong the count.
  while (timeLeft > 0) {
    playClip();
    if (text) text->text = iw::text::decimal(timeLeft);
    timeLeft -= 1;
    // A wait in game time would not end at a time scale of 0.
    co_await iw::realSeconds(1.0);
  }
  // Hiding its own object stops a routine only at a wait, so the versus screen still comes up.
  gameObject().setActive(false);
  if (VersusScreen) VersusScreen->setActive(true);
}
