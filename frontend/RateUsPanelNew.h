#pragma once
// The five-star rating dialog: one to three stars open a feedback mail, four or five the game's
// store page; any star closes the dialog.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

class RateUsPanelNew : public iw::Behaviour {
 public:
  std::string email, subject, body;
  iw::Handle<iw::GameObject> panelBG;
  std::vector<iw::Handle<iw::GameObject>> fillStars;
  iw::Handle<iw::GameObject> yesBTN;
  int totalStars = 0;
  bool OffParent = false;

  void awake() override;
  void onEnable() override { Disble_FillStars(); }

  void Disble_FillStars();
  void Enable_Star_Fill_Image(int k);
  void Check_Star_Count(int n);
  void SendEmail_Or_Open_PlayStore();
  void SendEmail();

  static void reflect(iw::FieldList<RateUsPanelNew>& f) {
    f.field("email", &RateUsPanelNew::email)
        .field("subject", &RateUsPanelNew::subject)
        .field("body", &RateUsPanelNew::body)
        .field("panelBG", &RateUsPanelNew::panelBG)
        .field("fillStars", &RateUsPanelNew::fillStars)
        .field("yesBTN", &RateUsPanelNew::yesBTN)
        .field("OffParent", &RateUsPanelNew::OffParent)
        .method("Check_Star_Count", &RateUsPanelNew::Check_Star_Count)
        .method("SendEmail", &RateUsPanelNew::SendEmail);
  }

 private:
  void openStorePage();
};
