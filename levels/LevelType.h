#pragma once
// How a level of the level framework ends: every listed enemy killed, the kit's waves survived, or
// the destination reached once the enemies are down.
enum class LevelType { SimpleMode = 0, WaveMode = 1, DestinationMode = 2 };
