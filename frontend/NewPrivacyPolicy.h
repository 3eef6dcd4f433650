#pragma once
// The privacy notice of the first launch: from the second launch on it hides itself as soon as it
// starts; its button leads to the privacy page and closes it.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

class NewPrivacyPolicy : public iw::Behaviour {
 public:
  void start() override;
  void OpenPrivacyLink();

  static void reflect(iw::FieldList<NewPrivacyPolicy>& f) {
    f.method("OpenPrivacyLink", &NewPrivacyPolicy::OpenPrivacyLink);
  }
};
