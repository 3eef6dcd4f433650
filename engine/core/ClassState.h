#pragma once
// Class-wide (static) state of the game is put back to its initial values whenever a new engine
// starts, so every engine begins as a fresh game process would. That state is thread_local: engines
// on other threads each have their own. Each class registers one reset
// function next to its static fields:
//   static const bool kReset = iw::registerClassStateReset([] { GameStat::instance = {}; });

namespace iw {

using ClassStateReset = void (*)();

bool registerClassStateReset(ClassStateReset reset);
void resetAllClassState();

}  // namespace iw
