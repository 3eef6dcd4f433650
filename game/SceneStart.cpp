/*
 * Connects both sets of links on each call, but the match reports only when startMatchRecord
 * returns true.
 */
#include "game/SceneStart.h"

#include "frontend/FrontEndLinksConnection.h"
#include "game/MatchLinksConnection.h"
#include "game/MatchReportsBridge.h"
#include "match/MatchStart.h"

void startGameScene(iw::Engine& engine, const iw::SceneInfo& scene) {
  connectFrontEndLinks(engine);
  connectMatchLinks(engine);
  if (startMatchRecord(engine, scene)) connectMatchReports(engine);
}
