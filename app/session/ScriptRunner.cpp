/*
 * Plays a parsed script against a game session, one frame at a time. run() alternates between
 * advance(), which works through steps until one is not done, and a single session frame. done()
 * both starts a step and polls it: it is called again for the same step after each frame, and
 * begun_ with the start values marks where that step began. A failure is not thrown. fail() prints
 * it and sets failed_, which stops advance() and lets run() pick the exit code.
 */
#include "app/session/ScriptRunner.h"

#include <fmt/format.h>

#include <ostream>

#include "app/cli/ExitCodes.h"
#include "app/cli/ProfileCommands.h"
#include "app/session/GameSession.h"
#include "app/session/TranscriptWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kit/TouchControls.h"

namespace iw::app {
namespace {

constexpr double kShownTimeout = 30.0;  // real seconds wait-shown and wait-hidden wait by default
// Real seconds past its own length after which a wait in game time fails: the game's clock stood.
constexpr double kStoppedClockSlack = 600.0;

std::string vector3(Vector3 v) {
  return fmt::format("({}, {}, {})", text::fixed(v.x, 2), text::fixed(v.y, 2), text::fixed(v.z, 2));
}

}  // namespace

ScriptRunner::ScriptRunner(GameSession& session, Script script, std::ostream& err)
    : session_(session), script_(std::move(script)), err_(err) {}

int ScriptRunner::run() {
  // The keys set before the opening scene are stored before it loads.
  if (const ScriptStep* opening = openingScene(script_)) {
    advance();
    // `opening` points into script_.steps, so the subtraction gives its index, and the 1 steps
    // over the scene itself. With set-key, set-key, scene, press, advance() runs steps 0 and 1 and
    // next_ becomes 3.
    next_ = static_cast<std::size_t>(opening - script_.steps.data()) + 1;
  }
  if (!session_.start()) return kExitBadInput;
  while (true) {
    advance();
    if (failed_) {
      // The session is still finished, but its own code gives way to the failed check.
      session_.finish();
      return kExitCheckFailed;
    }
    // Tested after advance(), so no further frame runs once the last step is done.
    if (next_ == script_.steps.size() || session_.over()) break;
    session_.frame();
  }
  int code = session_.finish();
  // A game that ends by itself with steps left fails the script. Any code other than kExitDone is
  // returned unchanged.
  if (code == kExitDone && next_ < script_.steps.size()) {
    fail(script_.steps[next_], "the game ended before this step");
    return kExitCheckFailed;
  }
  return code;
}

void ScriptRunner::advance() {
  const ScriptStep* opening = openingScene(script_);
  // The address comparison holds back the opening scene while the keys before it are stored. Once
  // next_ is past that step it no longer stops anything.
  while (!failed_ && next_ < script_.steps.size() && &script_.steps[next_] != opening && done(script_.steps[next_])) {
    ++next_;
    begun_ = false;
  }
}

// False means either still waiting or failed; failed_ tells which.
bool ScriptRunner::done(const ScriptStep& step) {
  Engine& engine = session_.engine();
  kit::TouchControls& touch = kit::TouchControls::of(engine);
  const FrameTime& time = engine.time();
  // Start values are taken on the step's first call only. Taking them on each call would restart
  // the wait every frame.
  if (!begun_) {
    begun_ = true;
    startTime_ = time.time;
    startRealTime_ = time.unscaledTime;
    startFrame_ = time.frameCount;
  }
  const std::string& path = step.words.empty() ? std::string() : step.words[0];
  switch (step.verb) {
    case ScriptVerb::Scene: {
      std::optional<int> index = sceneIndex(path);
      // The first call asks for the load and gives up the frame; loadRequested_ prevents a second
      // request within that frame.
      if (time.frameCount == startFrame_ && !loadRequested_) {
        loadRequested_ = true;
        if (index) {
          engine.loadScene(*index);
        } else {
          engine.loadScene(path);
        }
        return false;
      }
      const SceneInfo& active = engine.activeScene();
      if (engine.lastSceneError()) {
        fail(step, *engine.lastSceneError());
        return false;
      }
      // At least one frame must have passed, or loading the scene that is already active would
      // count as done before the load happened.
      if (time.frameCount > startFrame_ && (index ? active.buildIndex == *index : active.name == path)) {
        loadRequested_ = false;
        return true;
      }
      return waitFor(step, false, kShownTimeout, "not loaded");
    }
    case ScriptVerb::Press: {
      Button* button = buttonAt(step);
      if (!button) return false;
      if (!button->interactable) {
        fail(step, "the button is off");
        return false;
      }
      button->press();
      return true;
    }
    case ScriptVerb::Hold:
      touch.pressButton(path);
      return true;
    case ScriptVerb::Release:
      touch.releaseButton(path);
      return true;
    case ScriptVerb::Look:
      touch.addLook({static_cast<float>(step.numbers[0]), static_cast<float>(step.numbers[1])});
      return true;
    case ScriptVerb::Move:
      touch.setMove({static_cast<float>(step.numbers[0]), static_cast<float>(step.numbers[1])});
      return true;
    case ScriptVerb::Wait:
      // Progress is measured in game time but the limit in real time, so "wait 5" fails after 605
      // real seconds if the game clock stands. The 1e-9 absorbs rounding: ten frames of 0.1 add up
      // to slightly less than 1 and would cost an extra frame.
      return waitFor(step, time.time - startTime_ + 1e-9 >= step.numbers[0], step.numbers[0] + kStoppedClockSlack,
                     "the game's clock stood still");
    case ScriptVerb::WaitReal:
      return time.unscaledTime - startRealTime_ + 1e-9 >= step.numbers[0];
    case ScriptVerb::WaitFrames:
      // A wait of 3 begun in frame 10 ends in frame 13; a wait of 0 ends at once.
      return static_cast<double>(time.frameCount - startFrame_) >= step.numbers[0];
    case ScriptVerb::WaitShown:
    case ScriptVerb::WaitHidden: {
      const bool shown = engine.find(path) != nullptr;
      const bool wanted = step.verb == ScriptVerb::WaitShown;
      // wait-hidden is also met by a path at which find() returns nothing from the start.
      return waitFor(step, shown == wanted, step.numbers.empty() ? kShownTimeout : step.numbers[0],
                     shown ? "still shown" : "still not shown");
    }
    case ScriptVerb::CheckKey: {
      std::optional<PrefValue> stored = engine.prefs().get(path);
      std::optional<std::string> found = stored ? std::optional<std::string>(formatValue(*stored)) : std::nullopt;
      std::optional<std::string> expected =
          step.words.size() > 1 ? std::optional<std::string>(step.words[1]) : std::nullopt;
      // Two empty optionals are equal, so without VALUE the check holds just when the key is not
      // stored. Values are compared as text, in the form formatValue gives.
      return check(step, found == expected, found ? "\"" + *found + "\"" : "nothing");
    }
    case ScriptVerb::CheckText: {
      GameObject* object = engine.find(path);
      const Text* text = object ? object->getComponent<Text>() : nullptr;
      if (!text) {
        fail(step, object ? "the object has no text" : "no shown object there");
        return false;
      }
      return check(step, text->text == step.words[1], "\"" + text->text + "\"");
    }
    case ScriptVerb::CheckButton: {
      Button* button = buttonAt(step);
      if (!button) return false;
      return check(step, button->interactable == (step.words[1] == "on"), button->interactable ? "on" : "off");
    }
    case ScriptVerb::SetKey:
      // parseStep throws when a set-key value cannot be parsed, so the value is present here.
      engine.prefs().set(path, *step.value);
      return true;
    case ScriptVerb::Dump:
      session_.transcript().write("dump", "dump " + dump(path), {{"path", path}, {"state", dump(path)}});
      return true;
  }
  return true;
}

Button* ScriptRunner::buttonAt(const ScriptStep& step) {
  GameObject* object = session_.engine().find(step.words[0]);
  Button* button = object ? object->getComponent<Button>() : nullptr;
  if (!button) fail(step, object ? "the object has no button" : "no shown object there");
  return button;
}

bool ScriptRunner::check(const ScriptStep& step, bool holds, const std::string& found) {
  if (!holds) fail(step, "found " + found);
  return holds;
}

// The condition is tested before the limit, so a wait fulfilled in the very frame its time runs
// out succeeds. With a limit of 0 it is tested once and fails at once if unmet.
bool ScriptRunner::waitFor(const ScriptStep& step, bool condition, double limit, const std::string& state) {
  if (condition) return true;
  const double waited = session_.engine().time().unscaledTime - startRealTime_;
  if (waited + 1e-9 >= limit) fail(step, fmt::format("{} after {} s", state, text::fixed(waited, 1)));
  return false;
}

// Does not leave the caller, which has to return false itself so that next_ stays on this step.
void ScriptRunner::fail(const ScriptStep& step, const std::string& what) {
  failed_ = true;
  std::string written;
  for (const std::string& word : step.words) written += " " + word;
  err_ << fmt::format("ironwake: {}:{}: {}{}: {}\n", script_.name, step.line, step.verbName, written, what);
}

std::string ScriptRunner::dump(const std::string& path) const {
  Engine& engine = session_.engine();
  const GameObject* object = engine.find(path);
  // A missing object is described, not failed, so a dump step does not end the run.
  if (!object) return path + " not shown";
  std::string components;
  for (const auto& owned : object->components()) {
    const Component& component = *owned;
    const ComponentType* type = engine.registry().byType(typeid(component));
    // Names are joined by commas, with "?" for a component whose type the registry does not know.
    components += (components.empty() ? "" : ",") + (type ? type->name : std::string("?"));
  }
  std::string state =
      fmt::format("{} position={} components={}", object->path(), vector3(object->transform().position()), components);
  if (const Text* text = object->getComponent<Text>()) state += fmt::format(" text=\"{}\"", text->text);
  if (const Button* button = object->getComponent<Button>()) {
    state += fmt::format(" interactable={}", button->interactable ? "yes" : "no");
  }
  return state;
}

}  // namespace iw::app
