#pragma once
// One line of the kill feed: the killer in green, the killed in red; it lives 2 s of game time,
// then hides the whole feed and removes itself (retired, when the feed's pool made it).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Text.h"

class KillBarUI : public iw::Behaviour {
 public:
  iw::Handle<iw::Text> killerText;
  iw::Handle<iw::Text> killedText;

  void DisplayUI(const std::string& killerName, const std::string& killedName);

  static void reflect(iw::FieldList<KillBarUI>& f) {
    f.field("killerText", &KillBarUI::killerText).field("killedText", &KillBarUI::killedText);
  }
};
