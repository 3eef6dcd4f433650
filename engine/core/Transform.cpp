/*
 * Keeps a tree of transforms whose world values are worked out on demand. Writes go to the local
 * values and call changed(), which marks the subtree stale; a later read runs refresh(), which
 * brings the ancestors up to date first. World setters convert through the parent and end in the
 * local setters. Objects without a parent stand in the engine's root list instead of a child list,
 * so setParent() has to keep links and lists in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <atomic>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneTreeAccess.h"

namespace iw {

// Relaxed order is enough: only the uniqueness of the number matters, and no other data is
// published through it.
std::uint64_t Transform::nextVersion() {
  static std::atomic<std::uint64_t> versions{0};
  return versions.fetch_add(1, std::memory_order_relaxed) + 1;
}

void Transform::refresh() const {
  if (parent_) {
    const World& above = parent_->world();
    // The point climbs through the local values instead of using above.scale: a per-axis product
    // cannot hold the skew a rotated child gets under an unevenly scaled parent.
    world_.position = parent_->transformPoint(localPosition_);
    world_.rotation = above.rotation * localRotation_;
    world_.scale = above.scale * localScale_;
  } else {
    world_ = {localPosition_, localRotation_, localScale_};
  }
  stale_ = false;
}

void Transform::changed() {
  // Stopping here also leaves the version alone, so several writes between two reads take one
  // number. worldVersion() refreshes before it answers, so the next write gets a new one.
  if (stale_) return;
  stale_ = true;
  version_ = nextVersion();
  for (Transform* child : children_) child->changed();
}

void Transform::setPosition(Vector3 world) {
  setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world);
}

void Transform::setRotation(Quaternion world) {
  setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

Vector3 Transform::transformPoint(Vector3 local) const {
  Vector3 world = localPosition_ + math::rotate(localRotation_, localScale_ * local);
  return parent_ ? parent_->transformPoint(world) : world;
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const {
  Vector3 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
  Vector3 unrotated = math::rotate(glm::inverse(localRotation_), inParent - localPosition_);
  // An axis scaled to 0 has no inverse and gives 0: (4, 3, 5) under scale (2, 0, 1) becomes (2, 0,
  // 5).
  auto safeDivide = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
  return {safeDivide(unrotated.x, localScale_.x), safeDivide(unrotated.y, localScale_.y),
          safeDivide(unrotated.z, localScale_.z)};
}

void Transform::lookAt(Vector3 worldTarget, Vector3 worldUp) {
  Vector3 direction = worldTarget - position();
  if (direction == Vector3{0.0f}) return;
  setRotation(math::lookRotation(direction, worldUp));
}

void Transform::setParent(Transform* parent, bool keepWorld) {
  // A parent out of this transform's own subtree would close a loop, and the climbs to the root
  // would not end.
  if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
  // Read before the links change, as both come from the old parent chain. Scale is not kept: the
  // local scale stays and the world scale follows the new parent.
  Vector3 worldPosition = position();
  Quaternion worldRotation = rotation();
  Engine& engine = owner_->engine();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  } else {
    SceneTreeAccess::removeRoot(engine, *owner_);
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    SceneTreeAccess::treeChanged(engine);
  } else {
    SceneTreeAccess::addRoot(engine, *owner_);
  }
  changed();
  if (keepWorld) {
    setPosition(worldPosition);
    setRotation(worldRotation);
  }
  SceneTreeAccess::hierarchyChanged(engine, *owner_);
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // The first child of that name is taken, with no way back: if two are called "a" and only the
    // second has a "b", "a/b" gives null.
    auto match = std::find_if(current->children_.begin(), current->children_.end(),
                              [&](Transform* c) { return c->gameObject().name() == name; });
    if (match == current->children_.end()) return nullptr;
    current = *match;
  }
  return const_cast<Transform*>(current);
}

bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

int Transform::siblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : owner_->engine().rootTransforms();
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::setAsLastSibling() {
  // A root moves behind the other roots of the scene, as a child behind its siblings.
  const auto& siblings = parent_ ? parent_->children_ : owner_->engine().rootTransforms();
  setSiblingIndex(static_cast<int>(siblings.size()));
}

void Transform::setSiblingIndex(int index) {
  if (!parent_) {
    SceneTreeAccess::moveRoot(owner_->engine(), *owner_, index);
    return;
  }
  auto& siblings = parent_->children_;
  // The index counts in the list without this transform: in A, B, C, moving A to 1 gives B, A, C,
  // and 9 is clamped to 2, giving B, C, A.
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  std::size_t at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
  SceneTreeAccess::treeChanged(owner_->engine());
}

}  // namespace iw
