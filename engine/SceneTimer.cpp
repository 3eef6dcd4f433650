/*
 * Start hands each engine call to schedule(); `scene` is read only when that call runs.
 */
#include "engine/SceneTimer.h"

#include "engine/Engine.h"

namespace iw {

void LoadSceneAfter::start() {
  schedule(seconds, [this] { engine().loadScene(scene); });
}

void QuitAfter::start() {
  schedule(seconds, [this] { engine().quit(); });
}

}  // namespace iw
