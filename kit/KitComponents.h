#pragma once

namespace iw {
class ComponentRegistry;
}

namespace iw::kit {
// Registers the kit's component types under their scene-file names.
void registerKitComponents(ComponentRegistry& registry);
}  // namespace iw::kit
