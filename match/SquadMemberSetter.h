#pragma once
// Hands a squad to its leader when the object is created: the leader's follower list becomes
// `squadMembers`.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "kit/SquadLeader.h"

class SquadMemberSetter : public iw::Behaviour {
 public:
  iw::Handle<iw::kit::SquadLeader> captain;
  std::vector<iw::Handle<iw::kit::SquadFollower>> squadMembers;

  void awake() override;

  static void reflect(iw::FieldList<SquadMemberSetter>& f) {
    f.field("captain", &SquadMemberSetter::captain).field("squadMembers", &SquadMemberSetter::squadMembers);
  }
};
