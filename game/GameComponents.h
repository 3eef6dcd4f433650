#pragma once

namespace iw {
class ComponentRegistry;
}

// Registers the engine's and the game's component types under their scene-file names.
void registerGameComponents(iw::ComponentRegistry& registry);
