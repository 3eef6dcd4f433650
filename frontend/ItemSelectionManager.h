#pragma once
// The weapon shop: slot i shows entry i of the weapon catalogue (its name, price, five stat bars and
// model); the player buys weapons with cash and picks one for the next match. Owning a weapon is
// the integer 1 under its catalogue weaponName. Short of cash, the buy button opens the coin-bundle
// screen through the top bar's plus button.
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/ItemAttributes.h"
#include "profile/WeaponsData.h"

class ItemSelectionManager : public iw::Behaviour {
 public:
  static thread_local iw::Handle<ItemSelectionManager> instance;  // the shop of the menu scene

  iw::Handle<iw::GameObject> gunSelectionTutorialPanel;       // first-play hint
  iw::Handle<iw::GameObject> gunMedicSelectionPanel;          // the grenade and medikit screen, next after a choice
  std::vector<iw::Handle<iw::GameObject>> selectedIndicator;  // per slot: highlight of the slot shown
  std::vector<iw::Handle<iw::GameObject>> LockImages;         // per slot: the lock picture
  std::vector<iw::Handle<ItemAttributes>> itemsList;          // per slot: caption, stored value, model
  iw::Handle<iw::Text> cashTxt;
  iw::Handle<iw::Button> selectBtn, purchaseBtn, backBtn;
  int counter = 0;                            // the slot shown
  int selectedGun = 0;                        // the slot shown when the shop starts
  iw::Handle<iw::GameObject> itemViewCamera;  // renders the weapon model
  iw::Handle<iw::Text> itemNameTxt, itemPriceTxt;
  iw::Handle<iw::Image> itemDamageBar, itemAccuracyBar, itemRangeBar, itemFirerateBar, itemMobilityBar;
  iw::Handle<iw::Text> itemDamageTxt, itemAccuracyTxt, itemRangeTxt, itemFirerateTxt, itemMobilityTxt;
  // Targets of the five bars, 0 to 100.
  float itemDamage = 0.0f, itemAccuracy = 0.0f, itemRange = 0.0f, itemFireRate = 0.0f, itemMobility = 0.0f;
  iw::Handle<iw::AudioPlayer> UnlockedSOund;  // the unlock jingle after a purchase
  iw::Handle<iw::GameObject> RewardPanel2;

  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  // Shows slot `i`; the scene's slot buttons call it with their slot number.
  void NewGunSelectON(int i);
  // The cash, the locks and the panel for slot `counter`.
  void InitItem();
  bool IsWeaponBought();
  void OnPurchaseBtnClick();
  // Choosing an owned weapon stores it for the next match; it leads on to the grenade and medikit screen.
  void OnSelectBtnClick();
  // Back to the level screen in a waves or team match, to the mode screen in story mode.
  void OnBackBtnCLick();
  // Stores `n` under "Selected_Gun", the weapon number the player takes into the next match.
  void SetGunNumberForKit(int n);
  void PlayGunUnclockSound();
  // The menu's click.
  void playBtnSound();
  void AwardPanelFalse2();
  // Rewarded videos are not offered: the buttons that would play one do nothing.
  void OnWatchVideoBtnClick() {}
  void OnWatchVideoBtnClick2() {}

  // Once per shop object: "Selected_Gun" back to 1, the catalogue's default weapons owned and its
  // trial flags cleared.
  void SetWeaponsByDefault();
  // The captions from the catalogue, then the panel for slot `selectedGun`.
  void InitializeValues();

  static void reflect(iw::FieldList<ItemSelectionManager>& f);

 private:
  // Catalogue entry `slot`, or null when the catalogue is missing or has no such entry.
  WeaponsData::Weapons* weapon(int slot);
  ItemAttributes* slotItem(int slot) const;
  // Whether the shop treats `entry` as owned: stored as owned, or on trial.
  static bool available(const WeaponsData::Weapons& entry);
  void aimBarsAt(const WeaponsData::Weapons& entry);
  void showSlot(int slot, bool shown);

  std::vector<WeaponsData::Weapons>* catalogue_ = nullptr;
  int shownNumbers_[5] = {-1, -1, -1, -1, -1};  // the bars' numbers as last written
};
