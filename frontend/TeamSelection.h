#pragma once
// The squad screen: the player looks through the squad list, buys members with cash and picks the
// one who fights beside the player in the next match (stored under "TeamMember"). A member is
// owned while the integer under the member's name is 1; the member named kFreeMember always is.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class TeamSelection : public iw::Behaviour {
 public:
  // One squad member.
  struct ItemsList {
    std::string memberName;                  // shown name and ownership key
    iw::Handle<iw::GameObject> teamMembers;  // the member's model
    int memberPrice = 0;
    int memberIndex = 0;  // authored, not read
    // Targets of the four stat bars, 0 to 1.
    float healthValue = 0.0f, damageValue = 0.0f, fireRateValue = 0.0f, accuracyValue = 0.0f;
    iw::Handle<iw::GameObject> equippedImage;  // badge of the member selected for matches

    static void reflect(iw::FieldList<ItemsList>& f) {
      f.field("memberName", &ItemsList::memberName, iw::kFieldRequired)
          .field("teamMembers", &ItemsList::teamMembers)
          .field("memberPrice", &ItemsList::memberPrice)
          .field("memberIndex", &ItemsList::memberIndex)
          .field("healthValue", &ItemsList::healthValue)
          .field("damageValue", &ItemsList::damageValue)
          .field("fireRateValue", &ItemsList::fireRateValue)
          .field("accuracyValue", &ItemsList::accuracyValue)
          .field("equippedImage", &ItemsList::equippedImage);
    }
  };

  static constexpr const char* kFreeMember = "Phoniex";

  std::vector<ItemsList> itemsList;
  iw::Handle<iw::Text> memberName, memberPrice;
  iw::Handle<iw::Image> healthFiller, damageFiller, fireRateFiller, accuracyFiller;
  std::vector<iw::Handle<iw::GameObject>> selectedIndicator;  // per member: highlight of the one shown
  iw::Handle<iw::Button> selectBtn, purchaseBtn;
  int counter = 0;         // the member shown
  int selectedMember = 0;  // the member stored under "TeamMember"

  void awake() override;
  void onEnable() override;
  void fixedUpdate() override;

  // Shows member `index`; the scene's member buttons call it with their list index.
  void SelectTeamMember(int index);
  // The buttons, labels and models for member `counter`.
  void InitItem();
  // Makes member `counter` the squad member for matches, when owned.
  void OnSelectBtnClick();
  // Buys member `counter` when the cash covers the price; otherwise nothing happens.
  void OnPurchaseBtnClick();

  static void reflect(iw::FieldList<TeamSelection>& f);

 private:
  const ItemsList* member(int index) const;  // null when the list has no such entry
  static bool owned(const ItemsList& member);
  void hideEveryModelAndHighlight();
  void showEquippedBadgeOnly(int index);
};
