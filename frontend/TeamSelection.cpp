/*
 * Keeps two indices apart: counter is the member being looked at, selectedMember the one stored
 * for matches. Browsing moves counter and redraws through InitItem, which chooses between the
 * select and purchase buttons by ownership. Buying stores the ownership flag and redraws;
 * selecting stores the index and moves the badge. Ownership is read from the profile each time it
 * is needed, so no copy of it has to be kept in step.
 */
#include "frontend/TeamSelection.h"

#include <fmt/format.h>

#include <algorithm>

#include "analytics/OrbelAnalyticsManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "frontend/MenuWidgets.h"
#include "profile/GameConfiguration.h"

using MenuWidgets::show;
using MenuWidgets::write;

namespace {
void checkScene(const TeamSelection& screen, iw::LoadContext& context) {
  context.requireCount("itemsList", screen.itemsList.size(), 3, "the squad members");
  // Highlights are matched to members by position, so lists of different lengths would leave a
  // member without a highlight or a highlight without a member.
  if (screen.selectedIndicator.size() != screen.itemsList.size()) {
    context.fieldError("selectedIndicator", fmt::format("holds {} highlights for {} squad members",
                                                        screen.selectedIndicator.size(), screen.itemsList.size()));
  }
  // The match is on the exact spelling, because the same string is the profile key that onEnable
  // sets to 1.
  auto free = std::find_if(screen.itemsList.begin(), screen.itemsList.end(), [](const TeamSelection::ItemsList& m) {
    return m.memberName == TeamSelection::kFreeMember;
  });
  if (free == screen.itemsList.end()) {
    context.fieldError("itemsList",
                       fmt::format("names no member \"{}\", the one owned from the start", TeamSelection::kFreeMember));
  }
}
}  // namespace

void TeamSelection::reflect(iw::FieldList<TeamSelection>& f) {
  f.field("itemsList", &TeamSelection::itemsList)
      .field("memberName", &TeamSelection::memberName)
      .field("memberPrice", &TeamSelection::memberPrice)
      .field("healthFiller", &TeamSelection::healthFiller)
      .field("damageFiller", &TeamSelection::damageFiller)
      .field("fireRateFiller", &TeamSelection::fireRateFiller)
      .field("accuracyFiller", &TeamSelection::accuracyFiller)
      .field("selectedIndicator", &TeamSelection::selectedIndicator)
      .field("selectBtn", &TeamSelection::selectBtn)
      .field("purchaseBtn", &TeamSelection::purchaseBtn)
      .method("SelectTeamMember", &TeamSelection::SelectTeamMember)
      .method("OnSelectBtnClick", &TeamSelection::OnSelectBtnClick)
      .method("OnPurchaseBtnClick", &TeamSelection::OnPurchaseBtnClick)
      .check(checkScene);
}

void TeamSelection::awake() {
  // Awake runs once per object, so reopening the screen never adds a second handler.
  iw::callOnClick(selectBtn, *this, &TeamSelection::OnSelectBtnClick);
  iw::callOnClick(purchaseBtn, *this, &TeamSelection::OnPurchaseBtnClick);
}

void TeamSelection::onEnable() {
  hideEveryModelAndHighlight();
  // Must come before InitItem, which reads this flag to decide which button the free member gets.
  GameConfiguration::SetIntegerKeyValue(kFreeMember, 1);
  selectedMember = GameConfiguration::GetSelectedTeamMember();
  show(selectBtn, false);
  if (const ItemsList* selected = member(selectedMember)) {
    show(selected->teamMembers, true);
    write(memberName, selected->memberName);
  } else {
    iw::logError(fmt::format("{}: the stored squad member {} is not in the list of {}", gameObject().path(),
                             selectedMember, itemsList.size()));
  }
  // Badges follow the stored member, not the one on view, and SelectTeamMember later reads them to
  // tell whether a member is equipped.
  showEquippedBadgeOnly(selectedMember);
  InitItem();
}

// Moves the stat bars a step at a time toward the values of the member on view, so changing
// counter is enough to set them moving to new targets.
void TeamSelection::fixedUpdate() {
  const ItemsList* shown = member(counter);
  if (!shown) return;
  MenuWidgets::easeFill(healthFiller, shown->healthValue);
  MenuWidgets::easeFill(damageFiller, shown->damageValue);
  MenuWidgets::easeFill(fireRateFiller, shown->fireRateValue);
  MenuWidgets::easeFill(accuracyFiller, shown->accuracyValue);
}

