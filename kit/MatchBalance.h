#pragma once
// The match's balance numbers, one table for the kit and the game: the player's hit points per
// mode and after a revival, the hit points and skill of the fighters the wave manager creates, the team
// battles' size and winning score, and the cash per kill and per head shot with the head shot's
// reach. Every entry is a rule of the game except those marked "ours", which are tuning.
namespace iw::kit {

struct MatchBalance {
  // The player's full hit points, as the match sets them up (the health talent adds to them) and
  // as a medikit refills them; a story match keeps its own.
  static constexpr float kWavesPlayerHitPoints = 200.0f;
  static constexpr float kTeamBattlePlayerHitPoints = 20.0f;
  // The player's hit points and maximum after a revival.
  static constexpr float kTeamBattleRevivalHitPoints = 30.0f;
  static constexpr float kStoryRevivalHitPoints = 200.0f;
  // The fighters the wave manager creates: the companion, team mates and enemies per mode. These are
  // the game's rules, not tuning; how hard a fight is comes from the weapons, the fighters' skill and
  // damage, and the maps.
  static constexpr float kWavesCompanionHitPoints = 100.0f;
  static constexpr float kTeamMateHitPoints = 30.0f;
  static constexpr float kWavesEnemyHitPoints = 200.0f;
  static constexpr float kTeamBattleEnemyHitPoints = 40.0f;
  // Ours: how far a team battle's fighters (both sides) are trained past their template's skill
  // (FighterSenses::train).
  static constexpr float kTeamBattleSkillGrade = 1.0f;
  // Ours: how much harder than their template a team battle's fighters (both sides) hit. A team
  // battle's hit points are a tenth to a fifth of a waves match's, and its fighters come from the
  // same templates; without it a battle's fighters would barely hurt each other.
  static constexpr float kTeamBattleDamageFactor = 4.44f;
  // Ours: and how much harder again a team battle's enemies hit than its team mates: the edge a
  // side without the player needs. The two together leave the mates a third of their side's kills.
  static constexpr float kTeamBattleEnemyDamageEdge = 1.85f;
  // A team battle creates this many enemies, and the first side to this many kills wins.
  static constexpr int kTeamBattleKills = 30;
  // The match pays per kill and per head shot (a head shot also pays at once).
  static constexpr int kCashPerKill = 200;
  static constexpr int kCashPerHeadShot = 50;
  // A kill on the head counts as a head shot from closer than this, in units.
  static constexpr float kHeadShotDistance = 15.0f;
};

}  // namespace iw::kit
