#include "kit/CharacterDamage.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PreferenceStore.h"
#include "kit/MatchBalance.h"
#include "kit/MatchRecord.h"
#include "kit/MatchReports.h"
#include "kit/PlayerCharacter.h"
#include "kit/ProfileKeys.h"

namespace iw::kit {

void CharacterDamage::takeDamage(const DamageInfo& info, bool headPart) {
  if (dead_) return;
  MatchReports& reports = MatchReports::of(engine());
  bool teamBattle = MatchRecord::of(engine()).plays(GameMode::TeamBattle);
  if (info.fromPlayer && teamBattle) MatchReports::call(reports.killNames, "Player", shownName());
  hits_[hitCount_++ % kKeptHits] = {info, headPart};
  hitPoints -= info.amount;
  if (hitPoints > 0.0f) return;
  dead_ = true;
  if (engine().notesHeard()) engine().note("death", shownName() + " side=" + std::to_string(side));
  Hit killing = hit(hitCount_ - 1);
  // Whose kill it was, for the session's record (the player's own against the team mates').
  if (killing.info.fromPlayer) engine().note("kill", shownName());
  // The match hears of the death in a fixed order: the count, the side, the registry leave and the
  // drop (death hooks), the kill feed, the end-of-match check (only for a death through the
  // dead-body replacement), the head shot.
  deathCount_ = reports.countFighterDeath ? reports.countFighterDeath() : 0;
  if (killing.info.fromPlayer) {
    if (auto* player = engine().findFirstObjectOfType<PlayerCharacter>()) player->countKill();
  }
  MatchReports::call(reports.fighterDied, side);
  tell(deathHooks_, killing);
  if (teamBattle) MatchReports::call(reports.showKillBar);
  bool replaced = fall();
  if (replaced) MatchReports::call(reports.checkAllEnemiesDead);
  if (isHeadShot(killing, transform().position())) payHeadShot(killing);
}

void CharacterDamage::payHeadShot(const Hit& killing) {
  engine().note("headshot", shownName());
  ProfileKeys::Cash.add(engine().prefs(), MatchBalance::kCashPerHeadShot);
  MatchReports::call(MatchReports::of(engine()).headShot);
  tell(headShotHooks_, killing);
}

void CharacterDamage::tell(std::vector<DeathHook>& hooks, const Hit& killing) {
  std::vector<DeathHook> calling = std::move(hooks);
  hooks.clear();
  for (const DeathHook& hook : calling) hook(*this, killing);
  for (DeathHook& added : hooks) calling.push_back(std::move(added));
  hooks = std::move(calling);
}

// The distance test is strict, so a shot from exactly kHeadShotDistance does not count.
bool CharacterDamage::isHeadShot(const Hit& hit, Vector3 victimPosition) {
  return hit.headPart && hit.info.fromPlayer && !hit.info.explosion &&
         glm::length(victimPosition - hit.info.attackerPosition) < MatchBalance::kHeadShotDistance;
}

bool CharacterDamage::fall() {
  if (deadBody) {
    engine().instantiate(*deadBody, transform().position(), transform().rotation());
    engine().destroy(gameObject());
    return true;
  }
  for (Collider* collider : gameObject().getComponentsInChildren<Collider>(true)) collider->setEnabled(false);
  return false;
}

}  // namespace iw::kit
