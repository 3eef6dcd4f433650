#pragma once
// The game's page in the application store: the store's base address (setting "store.base_url")
// followed by the application identifier, percent-encoded.
#include <string>

namespace iw {
class Engine;
}

struct StorePage {
  static std::string link(iw::Engine& engine);
  static void open(iw::Engine& engine);
};