// A bad index is logged and leaves the current view untouched, since counter changes only after
// the check.
void TeamSelection::SelectTeamMember(int index) {
  const ItemsList* chosen = member(index);
  if (!chosen) {
    iw::logError(fmt::format("{}: there is no squad member {} to show ({} in the list)", gameObject().path(), index,
                             itemsList.size()));
    return;
  }
  counter = index;
  // The old highlight has to be cleared here: InitItem turns on the highlight of the current
  // member but turns none off.
  hideEveryModelAndHighlight();
  show(chosen->teamMembers, true);
  MenuWidgets::showAt(selectedIndicator, index, true);
  write(memberName, chosen->memberName);
  bool equipped = MenuWidgets::shown(chosen->equippedImage);
  if (!equipped) show(selectBtn, true);
  InitItem();
  // Has to follow InitItem, which shows the select button for any owned member, the equipped one
  // included.
  if (equipped) show(selectBtn, false);
}

void TeamSelection::InitItem() {
  for (int i = 0; i < static_cast<int>(itemsList.size()); ++i) {
    const ItemsList& entry = itemsList[i];
    if (i != counter) {
      show(entry.teamMembers, false);
      continue;
    }
    iw::logInfo("Counter Value " + std::to_string(counter));
    show(entry.teamMembers, true);
    write(memberName, entry.memberName);
    write(memberPrice, std::to_string(entry.memberPrice));
    MenuWidgets::showAt(selectedIndicator, i, true);
    // Exactly one of the two buttons is shown: select for an owned member, purchase for one still
    // to be bought.
    show(selectBtn, owned(entry));
    show(purchaseBtn, !owned(entry));
  }
}

void TeamSelection::OnSelectBtnClick() {
  const ItemsList* shown = member(counter);
  // Ownership is checked here as well as through the button's visibility, so a call from elsewhere
  // cannot equip a member who was not bought.
  if (!shown || !owned(*shown)) return;
  iw::logInfo("Item Selected : " + shown->memberName);
  GameConfiguration::SetSelectedTeamMember(counter);
  selectedMember = GameConfiguration::GetSelectedTeamMember();
  showEquippedBadgeOnly(counter);
  show(selectBtn, false);
}

void TeamSelection::OnPurchaseBtnClick() {
  const ItemsList* shown = member(counter);
  if (!shown) return;
  int cash = GameConfiguration::GetTotalCash();
  // Cash equal to the price is enough: 300 buys a member priced at 300, while 299 returns with
  // nothing changed.
  if (shown->memberPrice > cash) return;
  MenuWidgets::spend(cash, shown->memberPrice, shown->memberName);
  // Written before InitItem so that the redraw finds the member owned and swaps purchase for
  // select. Buying does not equip the member.
  GameConfiguration::SetIntegerKeyValue(shown->memberName, 1);
  OrbelAnalyticsManager::Log("Friend_" + std::to_string(counter) + "_Buy");
  InitItem();
}

// The pointer leads into itemsList, so it holds only until that list is resized or replaced.
const TeamSelection::ItemsList* TeamSelection::member(int index) const {
  if (index < 0 || index >= static_cast<int>(itemsList.size())) return nullptr;
  return &itemsList[index];
}

// A name never stored reads as 0 and counts as not owned. The name is the key, so two entries with
// the same name would share ownership.
bool TeamSelection::owned(const ItemsList& member) {
  return GameConfiguration::GetIntegerKeyValue(member.memberName, 0) == 1;
}

// Each list is walked by its own length, so this works even when their sizes differ.
void TeamSelection::hideEveryModelAndHighlight() {
  for (const auto& highlight : selectedIndicator) show(highlight, false);
  for (const ItemsList& entry : itemsList) show(entry.teamMembers, false);
}

void TeamSelection::showEquippedBadgeOnly(int index) {
  // Every badge goes, however long the list: only the member selected for matches wears one.
  for (const ItemsList& entry : itemsList) show(entry.equippedImage, false);
  // An index outside the list leaves no badge showing.
  if (const ItemsList* selected = member(index)) show(selected->equippedImage, true);
}
