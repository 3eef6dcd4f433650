/*
 * One routine drives the whole level: it pauses, releases a wave, then waits until waveDown()
 * finds nobody in wave_ still standing. Since wave_ holds just the current wave, releaseWave() may
 * run only after the previous one is down. A wave that spawned nobody counts as down at once, so
 * the routine moves on.
 */
#include "kit/WaveSpawner.h"

#include <string>

#include "engine/core/Engine.h"
#include "kit/FighterBrain.h"
#include "kit/MatchReports.h"

namespace iw::kit {

void WaveSpawner::reflect(FieldList<WaveSpawner>& f) {
  f.field("fighterTemplates", &WaveSpawner::fighterTemplates, kFieldRequired)
      .field("spawnPoints", &WaveSpawner::spawnPoints, kFieldRequired)
      .field("waves", &WaveSpawner::waves, kFieldRequired)
      .field("timeBetweenWaves", &WaveSpawner::timeBetweenWaves, iw::kSeconds)
      .field("huntTarget", &WaveSpawner::huntTarget)
      .check([](const WaveSpawner& spawner, LoadContext& context) {
        context.requireCount("fighterTemplates", spawner.fighterTemplates.size(), 1, "what a wave is made of");
        context.requireCount("spawnPoints", spawner.spawnPoints.size(), 1, "where a wave comes in");
        context.requireCount("waves", spawner.waves.size(), 1, "the fighters of each wave");
      });
}

void WaveSpawner::start() { startRoutine(RunWaves()); }

Routine WaveSpawner::RunWaves() {
  for (int count : waves) {
    // The pause comes before the first wave too, so the player gets it at the level's start.
    co_await seconds(timeBetweenWaves);
    releaseWave(count);
    co_await until([this] { return waveDown(); });
  }
  engine().note("waves", "over");
  MatchReports::call(MatchReports::of(engine()).wavesOver);
}

void WaveSpawner::releaseWave(int count) {
  wave_.clear();
  released_ += 1;
  engine().note("wave", std::to_string(released_));
  if (fighterTemplates.empty() || spawnPoints.empty()) return;
  for (int i = 0; i < count; ++i) {
    const Handle<GameObject>& pick = fighterTemplates[static_cast<std::size_t>(
        engine().random().range(0, static_cast<int>(fighterTemplates.size())))];
    // The counter runs on across waves: with three points, a wave of four uses 0, 1, 2, 0 and the
    // next begins at 1.
    const Handle<GameObject>& point = spawnPoints[nextPoint_++ % spawnPoints.size()];
    if (!pick || !point) continue;
    GameObject& fighter = engine().instantiate(*pick, point->transform().position(), Quaternion{1, 0, 0, 0});
    if (auto* brain = fighter.getComponent<FighterBrain>()) {
      brain->order = FighterOrder::Hunt;
      brain->huntTarget = huntTarget;
    }
    wave_.emplace_back(fighter.getComponent<CharacterDamage>());
  }
}

bool WaveSpawner::waveDown() const {
  // An empty handle counts as down, which covers fighters already destroyed and those made without
  // a CharacterDamage.
  for (const Handle<CharacterDamage>& fighter : wave_) {
    if (fighter && !fighter->dead()) return false;
  }
  return true;
}

}  // namespace iw::kit
