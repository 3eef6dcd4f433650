#pragma once
// An animation controller as the game drives it: named parameters (flags, numbers, triggers) and a
// speed. Headless, nothing moves; the parameters are what the game and tests read back.
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

namespace iw {

enum class IKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

class Animator : public Behaviour {
 public:
  std::string controller;  // the controller asset's name, for transcripts
  float speed = 1.0f;

  void setBool(const std::string& name, bool value) { bools_[name] = value; }
  bool getBool(const std::string& name) const { return valueOr(bools_, name, false); }
  void setFloat(const std::string& name, float value) { floats_[name] = value; }
  float getFloat(const std::string& name) const { return valueOr(floats_, name, 0.0f); }
  void setInteger(const std::string& name, int value) { ints_[name] = value; }
  int getInteger(const std::string& name) const { return valueOr(ints_, name, 0); }
  void setTrigger(const std::string& name) { bools_[name] = true; }
  void resetTrigger(const std::string& name) { bools_[name] = false; }

  // Where a limb reaches during the IK pass, and how strongly (0 leaves the animation alone, 1 reaches fully).
  struct IKTarget {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
  };
  void setIKPosition(IKGoal goal, Vector3 position) { ik_[index(goal)].position = position; }
  void setIKRotation(IKGoal goal, Quaternion rotation) { ik_[index(goal)].rotation = rotation; }
  void setIKPositionWeight(IKGoal goal, float weight) { ik_[index(goal)].positionWeight = weight; }
  void setIKRotationWeight(IKGoal goal, float weight) { ik_[index(goal)].rotationWeight = weight; }
  const IKTarget& ikTarget(IKGoal goal) const { return ik_[index(goal)]; }

  static void reflect(FieldList<Animator>& f) {
    f.field("controller", &Animator::controller).field("speed", &Animator::speed);
  }

 private:
  template <class V>
  static V valueOr(const std::map<std::string, V, std::less<>>& values, const std::string& name, V fallback) {
    auto found = values.find(name);
    return found == values.end() ? fallback : found->second;
  }
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, int, std::less<>> ints_;
  static std::size_t index(IKGoal goal) { return static_cast<std::size_t>(goal); }
  IKTarget ik_[4];
};

}  // namespace iw
