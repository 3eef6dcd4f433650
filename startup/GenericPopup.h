#pragma once
// A short message panel: "awarded" (white, with a jingle) or "failed" (red), hidden again 3 s of
// game time after it was shown. One object, surviving every scene load.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/scene/DataRef.h"
#include "engine/ui/Text.h"
#include "profile/WeaponsData.h"

class GenericPopup : public iw::Behaviour {
 public:
  iw::Handle<iw::Text> messageText;
  iw::Handle<iw::GameObject> genericPopup;
  std::string sceneName;
  iw::DataRef<WeaponsData> weaponsData;

  static thread_local iw::Handle<GenericPopup> _instance;
  static iw::Handle<GenericPopup> Instance() { return _instance; }

  void awake() override;

  void SetMessageText(const std::string& type, const std::string& msg);
  void PlayBtnSound();
  void DelayForPopupDisable();
  void CheckCurrentScene();

  static void reflect(iw::FieldList<GenericPopup>& f) {
    f.field("messageText", &GenericPopup::messageText, iw::kFieldRequired)
        .field("genericPopup", &GenericPopup::genericPopup, iw::kFieldRequired)
        .field("weaponsData", &GenericPopup::weaponsData)
        .method("PlayBtnSound", &GenericPopup::PlayBtnSound);
  }
};
