#pragma once
// A side marker on a fighter: whether it fights on the player's side.
#include "engine/core/Component.h"
#include "engine/scene/FieldCodecs.h"

class CheckEnemyType : public iw::Component {
 public:
  bool IsFriend = false;

  static void reflect(iw::FieldList<CheckEnemyType>& f) { f.field("IsFriend", &CheckEnemyType::IsFriend); }
};
