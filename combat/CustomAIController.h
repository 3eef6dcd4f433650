#pragma once
// A computer-controlled fighter's name plate: its name, team icon, flag and health bar above its
// head. The plate shows only in a team battle. When the match has its enemy profile data, the
// fighter draws a flag, an icon and a name (from the player's team names on side 1, the enemy team
// names otherwise) before its first frame; the kill feed shows the plate's name too. Without the data the
// plate keeps what the scene gave it.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/CharacterDamage.h"

class CustomAIController : public iw::Behaviour {
 public:
  iw::Handle<iw::Image> playerIcon, playerFlag;
  iw::Handle<iw::Image> healthBarFiller;  // fill: remaining over initial hit points
  iw::Handle<iw::Text> nametext;
  std::string playerName;
  int factionNumber = 2;  // 1: the player's team; any other value: the enemy team
  int randomFlag = 0, randomIcon = 0, randomName = 0;
  iw::Handle<iw::GameObject> healthCanvas;

  void start() override;
  void update() override;  // the health bar

  static void reflect(iw::FieldList<CustomAIController>& f) {
    f.field("playerIcon", &CustomAIController::playerIcon)
        .field("playerFlag", &CustomAIController::playerFlag)
        .field("healthBarFiller", &CustomAIController::healthBarFiller)
        .field("nametext", &CustomAIController::nametext)
        .field("playerName", &CustomAIController::playerName)
        .field("factionNumber", &CustomAIController::factionNumber)
        .field("healthCanvas", &CustomAIController::healthCanvas);
  }

 private:
  void drawIdentity();
  // A uniform index into a list of `count` entries, or none (with an error naming `list`) when it is empty.
  std::optional<int> draw(std::size_t count, const char* list) const;
  iw::Handle<iw::kit::CharacterDamage> damage_;
  float initialHitPoints_ = 0.0f;  // what the fighter had at its first frame, after the match set it up
};
