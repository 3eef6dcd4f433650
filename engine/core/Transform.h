#pragma once
// Position, rotation and scale of a game object relative to its parent, and the ordered list of its
// children. World position, rotation and scale are derived from the parent chain when first asked
// for and kept until the transform or one of its ancestors changes (setting a local value or the
// parent marks the transform and its descendants stale), so asking again costs no climb.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace iw {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner), version_(nextVersion()) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  const Vector3& localPosition() const { return localPosition_; }
  void setLocalPosition(Vector3 local) {
    localPosition_ = local;
    changed();
  }
  const Quaternion& localRotation() const { return localRotation_; }
  void setLocalRotation(Quaternion local) {
    localRotation_ = local;
    changed();
  }
  const Vector3& localScale() const { return localScale_; }
  void setLocalScale(Vector3 local) {
    localScale_ = local;
    changed();
  }

  Vector3 position() const { return world().position; }
  void setPosition(Vector3 world);
  Quaternion rotation() const { return world().rotation; }
  void setRotation(Quaternion world);
  // Euler angles in degrees, each in [0, 360).
  Vector3 eulerAngles() const { return math::eulerAngles(rotation()); }
  void setEulerAngles(Vector3 degrees) { setRotation(math::euler(degrees)); }
  Vector3 localEulerAngles() const { return math::eulerAngles(localRotation_); }
  void setLocalEulerAngles(Vector3 degrees) { setLocalRotation(math::euler(degrees)); }
  Vector3 lossyScale() const { return world().scale; }
  // Changes whenever the world position, rotation or scale may have changed: who keeps something
  // derived from them (a collider's shape) compares it with what it saw last.
  std::uint64_t worldVersion() const {
    world();
    return version_;
  }

  Vector3 forward() const { return math::rotate(rotation(), math::kForward); }
  Vector3 right() const { return math::rotate(rotation(), math::kRight); }
  Vector3 up() const { return math::rotate(rotation(), math::kUp); }

  Vector3 transformPoint(Vector3 local) const;
  Vector3 inverseTransformPoint(Vector3 world) const;
  Vector3 transformDirection(Vector3 local) const { return math::rotate(rotation(), local); }
  void translate(Vector3 worldDelta) { setPosition(position() + worldDelta); }
  void rotate(Vector3 eulerDegrees) { setLocalRotation(localRotation_ * math::euler(eulerDegrees)); }
  void lookAt(Vector3 worldTarget, Vector3 worldUp = math::kUp);

  // Hierarchy. Reparenting keeps the world position and rotation when `keepWorld` is set; a null
  // parent detaches the object to the scene root.
  Transform* parent() const { return parent_; }
  void setParent(Transform* parent, bool keepWorld = true);
  Transform& root();
  std::size_t childCount() const { return children_.size(); }
  Transform& child(std::size_t index) const { return *children_.at(index); }
  const std::vector<Transform*>& children() const { return children_; }
  // Room for `count` children, for a copier about to parent them.
  void reserveChildren(std::size_t count) { children_.reserve(count); }
  // The descendant at a '/'-separated path of names, or null.
  Transform* find(std::string_view path) const;
  bool isChildOf(const Transform& ancestor) const;

  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling();

 private:
  friend class Engine;
  struct World {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 scale{1.0f};
  };
  // The world values, worked out again when stale: the same arithmetic a climb to the root does.
  const World& world() const {
    if (stale_) refresh();
    return world_;
  }
  void refresh() const;
  // A number no transform has had yet, so a version seen once never comes back.
  static std::uint64_t nextVersion();
  // Marks this transform and its descendants stale. A stale transform's descendants are stale too,
  // so the walk stops at one.
  void changed();

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{0.0f};
  Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 localScale_{1.0f};
  mutable World world_;
  mutable bool stale_ = true;
  std::uint64_t version_ = 0;
};

}  // namespace iw
