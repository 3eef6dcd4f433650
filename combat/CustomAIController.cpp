/*
 * Fills a fighter's name plate once at the start, then keeps its health bar current. The start
 * draws the identity first, because the kill feed name is copied from the result, and records the
 * hit points that later count as a full bar.
 */
#include "combat/CustomAIController.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "kit/CharacterDamage.h"
#include "kit/MatchRecord.h"
#include "match/GameStat.h"
#include "match/MyNPCWaveManager.h"

void CustomAIController::start() {
  MyNPCWaveManager* manager = MyNPCWaveManager::instance.get();
  // The plate needs both a wave manager in the scene and a team battle; otherwise it is hidden,
  // and update then skips the bar.
  if (healthCanvas) {
    healthCanvas->setActive(manager && iw::kit::MatchRecord::of(engine()).plays(iw::kit::GameMode::TeamBattle));
  }
  drawIdentity();
  damage_ = iw::Handle<iw::kit::CharacterDamage>(getComponent<iw::kit::CharacterDamage>());
  if (damage_) initialHitPoints_ = damage_->hitPoints;
  // The kill feed names the fighter by its plate.
  if (damage_ && !playerName.empty()) damage_->displayName = playerName;
}

void CustomAIController::update() {
  iw::kit::CharacterDamage* damage = damage_.get();
  if (!healthBarFiller || !damage || !healthCanvas || !healthCanvas->activeInHierarchy()) return;
  float full = initialHitPoints_;
  // Hit points above the starting value still show a full bar: 150 of 100 gives 1.5, clamped to 1.
  // A starting value of zero shows an empty bar instead of dividing by zero.
  healthBarFiller->fillAmount = full > 0.0f ? std::clamp(damage->hitPoints / full, 0.0f, 1.0f) : 0.0f;
}

void CustomAIController::drawIdentity() {
  GameStat* stat = GameStat::instance.get();
  if (!stat || !stat->enemyProfileData) return;
  const EnemyProfileData& data = *stat->enemyProfileData;
  // Flag, icon and name are drawn independently, so an empty list leaves only its own part as the
  // scene set it.
  if (auto flag = draw(data.flagImages.size(), "flagImages")) {
    randomFlag = *flag;
    if (playerFlag) playerFlag->sprite = data.flagImages[static_cast<std::size_t>(randomFlag)];
  }
  if (auto icon = draw(data.teamsIcons.size(), "teamsIcons")) {
    randomIcon = *icon;
    if (playerIcon) playerIcon->sprite = data.teamsIcons[static_cast<std::size_t>(randomIcon)];
  }
  bool playersTeam = factionNumber == 1;
  const std::vector<std::string>& names = playersTeam ? data.playerTeamName : data.enemyTeamName;
  if (auto name = draw(names.size(), playersTeam ? "playerTeamName" : "enemyTeamName")) {
    randomName = *name;
    playerName = names[static_cast<std::size_t>(randomName)];
    if (nametext) nametext->text = playerName;
  }
}

std::optional<int> CustomAIController::draw(std::size_t count, const char* list) const {
  if (count == 0) {
    iw::logError(
        fmt::format("CustomAIController {}: the enemy profile data has no {} to draw from", gameObject().path(), list));
    return std::nullopt;
  }
  // The upper bound is exclusive: a count of 3 gives 0, 1 or 2.
  return engine().random().range(0, static_cast<int>(count));
}
