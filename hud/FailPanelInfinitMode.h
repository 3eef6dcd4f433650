#pragma once
// The infinite-mode failure panel: enemies killed and flags captured in this run beside those of
// an earlier run, reported to analytics. The first such panel on a device shows this run as both;
// a later one shows the stored earlier run and stores this run's kills and flags where they are
// above 0.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Text.h"

class FailPanelInfinitMode : public iw::Behaviour {
 public:
  iw::Handle<iw::Text> previousEnemyKillsText, currentEnemyKillsText, previousFlagsCapturedText,
      currentFlagsCapturedText;

  void start() override;

  static void reflect(iw::FieldList<FailPanelInfinitMode>& f) {
    f.field("previousEnemyKillsText", &FailPanelInfinitMode::previousEnemyKillsText)
        .field("currentEnemyKillsText", &FailPanelInfinitMode::currentEnemyKillsText)
        .field("previousFlagsCapturedText", &FailPanelInfinitMode::previousFlagsCapturedText)
        .field("currentFlagsCapturedText", &FailPanelInfinitMode::currentFlagsCapturedText);
  }

 private:
  // Writes the stored earlier run and this run into the four labels.
  void RefreshTexts();
  void Report() const;

  int previousEnemyKills = 0, currentEnemyKills = 0, previousFlagCaptured = 0, currentFlagCaptured = 0;
};
