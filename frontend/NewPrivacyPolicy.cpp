/*
 * Shows the privacy notice until a stored flag says it was seen, and sends its button to the main
 * menu's privacy address.
 */
#include "frontend/NewPrivacyPolicy.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/platform/Application.h"
#include "frontend/MainMenuController.h"
#include "profile/GameConfiguration.h"

namespace {
// 1 once the notice has been shown.
const std::string kShownKey = "OnlyOnce";
}  // namespace

void NewPrivacyPolicy::start() {
  if (GameConfiguration::GetIntegerKeyValue(kShownKey, 0) == 1) gameObject().setActive(false);
  // Written after the test above; the other way round the first launch would hide the notice too.
  GameConfiguration::SetIntegerKeyValue(kShownKey, 1);
}

void NewPrivacyPolicy::OpenPrivacyLink() {
  if (auto menu = MainMenuController::instance) engine().application().openURL(menu->privacyPage());
  gameObject().setActive(false);
}
