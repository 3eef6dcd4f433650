#pragma once
// The kit's wave manager for a level played in waves: from its first frame it sends wave after
// wave of fighters (each wave `waves[i]` of them, made from a random template at the spawn points in
// turn, hunting `huntTarget`), the next one `timeBetweenWaves` seconds of game time after the last
// fighter of a wave is down. When the last wave is down it reports that the waves are over
// (MatchReports::wavesOver).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "kit/CharacterDamage.h"

namespace iw::kit {

class WaveSpawner : public Behaviour {
 public:
  std::vector<Handle<GameObject>> fighterTemplates;
  std::vector<Handle<GameObject>> spawnPoints;
  std::vector<int> waves;  // fighters per wave
  float timeBetweenWaves = 3.0f;
  Handle<GameObject> huntTarget;

  void start() override;
  // Waves released so far.
  int wavesReleased() const { return released_; }

  static void reflect(FieldList<WaveSpawner>& f);

 private:
  Routine RunWaves();
  void releaseWave(int count);
  bool waveDown() const;
  std::vector<Handle<CharacterDamage>> wave_;
  int released_ = 0;
  std::size_t nextPoint_ = 0;
};

}  // namespace iw::kit
