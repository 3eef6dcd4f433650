/*
 * Tracks which players are sounding and turns their starts, stops, ends and one-shots into journal
 * entries that listeners see at once. AudioPlayer calls started(), stopped() and oneShot(), while
 * update() finds the clips that ran out; all four go through record(). The sound list is read on
 * the first clip() lookup, such as the one the ClipRef codec makes when it loads a field like
 * "clip:door".
 */
#include "engine/audio/AudioDevice.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Engine.h"
#include "engine/scene/DataAssets.h"
#include "engine/scene/SceneError.h"

namespace iw {

namespace {
// The sound list's file shape: {"clips": [{"name", "length"}, ...]}.
struct SoundList {
  std::vector<AudioClip> clips;
  static void reflect(FieldList<SoundList>& f) { f.field("clips", &SoundList::clips); }
};
}  // namespace

const char* audioEventName(AudioEvent::Kind kind) {
  switch (kind) {
    case AudioEvent::Kind::Start:
      return "start";
    case AudioEvent::Kind::Stop:
      return "stop";
    case AudioEvent::Kind::End:
      return "end";
    case AudioEvent::Kind::OneShot:
      return "one-shot";
  }
  return "?";
}

AudioDevice::AudioDevice(Engine& engine, std::filesystem::path soundList)
    : engine_(engine), soundList_(std::move(soundList)) {}

// Each clip gets its own heap object, so the pointers handed out by clip() stay valid when the
// vector moves. clips_ is set last: if the first load throws, it stays empty and the next clip()
// tries again.
void AudioDevice::loadList() {
  DataAssets assets(engine_, soundList_.parent_path());
  const SoundList& list = assets.get<SoundList>(soundList_.stem().string());
  std::vector<std::unique_ptr<AudioClip>> clips;
  for (const AudioClip& clip : list.clips) clips.push_back(std::make_unique<AudioClip>(clip));
  clips_ = std::move(clips);
}

const AudioClip* AudioDevice::clip(std::string_view name) {
  if (!clips_) loadList();
  for (const auto& clip : *clips_) {
    if (clip->name == name) return clip.get();
  }
  return nullptr;
}

void AudioDevice::record(AudioEvent event) {
  if (journal_.size() == kJournalCapacity) journal_.pop_front();
  journal_.push_back(std::move(event));
  for (const auto& listener : listeners_) listener(journal_.back());
}

// The player's clip must be set, as play() ensures. A player restarted while still listed keeps
// its one entry but records another Start.
void AudioDevice::started(AudioPlayer& player) {
  if (std::find(playing_.begin(), playing_.end(), Handle<AudioPlayer>(&player)) == playing_.end()) {
    playing_.emplace_back(&player);
  }
  record({AudioEvent::Kind::Start, engine_.time().unscaledTime, player.clip->name, player.gameObject().path(),
          player.volume});
}

// The entry in playing_ is left for update() to drop. The clip may have been cleared since the
// start, hence the empty name.
void AudioDevice::stopped(AudioPlayer& player) {
  record({AudioEvent::Kind::Stop, engine_.time().unscaledTime, player.clip ? player.clip->name : "",
          player.gameObject().path(), player.volume});
}

void AudioDevice::oneShot(const AudioClip& clip, std::string source, float volume) {
  record({AudioEvent::Kind::OneShot, engine_.time().unscaledTime, clip.name, std::move(source), volume});
}

void AudioDevice::update() {
  double now = engine_.time().unscaledTime;
  std::erase_if(playing_, [&](const Handle<AudioPlayer>& handle) {
    AudioPlayer* player = handle.get();
    if (!player || !player->playing_) return true;
    // The small tolerance keeps a rounding error from costing a frame: a 0.5 s clip started at 2.0
    // ends in the first update at 2.5 or later.
    if (player->loop || now + 1e-9 < player->endsAt_) return false;
    player->playing_ = false;
    record({AudioEvent::Kind::End, now, player->clip ? player->clip->name : "", player->gameObject().path(),
            player->volume});
    return true;
  });
}

void FieldCodec<ClipRef>::load(const nlohmann::json& j, ClipRef& v, LoadContext& c) {
  if (j.is_null()) {
    v = nullptr;
    return;
  }
  if (!j.is_string() || !j.get_ref<const std::string&>().starts_with("clip:")) {
    c.error("expected a sound clip \"clip:<name>\" or null");
    return;
  }
  // Skips the five characters of "clip:".
  std::string name = j.get<std::string>().substr(5);
  try {
    v = c.engine().audio().clip(name);
  } catch (const SceneError& error) {
    c.error(fmt::format("the sound list cannot be used:\n{}", error.what()));
    return;
  }
  if (!v) c.error(fmt::format("no sound clip \"{}\" in the sound list", name));
}

void FieldCodec<ClipRef>::dump(const ClipRef& v, nlohmann::json& out, DumpContext&) {
  if (v) {
    out = "clip:" + v->name;
  } else {
    out = nullptr;
  }
}

}  // namespace iw
