#pragma once
// Team names, flags and icons for the fighters' name plates, one shared data asset
// (data/EnemyProfileData.json): side 1 draws from the player's team names, other sides from the
// enemy team names.
#include <string>
#include <vector>

#include "engine/scene/FieldCodecs.h"
#include "engine/world/Sprite.h"

class EnemyProfileData {
 public:
  std::vector<std::string> playerTeamName;
  std::vector<std::string> enemyTeamName;
  std::vector<iw::Sprite> flagImages;
  std::vector<iw::Sprite> teamsIcons;

  static void reflect(iw::FieldList<EnemyProfileData>& f) {
    f.field("playerTeamName", &EnemyProfileData::playerTeamName)
        .field("enemyTeamName", &EnemyProfileData::enemyTeamName)
        .field("flagImages", &EnemyProfileData::flagImages)
        .field("teamsIcons", &EnemyProfileData::teamsIcons);
  }
};
