/*
 * Shows a success or failure message for three seconds, through one popup that is kept across
 * scene loads. The first to awake becomes the shared instance, and any other that awakes while it
 * stands is destroyed.
 */
#include "startup/GenericPopup.h"

#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "startup/OrbelSoundManager.h"

thread_local iw::Handle<GenericPopup> GenericPopup::_instance;

namespace {
// Empties the static handle on a class state reset, so that no instance carries over.
const bool kReset = iw::registerClassStateReset([] { GenericPopup::_instance = {}; });
}

void GenericPopup::awake() {
  if (!_instance) {
    _instance = iw::Handle<GenericPopup>(this);
  } else if (_instance.get() != this) {
    engine().destroy(gameObject());
  }
  engine().markSurviveSceneLoads(gameObject());
}

void GenericPopup::SetMessageText(const std::string& type, const std::string& msg) {
  genericPopup->setActive(true);
  // The match is exact: any other type, "success" included, shows as a failure in red and without
  // a sound.
  if (type == "Success") {
    messageText->text = "You Have Been Awarded With \n" + msg;
    messageText->color = iw::Color{1, 1, 1, 1};
    if (auto sound = OrbelSoundManager::Instance()) sound->PlaySound("InappSuccess");
  } else {
    messageText->text = "Failed \n" + msg;
    messageText->color = iw::Color{1, 0, 0, 1};
  }
  engine().note("popup", type + ": " + msg);
  CheckCurrentScene();
  schedule(3.0, [this] { DelayForPopupDisable(); });
}

void GenericPopup::CheckCurrentScene() {
  sceneName = engine().activeScene().name;
  if (sceneName == "GamePlay") engine().setTimeScale(1.0f);
}

void GenericPopup::PlayBtnSound() {
  if (auto sound = OrbelSoundManager::Instance()) sound->PlayBtnClickSound();
}

void GenericPopup::DelayForPopupDisable() {
  iw::logInfo("Pop up Disable");
  genericPopup->setActive(false);
}
