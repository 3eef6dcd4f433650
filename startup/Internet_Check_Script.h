#pragma once
// Probes the connection every 10 s of game time; while it fails, shows the retry panel and freezes
// game time until a retry succeeds. Survives scene loads.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

class Internet_Check_Script : public iw::Behaviour {
 public:
  iw::Handle<iw::GameObject> retryPanel;

  void start() override;

  void Retry_Btn_Clicked();
  void OnAlertCompleteHandler(int);

  static void reflect(iw::FieldList<Internet_Check_Script>& f) {
    f.field("retryPanel", &Internet_Check_Script::retryPanel, iw::kFieldRequired)
        .method("Retry_Btn_Clicked", &Internet_Check_Script::Retry_Btn_Clicked)
        .method("OnAlertCompleteHandler", &Internet_Check_Script::OnAlertCompleteHandler);
  }

 private:
  iw::Routine CheckLoop();
  iw::Routine ProbeNow();
  // Returns whether the loop goes on.
  bool handleResult(bool connected);
  bool fromAwake = false;
};
