#pragma once
// Events a scene wires up: a button's click, a slider's change. Each holds the calls configured in
// the scene file (a method of a component, with a fixed argument or the event's own value) and the
// listeners added by code. In scene files an event is an array of
//   {"target": "@id/Type", "method": "ModeSelection", "argument": 1}
// where the argument is left out for methods without one, or to pass the event's own value.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/FieldCodecs.h"

namespace iw {

struct SceneCall {
  Handle<Component> target;
  const MethodInfo* method = nullptr;
  CallArgument argument;  // empty: the event's own value, when the method takes one

  // Calls the method when the target still exists; `eventValue` fills an empty argument.
  void invoke(const CallArgument& eventValue) const;
};

template <class... Arg>
class SceneEvent {
  static_assert(sizeof...(Arg) <= 1, "an event passes at most one value");

 public:
  std::vector<SceneCall> calls;

  void addListener(std::function<void(Arg...)> listener) { listeners_.push_back(std::move(listener)); }
  // Removes the listeners added by code; the scene's calls stay, as they are part of the scene.
  void removeAllListeners() { listeners_.clear(); }

  // The scene's calls first, in order, then the code listeners in the order they were added.
  void invoke(Arg... value) const {
    CallArgument eventValue;
    if constexpr (sizeof...(Arg) == 1 && (std::is_constructible_v<CallArgument, Arg> && ...)) {
      eventValue = CallArgument(value...);
    }
    std::vector<SceneCall> callsNow = calls;
    std::vector<std::function<void(Arg...)>> listenersNow = listeners_;
    for (const SceneCall& call : callsNow) call.invoke(eventValue);
    for (const auto& listener : listenersNow) listener(value...);
  }

 private:
  std::vector<std::function<void(Arg...)>> listeners_;
};

namespace detail {
// The kind of value an event of these argument types passes to its calls.
template <class... Arg>
constexpr ArgumentKind eventKind() {
  // An empty pack would pass every fold below; it passes no value.
  if constexpr (sizeof...(Arg) != 0 && (std::is_same_v<Arg, float> && ...)) {
    return ArgumentKind::Float;
  } else if constexpr (sizeof...(Arg) != 0 && (std::is_same_v<Arg, int> && ...)) {
    return ArgumentKind::Int;
  } else if constexpr (sizeof...(Arg) != 0 && (std::is_same_v<Arg, bool> && ...)) {
    return ArgumentKind::Bool;
  } else if constexpr (sizeof...(Arg) != 0 && (std::is_same_v<Arg, std::string> && ...)) {
    return ArgumentKind::String;
  } else {
    return ArgumentKind::None;  // no value, or values scene calls cannot take (positions): fixed arguments
  }
}
void loadSceneCall(const nlohmann::json& j, SceneCall& call, ArgumentKind eventKind, LoadContext& c);
void dumpSceneCall(const SceneCall& call, nlohmann::json& out, DumpContext& c);
void copySceneCall(const SceneCall& from, SceneCall& to, CopyContext& c);
}  // namespace detail

template <class... Arg>
struct FieldCodec<SceneEvent<Arg...>> {
  static void load(const nlohmann::json& j, SceneEvent<Arg...>& v, LoadContext& c) {
    if (!detail::isArray(j)) {
      c.error("expected an array of calls {\"target\", \"method\", \"argument\"}");
      return;
    }
    v.calls.assign(detail::arraySize(j), SceneCall{});
    for (std::size_t i = 0; i < v.calls.size(); ++i) {
      LoadContext::FieldScope scope(c, detail::entryPart(i));
      detail::loadSceneCall(detail::arrayElement(j, i), v.calls[i], detail::eventKind<Arg...>(), c);
    }
  }
  static void dump(const SceneEvent<Arg...>& v, nlohmann::json& out, DumpContext& c) {
    detail::makeArray(out);
    for (const SceneCall& call : v.calls) detail::dumpSceneCall(call, detail::append(out), c);
  }
  static void copy(const SceneEvent<Arg...>& from, SceneEvent<Arg...>& to, CopyContext& c) {
    to.calls.assign(from.calls.size(), SceneCall{});
    for (std::size_t i = 0; i < from.calls.size(); ++i) detail::copySceneCall(from.calls[i], to.calls[i], c);
  }
};

}  // namespace iw
