#pragma once

namespace iw {

class ComponentRegistry;

// Registers the engine's own component types under their scene-file names.
void registerEngineComponents(ComponentRegistry& registry);

}  // namespace iw
