#pragma once
// The kit's pickup scene (a player with an inventory and a main camera) with the game's types
// registered, plus the pieces of a match the combat components reach: a match object with its
// collected-items label and a wave manager, both registered without running (their objects stay
// inactive), and the game notes written.
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/GameComponents.h"
#include "kit/PickupScene.h"
#include "match/GameStat.h"
#include "match/MyNPCWaveManager.h"
#include "profile/GameConfiguration.h"
#include "support/MatchStarts.h"

namespace iw::test {

struct CombatScene : kit::test::PickupScene {
  CombatScene() {
    registerGameComponents(ComponentRegistry::global());
    engine.prefs().setInt("SoundKey", 1);
    engine.addNoteListener([this](std::string_view kind, std::string_view text) {
      notes.push_back(std::string(kind) + " " + std::string(text));
    });
  }

  // Starts a match of `mode` on a map's scene and registers its match object (with its
  // collected-items label) and a wave manager.
  void registerMatch(kit::GameMode mode = kit::GameMode::Waves) {
    GameConfiguration::SetSelectedMode(mode);
    startMatch(engine);
    GameObject& statObject = engine.createObject("GameStat");
    statObject.setActive(false);
    stat = &statObject.addComponent<GameStat>();
    GameStat::instance = Handle<GameStat>(stat);
    GameObject& label = engine.createObject("CollectedText");
    label.setActive(false);
    collected = &label.addComponent<Text>();
    stat->CollectedText = Handle<Text>(collected);
    GameObject& managerObject = engine.createObject("WaveManager");
    managerObject.setActive(false);
    manager = &managerObject.addComponent<MyNPCWaveManager>();
    MyNPCWaveManager::instance = Handle<MyNPCWaveManager>(manager);
  }

  // A component of type P on a new object at `at` with a 2 m trigger box, in the scene or (at the
  // scene root, never running) as a template.
  template <class P>
  P& place(const std::string& name, Vector3 at = {0, 0, 5}, bool asTemplate = false) {
    GameObject& object = asTemplate ? makeTemplate(name) : engine.createObject(name);
    object.transform().setLocalPosition(at);
    auto& trigger = object.addComponent<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = Vector3{2.0f};
    return object.addComponent<P>();
  }

  std::vector<std::string> notes;
  GameStat* stat = nullptr;
  Text* collected = nullptr;
  MyNPCWaveManager* manager = nullptr;
};

}  // namespace iw::test
