/*
 * Shows a notice once: the stored flag is read before it is set, since the other order would hide
 * the notice on the very first launch too.
 */
#include "frontend/NewPrivacyPolicy.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "frontend/MainMenuController.h"
#include "profile/GameConfiguration.h"

void NewPrivacyPolicy::start() {
  if (GameConfiguration::GetIntegerKeyValue(GameConfiguration::OnlyOnceKey, 0) == 1) gameObject().setActive(false);
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::OnlyOnceKey, 1);
}

void NewPrivacyPolicy::OpenPrivacyLink() {
  if (auto menu = MainMenuController::instance) engine().application().openURL(menu->privacyPage());
  gameObject().setActive(false);
}
