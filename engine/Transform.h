#pragma once
// Position, rotation and scale of a game object relative to its parent, and the ordered list of its
// children. World values are derived from the parent chain on demand.
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace iw {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Vector3 localPosition{0.0f};
  Quaternion localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 localScale{1.0f};

  Vector3 position() const;
  void setPosition(Vector3 world);
  Quaternion rotation() const;
  void setRotation(Quaternion world);
  // Euler angles in degrees, each in [0, 360).
  Vector3 eulerAngles() const { return math::eulerAngles(rotation()); }
  void setEulerAngles(Vector3 degrees) { setRotation(math::euler(degrees)); }
  Vector3 localEulerAngles() const { return math::eulerAngles(localRotation); }
  void setLocalEulerAngles(Vector3 degrees) { localRotation = math::euler(degrees); }
  Vector3 lossyScale() const;

  Vector3 forward() const { return math::rotate(rotation(), math::kForward); }
  Vector3 right() const { return math::rotate(rotation(), math::kRight); }
  Vector3 up() const { return math::rotate(rotation(), math::kUp); }

  Vector3 transformPoint(Vector3 local) const;
  Vector3 inverseTransformPoint(Vector3 world) const;
  Vector3 transformDirection(Vector3 local) const { return math::rotate(rotation(), local); }
  void translate(Vector3 worldDelta) { setPosition(position() + worldDelta); }
  void rotate(Vector3 eulerDegrees) { localRotation = localRotation * math::euler(eulerDegrees); }
  void lookAt(Vector3 worldTarget, Vector3 worldUp = math::kUp);

  // Hierarchy. Reparenting keeps the world position and rotation when `keepWorld` is set; a null
  // parent detaches the object to the scene root.
  Transform* parent() const { return parent_; }
  void setParent(Transform* parent, bool keepWorld = true);
  Transform& root();
  std::size_t childCount() const { return children_.size(); }
  Transform& child(std::size_t index) const { return *children_.at(index); }
  const std::vector<Transform*>& children() const { return children_; }
  // The descendant at a '/'-separated path of names, or null.
  Transform* find(std::string_view path) const;
  bool isChildOf(const Transform& ancestor) const;

  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling();

 private:
  friend class Engine;
  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace iw
