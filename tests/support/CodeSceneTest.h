#pragma once
// A fixture for scenes built in code over the game's components: the engine, objects made inactive
// unless asked, panels, and texts on shown objects of their own. The game's component types are
// registered once, before any engine copies them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/GameComponents.h"
#include "support/MatchStarts.h"

namespace iw::test {

inline const bool kGameTypesRegistered = [] {
  registerGameComponents(ComponentRegistry::global());
  return true;
}();

class CodeSceneTest : public ::testing::Test {
 protected:
  GameObject& object(const std::string& name, bool active = false, Transform* parent = nullptr) {
    GameObject& o = engine.createObject(name, parent);
    o.setActive(active);
    return o;
  }
  Handle<GameObject> panel(const std::string& name) { return Handle<GameObject>(&object(name)); }
  Handle<Text> text(const std::string& name) { return Handle<Text>(&object(name, true).addComponent<Text>()); }
  void startMatch(const SceneInfo& scene = {GameScenes::ofMap(0), "Map1"}) { test::startMatch(engine, scene); }

  Engine engine;
};

}  // namespace iw::test
