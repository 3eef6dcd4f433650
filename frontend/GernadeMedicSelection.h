#pragma once
// The grenade and medikit screen: two pages (grenade, medikit) that each sell one item for cash,
// the stock of both, and a one-time gift of one of each on the first visit. It sits in the menu
// (after the weapon shop, before the match) and in the match scene, where Back returns to play.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GernadeMedicSelection : public iw::Behaviour {
 public:
  int gernadePrice = 0;
  int medicKitPrice = 0;
  std::string gernadeDescriptionString, medicDescriptionString;
  iw::Handle<iw::GameObject> grenadeSelectionTutorialPanel, gernadeModel, medicKitModel, gernadeSpecs, medicKitSpecs,
      rightArrow, leftArrow;
  iw::Handle<iw::Text> itemPriceText, descriptionText, totalGernadeText, totalMedicKitsText, HeadingText;
  iw::Handle<iw::Image> video_gernade, video_medikit;
  int totalGernade = 0;
  int totalMedic = 0;
  int currentItemIndex = 0;  // 0 the grenade page, 1 the medikit page

  void onEnable() override;
  void start() override { Initialization(); }

  void Initialization();
  void RightArrow();
  void LeftArrow();
  void BuyItem();
  void GernadeSoccess(bool coins);
  void MedikitSoccess(bool coins);
  void UpdateGrenadeMediKitUI();
  void Back();
  void Next();
  void WatchVideoGetItem() {}

  static void reflect(iw::FieldList<GernadeMedicSelection>& f);

 private:
  // Shows one of the two pages: the grenade page when `grenade`, else the medikit page.
  void showPage(bool grenade);
  // Adds one to the stock under `key`, shown in `shown` and `label`, with its popup and event.
  void addOne(const std::string& key, int& shown, const iw::Handle<iw::Text>& label, const std::string& item,
              bool coins);
};
