#pragma once
// The tactical squad kit: a leader and the followers that keep formation behind it. The game hands
// the leader its follower list; each follower then walks through its character controller towards
// its slot (`spacing` metres apart, `distance` behind the leader) at `speed` metres a second of game
// time.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

namespace iw::kit {

class SquadFollower;

class SquadLeader : public Behaviour {
 public:
  std::vector<Handle<SquadFollower>> followers;
  float distance = 2.0f;
  float spacing = 1.5f;

  // Where follower number `index` of `count` stands: behind the leader, spread sideways.
  Vector3 slot(std::size_t index, std::size_t count) const;
  void setFollowers(std::vector<Handle<SquadFollower>> list);

  static void reflect(FieldList<SquadLeader>& f) {
    f.field("followers", &SquadLeader::followers)
        .field("distance", &SquadLeader::distance)
        .field("spacing", &SquadLeader::spacing);
  }
};

class SquadFollower : public Behaviour {
 public:
  float speed = 3.5f;
  Handle<SquadLeader> leader;  // set when a leader takes this follower

  void update() override;

  static void reflect(FieldList<SquadFollower>& f) { f.field("speed", &SquadFollower::speed, iw::kSpeeds); }
};

}  // namespace iw::kit
