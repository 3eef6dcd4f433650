#pragma once
// The holder object of the plug-in services: survives scene loads and keeps the screen awake.
#include "engine/core/Behaviour.h"

class OrbelAllPluginsDonotDestroy : public iw::Behaviour {
 public:
  static thread_local iw::Handle<OrbelAllPluginsDonotDestroy> _instance;
  // The holder found in the loaded scenes, searched for while none is stored.
  static iw::Handle<OrbelAllPluginsDonotDestroy> instance();

  void start() override;
};
