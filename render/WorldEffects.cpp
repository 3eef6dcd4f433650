#include "render/WorldEffects.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/world/Camera.h"
#include "kit/Explosive.h"
#include "kit/Weapon.h"

namespace iw::render {
namespace {

constexpr double kMuzzleSeconds = 0.06;
constexpr double kBlastSeconds = 0.45;

// Shots as they are heard: their clip names speak of guns or shooting.
bool soundsLikeAShot(const std::string& clip) {
  for (const char* word : {"shot", "gun", "fire", "rifle"}) {
    if (clip.find(word) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

WorldEffects::WorldEffects(Engine& engine) : engine_(engine) {
  // The audio device outlives this watcher; its listener only fills a queue this watcher may
  // already have let go of.
  heard_ = std::make_shared<std::vector<std::pair<std::string, std::string>>>();
  engine.audio().addListener([queue = std::weak_ptr(heard_)](const AudioEvent& event) {
    if (event.kind != AudioEvent::Kind::OneShot) return;
    if (auto open = queue.lock()) open->emplace_back(event.clip, event.source);
  });
}

double WorldEffects::now() const { return engine_.time().unscaledTime; }

void WorldEffects::heard(const std::string& clip, const std::string& source) {
  Vector3 at{0.0f};
  if (!soundsLikeAShot(clip) || std::sscanf(source.c_str(), "point (%f, %f, %f)", &at.x, &at.y, &at.z) != 3) return;
  flashes_.push_back({at + Vector3{0.0f, 1.3f, 0.0f}, 0.25f, now(), now() + kMuzzleSeconds, false});
}

void WorldEffects::update() {
  const double t = now();
  std::erase_if(flashes_, [t](const Flash& f) { return f.until < t; });
  for (const auto& [clip, source] : *heard_) heard(clip, source);
  heard_->clear();

  // A new scene drops what was watched: its objects went with the old scene, not in a blast.
  if (engine_.activeScene().buildIndex != sceneIndex_ || engine_.activeScene().name != sceneName_) {
    sceneIndex_ = engine_.activeScene().buildIndex;
    sceneName_ = engine_.activeScene().name;
    weapons_.clear();
    explosives_.clear();
    flashes_.clear();
    playerShotAt_ = -1e9;
  }

  // Rounds in clip and stock together fall only when a shot is fired (a reload moves them).
  if (const Camera* camera = Camera::main(engine_)) {
    for (kit::Weapon* weapon : camera->gameObject().getComponentsInChildren<kit::Weapon>()) {
      const int rounds = weapon->bulletsLeft + weapon->ammo;
      auto known = std::find_if(weapons_.begin(), weapons_.end(),
                                [weapon](const Watched& w) { return w.weapon.get() == weapon; });
      if (known == weapons_.end()) {
        weapons_.push_back({Handle<kit::Weapon>(weapon), rounds});
        continue;
      }
      if (rounds < known->rounds) playerShotAt_ = t;
      known->rounds = rounds;
    }
  }

  // An explosive that was in the scene and is gone (or put away) has gone off where it last was.
  for (Armed& armed : explosives_) {
    kit::Explosive* explosive = armed.explosive.get();
    if (explosive && explosive->gameObject().activeInHierarchy()) {
      armed.position = explosive->transform().position();
      continue;
    }
    flashes_.push_back({armed.position, armed.radius * 0.6f, t, t + kBlastSeconds, true});
    armed.radius = -1.0f;
  }
  std::erase_if(explosives_, [](const Armed& a) { return a.radius < 0.0f; });
  for (Transform* root : engine_.rootTransforms()) {
    for (kit::Explosive* explosive : root->gameObject().getComponentsInChildren<kit::Explosive>()) {
      const bool known = std::any_of(explosives_.begin(), explosives_.end(),
                                     [explosive](const Armed& a) { return a.explosive.get() == explosive; });
      if (!known) {
        explosives_.push_back(
            {Handle<kit::Explosive>(explosive), explosive->transform().position(), explosive->radius});
      }
    }
  }
}

}  // namespace iw::render
