#pragma once
// Puts the player at the start position of the level under "Level_Num", or, in infinite mode, at a
// random one of the positions; with neither chosen the player stays put.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

class LevelSettings : public iw::Behaviour {
 public:
  static thread_local iw::Handle<LevelSettings> instance;

  std::vector<iw::Handle<iw::GameObject>> Levels;          // not read
  std::vector<iw::Handle<iw::GameObject>> LevelPositions;  // one start position per level
  iw::Handle<iw::GameObject> MyPlayer;
  int SelectedLevel = 0;
  bool testlevel = false;
  int Currentlevel = 0;

  void awake() override;
  void start() override;
  void onDestroy() override;

  static void reflect(iw::FieldList<LevelSettings>& f);
};
