#pragma once
// An engine for the HUD pieces: the match pieces' sound manager with the HUD's clips added, and a
// build list of empty scenes ("MainMenu" at 1, "Map1" at 2, "GamePlay" at 8) so scene changes can be followed.
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "match/PiecesFixture.h"
#include "startup/OrbelSoundManager.h"
#include "support/TempDir.h"

namespace iw::test {

class HudTest : public PiecesTest {
 protected:
  void SetUp() override {
    std::ofstream(dir / "empty.json") << R"({"objects": []})";
    engine.setBuildList(BuildList(
        {{1, "MainMenu", dir / "empty.json"}, {2, "Map1", dir / "empty.json"}, {8, "GamePlay", dir / "empty.json"}}));
    engine.loadSceneNow("Map1");
    addSoundManager();
    for (const char* name : {"Gameplay Music", "typewriter-key"}) {
      sound().audioClips.push_back(engine.audio().clip(name));
    }
  }
  OrbelSoundManager& sound() { return *OrbelSoundManager::Instance(); }
  // Adds T to a new object, setting fields first as a scene file would (before awake and enable).
  template <class T, class Configure>
  T& make(const std::string& name, Configure&& configure, Transform* parent = nullptr) {
    GameObject& object = engine.createObject(name, parent);
    object.setActive(false);
    T& component = object.addComponent<T>();
    configure(component);
    object.setActive(true);
    return component;
  }
  // A widget of type T on a new object.
  template <class T>
  Handle<T> widget(const std::string& name, Transform* parent = nullptr) {
    return Handle<T>(&engine.createObject(name, parent).addComponent<T>());
  }

  TempDir dir;
};

}  // namespace iw::test
