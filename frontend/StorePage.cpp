/*
 * Builds the address afresh from the settings and the identifier on each call; encoding keeps
 * reserved characters in the identifier from changing the address.
 */
#include "frontend/StorePage.h"

#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "engine/platform/Application.h"
#include "engine/platform/UrlText.h"

std::string StorePage::link(iw::Engine& engine) {
  return engine.settings().getString("store.base_url") + iw::url::percentEncode(engine.application().identifier());
}

void StorePage::open(iw::Engine& engine) { engine.application().openURL(link(engine)); }
