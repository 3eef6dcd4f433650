#pragma once
// The older single level grid: levels up to the completed count ("CompletedLevels") are open, the
// chosen one is marked and stored under the unprefixed "SelectedLevel".
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/world/Sprite.h"

class LevelManager : public iw::Behaviour {
 public:
  // Children of each level button.
  static constexpr std::size_t kCaptionChild = 0;
  static constexpr std::size_t kMarkerChild = 1;

  static thread_local iw::Handle<LevelManager> instance;

  std::vector<iw::Handle<iw::GameObject>> Levels;
  iw::Handle<iw::Button> backBtn, selectBtn, unlockLevelBtn;
  iw::Sprite LockedImage, UnlockedImage;
  iw::Handle<iw::Text> CashTxt;
  int currLevelsCompleted = 0;

  void awake() override;
  void start() override { Initialize(); }

  void Initialize();
  void LevelClicked(int val);
  void OnSelectBtnCLick();
  void OnBackBtnCLick();
  void UnlockNextLevel();

  static void reflect(iw::FieldList<LevelManager>& f) {
    f.field("Levels", &LevelManager::Levels)
        .field("backBtn", &LevelManager::backBtn)
        .field("selectBtn", &LevelManager::selectBtn)
        .field("unlockLevelBtn", &LevelManager::unlockLevelBtn)
        .field("LockedImage", &LevelManager::LockedImage)
        .field("UnlockedImage", &LevelManager::UnlockedImage)
        .field("CashTxt", &LevelManager::CashTxt)
        .method("LevelClicked", &LevelManager::LevelClicked)
        .method("OnSelectBtnCLick", &LevelManager::OnSelectBtnCLick)
        .method("OnBackBtnCLick", &LevelManager::OnBackBtnCLick)
        .method("UnlockNextLevel", &LevelManager::UnlockNextLevel);
  }

 private:
  // Shows the selection marker of level button `index` only (none for an index out of range).
  void markOnly(int index);
  void setPicture(int index, const iw::Sprite& picture);
};
