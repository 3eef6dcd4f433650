#pragma once
// One level of the level framework, on the level's object: where the player starts, the objective,
// the enemies it counts down, the reward, the time limit, and what ends it by its LevelType (the
// last enemy, the kit's waves, or the destination trigger it shows once the enemies are down).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "levels/LevelType.h"

class LevelController : public iw::Behaviour {
 public:
  // The level registered last: the active one.
  static thread_local iw::Handle<LevelController> instance;

  LevelType levelType = LevelType::SimpleMode;
  iw::Handle<iw::GameObject> InitialPlayerPos;
  std::string LevelObjectiveString;
  int totalNumOfEnemies = 0;                        // still alive, counted down
  std::vector<iw::Handle<iw::GameObject>> enemies;  // only their number is used
  int levelCompletionReward = 0;
  float timeForTHisLevel = 0.0f;  // seconds
  bool isLevelCompleted = false;
  iw::Handle<iw::GameObject> WaveManagerObj;    // the kit's wave manager, shown when a wave level starts
  iw::Handle<iw::GameObject> DestinationPoint;  // tagged "FinalDestination", shown once the enemies are down
  bool hasCutScene = false;
  iw::Handle<iw::GameObject> cutSceneObj;

  void awake() override;  // registers
  void onDestroy() override;

  // Counts the enemies, places the player and shows the enemy counter.
  void Init();
  // An enemy of the level died.
  void UpdateEnemyCount();
  // One physics step of the time limit; once it is out, the failed panel.
  void UpdateTimeForThisLevel();

  static void reflect(iw::FieldList<LevelController>& f);

 private:
  long shownMinutes_ = -1, shownSeconds_ = -1;  // what the timer text shows
};
