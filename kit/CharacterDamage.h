#pragma once
// A computer-controlled fighter's hit points and death (the player is a PlayerCharacter). Hits
// arrive through its body parts (BodyPart.h) or directly; the first hit that takes the hit points to
// 0 or below kills it once: the match counts every such death, whatever the side and whether or not
// the fighter leaves a drop (deathCount), and the death hooks hear it. A fighter with a dead-body
// template is replaced by a copy of it; one without falls as a ragdoll: it stays, its colliders off
// so it blocks nothing.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "kit/DamageInfo.h"

namespace iw::kit {

class CharacterDamage final : public Behaviour {
 public:
  float hitPoints = 100.0f;
  int side = 2;
  bool friendly = false;        // on the player's side: the player's own shots and assists leave it alone
  std::string displayName;      // what the kill feed and name plates show; the object's name when empty
  Handle<GameObject> deadBody;  // template put in the fighter's place when it dies

  struct Hit {
    DamageInfo info;
    bool headPart;
  };
  using DeathHook = std::function<void(CharacterDamage& dead, const Hit& killingHit)>;

  // Each death is also written as a game note: "death", "<display name> side=<n>", and reported to
  // the match (MatchReports.h). A death by the player's shot on the head from closer than
  // MatchBalance::kHeadShotDistance (not an explosion) is a head shot: noted as "headshot",
  // "<display name>", paid MatchBalance::kCashPerHeadShot at once, reported, and told to the
  // head-shot hooks.
  void takeDamage(const DamageInfo& info, bool headPart = false);
  static bool isHeadShot(const Hit& hit, Vector3 victimPosition);
  void addHeadShotHook(DeathHook hook) { headShotHooks_.push_back(std::move(hook)); }
  const std::string& shownName() const { return displayName.empty() ? gameObject().name() : displayName; }
  bool dead() const { return dead_; }
  // The match's count of computer-controlled deaths, this fighter's included; 0 while it lives or
  // when nothing counts them.
  int deathCount() const { return deathCount_; }
  bool ragdoll() const { return dead_ && !deadBody; }
  // Hits are counted from the first; the latest kKeptHits of them are kept, hit(i) for i from
  // hitCount() - kKeptHits (or 0) on.
  static constexpr std::size_t kKeptHits = 32;
  std::size_t hitCount() const { return hitCount_; }
  const Hit& hit(std::size_t index) const { return hits_[index % kKeptHits]; }
  std::size_t oldestKeptHit() const { return hitCount_ > kKeptHits ? hitCount_ - kKeptHits : 0; }
  void addDeathHook(DeathHook hook) { deathHooks_.push_back(std::move(hook)); }

  static void reflect(FieldList<CharacterDamage>& f) {
    f.field("hitPoints", &CharacterDamage::hitPoints)
        .field("side", &CharacterDamage::side)
        .field("friendly", &CharacterDamage::friendly)
        .field("displayName", &CharacterDamage::displayName)
        .field("deadBody", &CharacterDamage::deadBody);
  }

 private:
  // Replaces the fighter by its dead body (true) or lets it fall as a ragdoll (false).
  bool fall();
  void payHeadShot(const Hit& killing);
  // Calls the hooks there were when it began, from a list moved aside (not copied) while they run;
  // hooks added meanwhile join the end after.
  void tell(std::vector<DeathHook>& hooks, const Hit& killing);
  bool dead_ = false;
  int deathCount_ = 0;
  std::array<Hit, kKeptHits> hits_{};
  std::size_t hitCount_ = 0;
  std::vector<DeathHook> deathHooks_;
  std::vector<DeathHook> headShotHooks_;
};

}  // namespace iw::kit
