#include "frontend/NewPrivacyPolicy.h"

#include "engine/GameObject.h"
#include "profile/GameConfiguration.h"

namespace {
// 1 once the notice has been shown.
const std::string kShownKey = "OnlyOnce";
}  // namespace

void NewPrivacyPolicy::start() {
  if (GameConfiguration::GetIntegerKeyValue(kShownKey, 0) == 1) gameObject().setActive(false);
  GameConfiguration::SetIntegerKeyValue(kShownKey, 1);
}

void NewPrivacyPolicy::OpenPrivacyLink() { gameObject().setActive(false); }
