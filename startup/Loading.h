#pragma once
// A loading screen: a random background and a random tip, and the screen hides itself 5 s of game
// time after each showing.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Sprite.h"

class Loading : public iw::Behaviour {
 public:
  std::vector<iw::Sprite> loadingBackGrounds;
  iw::Handle<iw::Image> loadingImageComponent;
  iw::Handle<iw::Text> TextforTips;
  std::vector<std::string> AllTips{
      "Tips for Sniper: Press the aim button to aim and press fire button to shoot",
      "Tips: Bonus Contains many free weapons, Don't forget to claim!",
      "Tips: Options contains many usefull settings, please take a look!",
  };

  void start() override;
  void onEnable() override;

  static void reflect(iw::FieldList<Loading>& f) {
    f.field("loadingBackGrounds", &Loading::loadingBackGrounds)
        .field("loadingImageComponent", &Loading::loadingImageComponent)
        .field("TextforTips", &Loading::TextforTips)
        .field("AllTips", &Loading::AllTips);
  }

 private:
  iw::Routine HideLater();
};
