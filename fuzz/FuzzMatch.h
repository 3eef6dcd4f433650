#pragma once
// Running what a harness loaded: an engine that knows every component type of the game and the
// shipped build list, stepping frames as a session does.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/EngineConfig.h"

namespace iw::fuzz {

// An engine made from `config` (its data folder the shipped one when empty), with the game's
// component types registered and the build list of its data folder.
std::unique_ptr<Engine> makeGameEngine(EngineConfig config = {});

// Steps `frames` frames of 1/60 s. A scene the game loads meanwhile that does not load is an answer
// (its SceneError is swallowed); anything else leaving a frame is a finding.
void stepFrames(Engine& engine, int frames);

}  // namespace iw::fuzz
