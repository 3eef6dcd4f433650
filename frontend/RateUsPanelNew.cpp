/*
 * Turns a tapped star, counted from 0, into filled stars and then a feedback mail or the store
 * page. Check_Star_Count drives it: the old fill is cleared first, and filling sets totalStars,
 * which SendEmail_Or_Open_PlayStore reads to choose.
 */
#include "frontend/RateUsPanelNew.h"

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/UrlText.h"
#include "frontend/StorePage.h"
#include "profile/GameConfiguration.h"

void RateUsPanelNew::awake() {
  if (yesBTN) yesBTN->setActive(false);
}

void RateUsPanelNew::Disble_FillStars() {
  for (const auto& star : fillStars) {
    if (star) star->setActive(false);
  }
}

// The argument is an index, so 2 fills stars 0, 1 and 2 and makes totalStars 3; a shorter star
// list just ends the filling early.
void RateUsPanelNew::Enable_Star_Fill_Image(int k) {
  totalStars = k + 1;
  for (int i = 0; i <= k && i < static_cast<int>(fillStars.size()); ++i) {
    if (fillStars[i]) fillStars[i]->setActive(true);
  }
}

// A number outside 0 to 4 fills and opens nothing, but the dialog still closes.
void RateUsPanelNew::Check_Star_Count(int n) {
  Disble_FillStars();
  if (n >= 0 && n <= 2) {
    Enable_Star_Fill_Image(n);
    SendEmail_Or_Open_PlayStore();
  } else if (n == 3 || n == 4) {
    Enable_Star_Fill_Image(n);
    openStorePage();
  }
  gameObject().setActive(false);
}

void RateUsPanelNew::SendEmail_Or_Open_PlayStore() {
  if (totalStars >= 1 && totalStars <= 3) {
    SendEmail();
    return;
  }
  if (totalStars != 4 && totalStars != 5) return;
  openStorePage();
  iw::Transform* parent = transform().parent();
  if (!OffParent && parent) {
    if (parent->childCount() > 1) parent->child(1).gameObject().setActive(true);
    parent->gameObject().setActive(false);
  } else {
    gameObject().setActive(false);
  }
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::RatedKey, 1);
  if (panelBG) panelBG->setActive(true);
}

void RateUsPanelNew::SendEmail() { engine().application().openURL(iw::url::mailto(email, subject, body)); }

void RateUsPanelNew::openStorePage() { StorePage::open(engine()); }
