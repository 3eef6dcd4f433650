#pragma once
// Short-lived lights of the fight that the scene does not keep as objects: a flash at the point
// where a shot is heard (a fighter's) and a blast where an explosive was and is gone; and when a
// weapon in the player's hands last spent a round (its muzzle flash and recoil). Watches the scene
// frame by frame.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace iw {
class Engine;
}
namespace iw::kit {
class Explosive;
class Weapon;
}  // namespace iw::kit

namespace iw::render {

struct Flash {
  Vector3 position;
  float radius;        // at its largest
  double born, until;  // real time
  bool blast;
};

class WorldEffects {
 public:
  explicit WorldEffects(Engine& engine);
  // Looks for new flashes and blasts; call once a frame, after the engine's frame.
  void update();
  const std::vector<Flash>& flashes() const { return flashes_; }
  // The real time of the player's last shot; long ago before the first.
  double playerShotAt() const { return playerShotAt_; }
  double now() const;

 private:
  struct Watched {
    Handle<kit::Weapon> weapon;
    int rounds;
  };
  struct Armed {
    Handle<kit::Explosive> explosive;
    Vector3 position;
    float radius;
  };
  void heard(const std::string& clip, const std::string& source);

  Engine& engine_;
  std::shared_ptr<std::vector<std::pair<std::string, std::string>>> heard_;  // one-shots: clip, source
  int sceneIndex_ = -2;
  std::string sceneName_;
  std::vector<Flash> flashes_;
  double playerShotAt_ = -1e9;
  std::vector<Watched> weapons_;
  std::vector<Armed> explosives_;
};

}  // namespace iw::render
