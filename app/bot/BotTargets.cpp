#include "app/bot/BotTargets.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace iw::app {
namespace {

constexpr float kMateRadius = 2.5f;  // metres: a shot this near a team mate in view was the mate's
constexpr float kMateBlur = 0.3f;    // and as much again per metre of the sound's distance, for its blur

}  // namespace

void BotTargets::reset() {
  // What was played before is not gone after; what was seen before belongs to objects gone with the
  // last scene, and the eyes drop those at their next look.
  ears_.listen();
  nextLook_ = 0.0;
  searched_.clear();
  searchedSounds_ = engine_.time().time;
}

void BotTargets::update(bool lookNow) {
  ears_.listen();
  double now = engine_.time().time;
  if (!lookNow && now < nextLook_) return;
  nextLook_ = now + kLookInterval;
  eyes_.look();
  std::erase_if(searched_, [&](const auto& entry) {
    const BotEyes::Figure* known = entry.first ? eyes_.remembered(*entry.first) : nullptr;
    return !known || known->seenAt != entry.second;
  });
}

bool BotTargets::dropped(const BotEyes::Figure& figure) const {
  return std::any_of(searched_.begin(), searched_.end(),
                     [&](const auto& entry) { return entry.first == figure.who && entry.second == figure.seenAt; });
}

bool BotTargets::byATeamMate(const BotEars::Sound& sound) const {
  float radius = kMateRadius + kMateBlur * sound.distance;
  return std::any_of(eyes_.figures().begin(), eyes_.figures().end(), [&](const BotEyes::Figure& figure) {
    Vector3 apart = figure.position - sound.guess;
    return figure.inView && figure.side == BotEyes::Side::Friend && std::hypot(apart.x, apart.z) < radius;
  });
}

std::optional<BotTargets::Target> BotTargets::choose() const {
  double now = engine_.time().time;
  if (const BotEyes::Figure* seen = eyes_.nearestFoeInView(); seen && seen->who) {
    // In view: it is followed as it moves between looks, as eyes follow what they watch.
    Vector3 feet = seen->who->transform().position();
    return Target{seen->who, feet, seen->top - seen->position, seen->body - seen->position, true, seen->seenAt};
  }
  const BotEyes::Figure* last = nullptr;
  for (const BotEyes::Figure& figure : eyes_.figures()) {
    if (figure.side != BotEyes::Side::Foe || now - figure.seenAt > kHuntTime || dropped(figure)) continue;
    if (!last || figure.seenAt > last->seenAt) last = &figure;
  }
  if (last) {
    return Target{last->who, last->position, last->top - last->position, last->body - last->position,
                  false,     last->seenAt};
  }
  // The latest sound not yet gone after and not of a team mate's gun.
  const BotEars::Sound* heard = nullptr;
  for (const BotEars::Sound& sound : ears_.sounds()) {
    if (now - sound.time > kHearingTime || sound.time <= searchedSounds_ || byATeamMate(sound)) continue;
    heard = &sound;
  }
  if (!heard) return std::nullopt;
  return Target{{}, heard->guess, Vector3{0.0f}, Vector3{0.0f}, false, heard->time};
}

void BotTargets::searched(const Target& target) {
  if (target.who) {
    searched_.emplace_back(target.who, target.since);
  } else {
    searchedSounds_ = std::max(searchedSounds_, target.since);
  }
}

}  // namespace iw::app
