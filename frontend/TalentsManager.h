#pragma once
// The talents screen: one press of the upgrade button buys one upgrade at the next price of the
// list; a roulette of 19 spins picks one of the six talents and raises its level by one (at most
// 4). The talent levels, the upgrades bought and the combat value live in the profile; the
// class-wide counters mirror them for whoever reads the levels after the screen opened.
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Sprite.h"

class TalentsManager : public iw::Behaviour {
 public:
  static constexpr int kTalentCount = 6;
  static constexpr int kMaxLevel = 4;
  static constexpr int kSpins = 19;
  static constexpr double kSpinSeconds = 0.1;

  // One talent tile of the screen, in talent order.
  struct ItemsList {
    std::string itemsUnlockedNames, itemsPopupName, itemsUnlockedMsg;
    iw::Handle<iw::Text> itemsUnlockedText, itemsLvlText;
    std::vector<int> itemsLvlValue;   // percent shown for levels 0 to 4
    int itemsLvlNumber = 0;           // kept for the scene; not read
    std::vector<int> itemsCombatLvl;  // combat points of levels 0 to 4
    iw::Handle<iw::Image> highlightImages, itemsLockedImages;
    iw::Sprite itemsUnlockedSprite;

    static void reflect(iw::FieldList<ItemsList>& f);
  };

  // Class-wide: each talent's current level (talents 0 to 5 in this order).
  static thread_local int healtheCounter, coinsCounter, bulletsCounter, reloadCounter, fireCounter, powerCounter;
  static thread_local int upgradePriceIndex;  // upgrades bought, as stored under "PriceIndex"
  static thread_local int combatValue;        // as stored under "CombatValue"
  // The counter of talent `index` (0 to 5); any other index gets a scratch counter that reads 0.
  static int& LevelCounter(int index);

  std::vector<ItemsList> itemsList;
  std::vector<int> upgradePrices;
  iw::Handle<iw::Text> upgradePriceText, upgradeValue, mainCombatValue;
  iw::Handle<iw::Button> upgradeBtn;
  iw::Handle<iw::GameObject> unlockedPopup;
  iw::Handle<iw::Text> popupTitle, popupMsg, popupItem, popupItemCuurentValue, popupItemNextValue,
      popupCurrentCombatValue, popupNextCombatValue, popupCurrentLvl, popupNextLvl;
  iw::Handle<iw::Image> popupUnlock;
  iw::Handle<iw::AudioPlayer> audioSource;
  iw::ClipRef audioClip = nullptr;
  int randomNumber = 0;
  int currentCash = 0;

  void onEnable() override { CheckIntialInfo(); }
  void update() override;

  void CheckIntialInfo();
  void UpgradeBtnClick();
  iw::Routine UnlockOrUpgradeItems();
  void CheckUnlockItems(int index);
  void UnlockedPopupEnable();
  void UnlockedPopupDisable();

  static void reflect(iw::FieldList<TalentsManager>& f);

 private:
  bool pricesLeft() const {
    return upgradePriceIndex >= 0 && upgradePriceIndex < static_cast<int>(upgradePrices.size());
  }
  void setUpgradeInteractable(bool on);
  void showUpgradeCount();
  void showNotEnoughCoins();
  void showBought(const ItemsList& item, int level);

  bool pointerWasDown_ = false;
};
