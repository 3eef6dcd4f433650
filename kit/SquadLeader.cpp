/*
 * Each follower asks its leader every update for the slot matching its place in the list, then
 * walks there. The list decides membership: a follower dropped from it keeps its leader handle but
 * stands idle.
 */
#include "kit/SquadLeader.h"

#include "engine/core/Engine.h"
#include "kit/CharacterMotion.h"

namespace iw::kit {

Vector3 SquadLeader::slot(std::size_t index, std::size_t count) const {
  const Transform& t = transform();
  Vector3 back = -t.forward();
  back.y = 0.0f;
  back = glm::length(back) > 0.0f ? glm::normalize(back) : Vector3{0.0f, 0.0f, -1.0f};
  Vector3 side{-back.z, 0.0f, back.x};
  // Centres the row on the leader: three followers at 1.5 spacing stand at -1.5, 0 and 1.5, two at
  // -0.75 and 0.75.
  float across = (static_cast<float>(index) - (static_cast<float>(count) - 1.0f) * 0.5f) * spacing;
  return t.position() + back * distance + side * across;
}

void SquadLeader::setFollowers(std::vector<Handle<SquadFollower>> list) {
  followers = std::move(list);
  for (const Handle<SquadFollower>& follower : followers) {
    if (follower) follower->leader = Handle<SquadLeader>(this);
  }
}

void SquadFollower::update() {
  if (!leader) return;
  const auto& list = leader->followers;
  std::size_t index = 0;
  while (index < list.size() && list[index].get() != this) ++index;
  if (index == list.size()) return;  // no longer in the leader's list
  Vector3 target = leader->slot(index, list.size());
  characterController(gameObject())
      .simpleMove(velocityTowards(transform().position(), target, speed, engine().time().deltaTime));
}

}  // namespace iw::kit
