#pragma once
// A script of `ironwake run-script`: one step a line, words separated by spaces, a word in double
// quotes may hold spaces (\" and \\ inside, \n for a line break), '#' starts a comment. The steps:
//   scene NAME|INDEX          load a scene and wait until it is up; the session starts at the
//                             splash, or at this scene when only set-key steps come before it
//                             (they are stored before it loads)
//   press PATH                press the button of the shown object at PATH ("Canvas/PausePanel/Resume")
//   hold NAME / release NAME  hold down or let go a touch button ("Fire", "Throw Grenade")
//   look DX DY                drag the look by DX, DY in the next frame
//   move X Y                  put the move stick at X, Y (each -1 to 1) until the next move
//   wait S / wait-real S      let S seconds of game time (scaled) or real time pass
//   wait-frames N             let N frames pass
//   wait-shown PATH [S]       wait until the object at PATH is shown (hidden), at most S real
//   wait-hidden PATH [S]      seconds (default 30)
//   check-key KEY [VALUE]     the profile holds VALUE under KEY (nothing, without VALUE)
//   check-text PATH TEXT      the text of the shown object at PATH reads TEXT
//   check-button PATH on|off  the button of the shown object at PATH can (on) or cannot be pressed
//   set-key KEY VALUE [int|float|string]  store VALUE under KEY, checked as `profile set` checks it
//   dump PATH                 write the object's state to the transcript
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

namespace iw::app {

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class ScriptVerb {
  Scene,
  Press,
  Hold,
  Release,
  Look,
  Move,
  Wait,
  WaitReal,
  WaitFrames,
  WaitShown,
  WaitHidden,
  CheckKey,
  CheckText,
  CheckButton,
  SetKey,
  Dump
};

struct ScriptStep {
  int line = 0;
  ScriptVerb verb = ScriptVerb::Wait;
  std::string verbName;
  std::vector<std::string> words;  // the arguments as written
  std::vector<double> numbers;     // the numeric arguments, in order
  std::optional<PrefValue> value;  // set-key's value, parsed and checked
};

struct Script {
  std::string name;  // the file as named, or "standard input"
  std::vector<ScriptStep> steps;
};

// The scene step the session starts at (after only set-key steps), or null: it starts at the splash.
const ScriptStep* openingScene(const Script& script);

// Reads a script; throws ScriptError naming `name`, the line and what is wrong with it.
Script parseScript(std::istream& in, const std::string& name);

}  // namespace iw::app
