#pragma once
// Small engine behaviours for scenes made of engine parts only: load another scene, or quit the
// application, after some seconds.
#include <string>

#include "engine/Behaviour.h"
#include "engine/FieldCodecs.h"

namespace iw {

// Loads `scene` (a build-list name) after `seconds` of scaled time.
class LoadSceneAfter : public Behaviour {
 public:
  std::string scene;
  float seconds = 1.0f;

  void start() override;
  static void reflect(FieldList<LoadSceneAfter>& f) {
    f.field("scene", &LoadSceneAfter::scene, kFieldRequired).field("seconds", &LoadSceneAfter::seconds);
  }
};

// Quits the application after `seconds` of scaled time.
class QuitAfter : public Behaviour {
 public:
  float seconds = 1.0f;

  void start() override;
  static void reflect(FieldList<QuitAfter>& f) { f.field("seconds", &QuitAfter::seconds); }
};

}  // namespace iw
