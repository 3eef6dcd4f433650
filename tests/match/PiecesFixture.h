#pragma once
// An engine for the match pieces: a sound manager that knows their clips, the clips it started,
// and a registered wave manager whose set-up never runs (its fields are the test's to set).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Engine.h"
#include "match/MyNPCWaveManager.h"
#include "startup/OrbelSoundManager.h"
#include "support/Frames.h"

namespace iw::test {

class PiecesTest : public ::testing::Test {
 protected:
  struct Played {
    std::string clip;
    double time;  // seconds of real time since the engine started
  };

  // A sound manager with the effects the match pieces play, started (sound on, a fresh profile).
  void addSoundManager() {
    GameObject& object = engine.createObject("Sound");
    object.addComponent<AudioPlayer>();
    object.addComponent<AudioPlayer>();
    auto& sound = object.addComponent<OrbelSoundManager>();
    sound._Clip_Btnclick = engine.audio().clip("button_click");
    for (const char* name : {"iSR-Good_Luck", "iSR-Go_Go_Go", "fire2", "You are someone else", "fireonenemy",
                             "specify fire on target", "take that", "iSR-Well_Done"}) {
      sound.audioClips.push_back(engine.audio().clip(name));
    }
    engine.tick(kFrameDelta);
  }
  std::vector<Played> playedAt() {
    std::vector<Played> out;
    for (const AudioEvent& e : engine.audio().journal()) {
      if (e.kind == AudioEvent::Kind::Start) out.push_back({e.clip, e.time});
    }
    return out;
  }
  std::vector<std::string> played() {
    std::vector<std::string> names;
    for (const Played& p : playedAt()) names.push_back(p.clip);
    return names;
  }
  // A wave manager registered as the scene's, on an object that never becomes active.
  MyNPCWaveManager& registerWaveManager() {
    GameObject& object = engine.createObject("WaveManager");
    object.setActive(false);
    auto& manager = object.addComponent<MyNPCWaveManager>();
    MyNPCWaveManager::instance = Handle<MyNPCWaveManager>(&manager);
    return manager;
  }
  void runFor(double seconds) { test::runFor(engine, seconds); }

  Engine engine;
};

}  // namespace iw::test
