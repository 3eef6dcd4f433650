#pragma once
// A fresh engine on the simulated clock, and a behaviour that writes every hook it receives into a
// shared journal so tests can check the order of calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/FieldCodecs.h"
#include "support/Frames.h"

namespace iw::test {

inline std::vector<std::string>& journal() {
  static std::vector<std::string> entries;
  return entries;
}

struct Recorder : Behaviour {
  std::string label = "r";
  void note(const char* hook) { journal().push_back(label + "." + hook); }
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("late"); }
  void fixedUpdate() override { note("fixed"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  static void reflect(FieldList<Recorder>& f) { f.field("label", &Recorder::label); }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { journal().clear(); }

  static constexpr double kFrame = 1.0 / 60.0;
  void frames(int n, double delta = kFrame) {
    for (int i = 0; i < n; ++i) engine.tick(delta);
  }
  // Runs frames of `delta` until `seconds` of real time have passed.
  void runFor(double seconds, double delta = kFrame) { test::runFor(engine, seconds, delta); }
  Recorder& recorder(const std::string& label, GameObject* on = nullptr) {
    GameObject& object = on ? *on : engine.createObject(label);
    Recorder& r = object.addComponent<Recorder>();
    r.label = label;
    return r;
  }
  std::vector<std::string> take() { return std::exchange(journal(), {}); }

  Engine engine;
};

}  // namespace iw::test
