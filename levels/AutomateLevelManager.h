#pragma once
// A minimal level spawner: the player at a random start point, then a fixed number of hunting
// enemies for the level under "Level_Num", one every `time_BTW_NPC_Spawns` seconds of game time
// after `time_Before_Start_Spawning`, each dealing that level's damage.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Text.h"
#include "kit/PlayerLook.h"
#include "kit/Weapon.h"

class AutomateLevelManager : public iw::Behaviour {
 public:
  iw::Handle<iw::GameObject> fps_Player;
  iw::Handle<iw::kit::PlayerLook> playerCameraSmoothMouseLook;
  std::vector<iw::Handle<iw::GameObject>> player_Spawn_Points;
  std::vector<iw::Handle<iw::GameObject>> types_OF_NPC;
  std::vector<iw::Handle<iw::GameObject>> npc_Spawn_Points;
  std::vector<int> total_Enemies_Per_Level;
  std::vector<float> damageToPlayer;
  iw::Handle<iw::kit::Weapon> gernadeWeaaponBehaviour;
  iw::Handle<iw::Text> gernadeLeftText;  // not read
  int levelNumber = 0;
  int remainingEnemies = 0;
  int Currentlevel = 0;
  int totalGernades = 0;
  float time_BTW_NPC_Spawns = 2.0f;
  float time_Before_Start_Spawning = 1.0f;
  bool isTestLevel = false;
  bool completeFlag = false;

  void start() override;

  static void reflect(iw::FieldList<AutomateLevelManager>& f);

 private:
  iw::Routine SpawnEnemies();
  double betweenSpawns_ = 0.0, beforeSpawning_ = 0.0;  // the two waits, seconds of game time
};
