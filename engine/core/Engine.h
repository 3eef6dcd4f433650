#pragma once
// The engine instance: owns the objects, the clocks, the routine scheduler, the random generator,
// the preference store, the settings and the platform services (application, text resources, web
// requests), and runs the frame. One frame, tick(realDelta), in this order:
//   1. Clocks: unscaled delta = min(realDelta, maximum delta); scaled delta = unscaled x time scale.
//   2. Pending starts (behaviours made or enabled since the last frame).
//   3. Whole fixed steps of the accumulated scaled delta: fixed updates, the physics step, then
//      routines waiting for the physics step. A time scale of 0 makes no steps.
//   4. Input is sampled: first the callbacks of finished web requests, then the input samplers.
//   5. Updates.
//   6. Routines: next-frame, scaled-time, real-time and until waits; then scheduled calls.
//   7. Late updates, then the animator IK pass.
//   8. Render hook and audio output, then the immediate UI pass.
//   9. End-of-frame waits.
//  10. Copies retired to their pools are hidden, then the destroy queue: disable and destroy hooks
//      run, handles turn absent. Last, because anything earlier in the frame that destroys (or
//      retires) an object may still expect to use it this frame.
//  11. A requested scene load: objects not marked to survive are destroyed, the component registry's
//      scene-start hooks run, the new scene is made (awake and enable), the scene-loaded listeners run.
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/FrameTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectLookup.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/scene/BuildList.h"

namespace iw {

// The services are only named here: a file that uses one includes its header.
class AnalyticsBackend;
class Application;
class AudioDevice;
class ComponentRegistry;
class DataAssets;
class JsonDocuments;
class ImmediateGui;
class PreferenceStore;
class SceneLoader;
class Settings;
class TextResources;
class WebRequests;
struct EngineConfig;  // engine/core/EngineConfig.h

struct SceneInfo {
  int buildIndex = -1;
  std::string name;
};

class Engine {
 public:
  Engine();  // every setting at its default, an in-memory preference store, the built-in data folder
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine of this thread; class-wide game code reaches the platform through it.
  static Engine& current();
  static bool hasCurrent();
  // The data folder the build was made with, used when the configuration names none.
  static std::filesystem::path builtInDataDir();

  // --- Objects -------------------------------------------------------------------------------
  GameObject& createObject(std::string name = "GameObject", Transform* parent = nullptr);
  // An object that is never placed in the scene and never runs: copies are made of it with
  // instantiate. Children are added by parenting other templates to it.
  GameObject& createTemplate(std::string name);
  // Copies `original` and its descendants (every reflected field; references inside the copied tree
  // point at the copies). The copy keeps the original's local placement unless one is given.
  GameObject& instantiate(const GameObject& original, Transform* parent = nullptr);
  GameObject& instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                          Transform* parent = nullptr);
  // Destruction happens at the end of the frame, or after `delay` seconds of scaled time.
  void destroy(GameObject& object, double delay = 0.0);
  void destroy(Component& component, double delay = 0.0);
  void markSurviveSceneLoads(GameObject& object);
  // Pools (CopyPool) keep copies for reuse instead of destroying them. `retire` takes a copy out of
  // play when destroy would (at the end of the frame, or of the frame `delay` seconds of scaled time
  // on): its behaviours are disabled, their routines and scheduled calls stopped, and it stays hidden
  // (no active listener hears of it; searches for active objects pass it by) until it is reused or
  // destroyed. A copy no pool keeps is destroyed instead.
  void retire(GameObject& copy, double delay = 0.0);
  void keepForReuse(GameObject& copy) { copy.kept_ = true; }
  static bool retired(const GameObject& copy) { return copy.retired_; }
  // Puts a retired copy of `original` back in play as instantiate would make a new one: its fields
  // and local placement read again from the original (ObjectCopier::refresh), under `parent` or at
  // the end of the scene roots, its behaviours awake, enabled and started anew, each after every
  // behaviour already in its frame hooks. False, with nothing changed, when it is not retired or
  // no longer has the original's shape.
  bool reuse(GameObject& copy, const GameObject& original, Transform* parent = nullptr);
  bool reuse(GameObject& copy, const GameObject& original, Vector3 position, Quaternion rotation);

  // The first object in hierarchy order (scene roots in order, depth first) carrying a T.
  template <class T>
  T* findFirstObjectOfType(bool includeInactive = false) const;
  // An active object by name, or by '/'-separated path from a root.
  GameObject* find(std::string_view nameOrPath) const;
  GameObject* findWithTag(std::string_view tag) const;
  // The first active object, in hierarchy order, for which `match(object)` holds; allocates nothing.
  template <class Match>
  GameObject* findActive(Match&& match) const;
  // The same among the objects tagged `tag`.
  template <class Match>
  GameObject* findActiveWithTag(std::string_view tag, Match&& match) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  // The same into `out` (cleared first), so a caller that keeps its buffer allocates nothing.
  void findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
  const std::vector<Transform*>& rootTransforms() const { return roots_; }
  // A template by name from the scene files loaded so far, or null.
  const GameObject* findTemplate(std::string_view name) const;

  // --- Frame and time ------------------------------------------------------------------------
  void tick(double realDelta);
  const FrameTime& time() const { return time_; }
  // Negative scales count as 0; listeners hear each change.
  void setTimeScale(float scale);
  void setFixedDeltaTime(float step) { time_.fixedDeltaTime = step; }
  RoutineScheduler& routines() { return routines_; }
  Random& random() { return random_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  const ComponentRegistry& registry() const { return *registry_; }

  // --- Services ------------------------------------------------------------------------------
  PreferenceStore& prefs();
  DataAssets& dataAssets();
  JsonDocuments& documents();  // the data files, each parsed once
  AudioDevice& audio();
  ImmediateGui& gui();
  const Settings& settings() const;
  Application& application();
  TextResources& textResources();  // data/resources
  WebRequests& webRequests();
  // Where analytics events go, chosen by the settings (analytics.collector, then analytics.file).
  AnalyticsBackend& analytics();

  // What a transcript shows: time-scale changes, objects shown or hidden (their own active flag, in
  // the running scene), and notes the game writes for it (a popup message, say).
  void addTimeScaleListener(std::function<void(float)> listener) { timeScaleListeners_.push_back(std::move(listener)); }
  void addActiveListener(std::function<void(GameObject&, bool)> listener) {
    activeListeners_.push_back(std::move(listener));
  }
  void addNoteListener(std::function<void(std::string_view kind, std::string_view text)> listener) {
    noteListeners_.push_back(std::move(listener));
  }
  void note(std::string_view kind, std::string_view text) {
    for (auto& listener : noteListeners_) listener(kind, text);
  }
  // Whether a note reaches anyone: a note whose text costs a string to build is skipped without.
  bool notesHeard() const { return !noteListeners_.empty(); }

  // A service of a later layer kept by this engine (the physics world, say): made on first use with
  // T(Engine&), destroyed with the engine after every object is gone.
  template <class T>
  T& service();

  // Hooks for the platform services of later layers (input, physics, rendering).
  void addInputSampler(std::function<void()> sampler) { inputSamplers_.push_back(std::move(sampler)); }
  void addPhysicsStep(std::function<void(float)> step) { physicsSteps_.push_back(std::move(step)); }
  void addRenderHook(std::function<void()> hook) { renderHooks_.push_back(std::move(hook)); }

  // --- Scenes --------------------------------------------------------------------------------
  void setBuildList(BuildList list) { buildList_ = std::move(list); }
  const BuildList& buildList() const { return buildList_; }
  // Requests a load at the end of the current frame.
  void loadScene(int buildIndex);
  void loadScene(std::string_view name);
  // Loads at once (start-up and tests); throws SceneError when the file is not sound.
  void loadSceneNow(int buildIndex);
  void loadSceneNow(std::string_view name);
  // Loads a scene file outside the build list at once.
  void loadSceneFile(const std::filesystem::path& file, SceneInfo info);
  const SceneInfo& activeScene() const { return activeScene_; }
  void addSceneLoadedListener(std::function<void(const SceneInfo&)> listener) {
    sceneLoaded_.push_back(std::move(listener));
  }
  // The error of the last requested load that failed (the old scene then stays).
  const std::optional<std::string>& lastSceneError() const { return lastSceneError_; }

  // Asset housekeeping before scene changes. Nothing to free headless; counted for tests.
  void unloadUnusedAssets() { ++housekeeping_.unloadUnusedAssets; }
  void collectGarbage() { ++housekeeping_.garbageCollections; }
  void clearDownloadCache() { ++housekeeping_.cacheClears; }
  // The three together, as callers do before a scene change.
  void releaseMemory() {
    unloadUnusedAssets();
    collectGarbage();
    clearDownloadCache();
  }
  struct Housekeeping {
    int unloadUnusedAssets = 0, garbageCollections = 0, cacheClears = 0;
  };
  const Housekeeping& housekeeping() const { return housekeeping_; }

  // --- Application ---------------------------------------------------------------------------
  void quit();
  bool quitRequested() const { return quitRequested_; }
  void setApplicationPaused(bool paused);
  bool isPlaying() const { return true; }

 private:
  // The scene tree's mutators, reached by the engine's own object model through SceneTreeAccess.
  friend class SceneTreeAccess;
  GameObject& makeObject(std::string name, GameObject::Residence residence);
  void attachComponent(GameObject& object, Component& component, unsigned hookMask);
  void setActive(GameObject& object, bool active);
  void setEnabled(Behaviour& behaviour, bool enabled);
  void addRoot(GameObject& object);
  void removeRoot(GameObject& object);
  void moveRoot(GameObject& object, int index);
  void hierarchyChanged(GameObject& object);
  // An object joined, left, moved within or was renamed or re-tagged in the scene tree.
  void treeChanged() { lookup_.treeChanged(); }
  // Puts staged or copied objects into the running scene and runs their awake and enable.
  void adopt(std::span<GameObject* const> roots);
  void discard(GameObject& root);  // frees a tree that never joined the scene, without hooks
  void addTemplate(const std::string& name, GameObject& root);

  struct FrameList {
    std::vector<Behaviour*> entries;
    bool dirty = false;
  };

  template <class Fn>
  void walk(FrameList& list, Fn&& call);
  template <class T>
  void destroyLater(T& target, double delay);
  GameObject& copyUnder(const GameObject& original, Transform* parent);
  void compact(FrameList& list, int hook);
  void registerFrameHooks(Behaviour& behaviour);
  void unregisterFrameHooks(Behaviour& behaviour);
  void collectSubtree(GameObject& root, std::vector<GameObject*>& out, bool activeOnly) const;
  void activateTree(GameObject& root);
  void deactivateTree(GameObject& root);
  void enableBehaviour(Behaviour& behaviour);
  void disableBehaviour(Behaviour& behaviour);
  void runPendingStarts();
  void processDestroyQueue();
  void processRetireQueue();
  bool reuse(GameObject& copy, const GameObject& original, Transform* parent,
             const std::pair<Vector3, Quaternion>* placement);
  void destroyNow(GameObject& object);
  void destroyNow(Component& component);
  void freeObject(GameObject& object);
  void applySceneLoad();
  void loadStaged(const std::filesystem::path& file, SceneInfo info);
  // A load error naming every active MeshPoint of the new scene that stands off the navigation mesh.
  void checkMeshPoints(const std::vector<GameObject*>& roots);
  const BuildEntry& buildEntry(int index) const;
  const BuildEntry& buildEntry(std::string_view name) const;
  static void updateLive(Behaviour& behaviour);
  // Adds the behaviours of `object`, in component order, to `out`.
  static void addBehaviours(const GameObject& object, std::vector<Handle<Behaviour>>& out);
  std::vector<Handle<Behaviour>> sceneBehaviours() const;

  // What the tree walks (activating, deactivating, destroying) collect, one set for each level of
  // nesting, since a hook one walk runs may start another. Kept from walk to walk, so a walk
  // allocates nothing once they have grown.
  struct WalkBuffers {
    std::vector<GameObject*> nodes;
    std::vector<Handle<GameObject>> objects;
    std::vector<Handle<Behaviour>> behaviours;
  };
  class WalkScope {
   public:
    explicit WalkScope(Engine& engine);
    ~WalkScope() { --engine_.walkDepth_; }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;
    WalkBuffers& buffers;

   private:
    Engine& engine_;
  };
  std::deque<WalkBuffers> walkBuffers_;
  std::size_t walkDepth_ = 0;

  FrameTime time_;
  double fixedAccumulator_ = 0.0;
  RoutineScheduler routines_{time_};
  Random random_;
  std::unique_ptr<PreferenceStore> prefs_;
  std::filesystem::path dataDir_;
  const ComponentRegistry* registry_;
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<JsonDocuments> documents_;
  std::unique_ptr<DataAssets> dataAssets_;
  std::unique_ptr<AudioDevice> audio_;
  std::unique_ptr<ImmediateGui> gui_;
  std::unique_ptr<Application> application_;
  std::unique_ptr<TextResources> textResources_;
  std::unique_ptr<WebRequests> webRequests_;
  std::unique_ptr<AnalyticsBackend> analytics_;
  std::unique_ptr<SceneLoader> loader_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  mutable ObjectLookup lookup_;  // what find and the tag searches read
  std::vector<std::pair<std::string, GameObject*>> templates_;
  FrameList frameLists_[kPerFrameHookCount];
  std::vector<Handle<Behaviour>> pendingStarts_, startBatch_;
  std::vector<Handle<Object>> destroyQueue_, destroyBatch_;
  std::vector<Handle<GameObject>> retireQueue_, retireBatch_;

  BuildList buildList_;
  SceneInfo activeScene_;
  std::optional<const BuildEntry*> pendingScene_;
  std::optional<std::string> lastSceneError_;
  std::vector<std::function<void(const SceneInfo&)>> sceneLoaded_;

  std::vector<std::function<void()>> inputSamplers_, renderHooks_;
  std::vector<std::function<void(float)>> timeScaleListeners_;
  std::vector<std::function<void(GameObject&, bool)>> activeListeners_;
  std::vector<std::function<void(std::string_view, std::string_view)>> noteListeners_;
  std::vector<std::function<void(float)>> physicsSteps_;
  // By type, told apart by the address of its type_info (one per class in the program), so a lookup
  // compares pointers, not names.
  std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> services_;
  Housekeeping housekeeping_;
  bool quitRequested_ = false;
};

template <class T>
T& Engine::service() {
  for (const auto& [type, instance] : services_) {
    if (type == &typeid(T)) return *static_cast<T*>(instance.get());
  }
  auto made = std::make_shared<T>(*this);
  T& ref = *made;
  services_.emplace_back(&typeid(T), std::move(made));
  return ref;
}

template <class Match>
GameObject* Engine::findActive(Match&& match) const {
  // Depth first, with an explicit walk so a search in a busy frame costs no allocation.
  auto visit = [&match](auto& self, GameObject& object) -> GameObject* {
    if (!object.activeInHierarchy()) return nullptr;
    if (match(object)) return &object;
    const Transform& transform = object.transform();
    for (std::size_t i = 0; i < transform.childCount(); ++i) {
      if (GameObject* found = self(self, transform.child(i).gameObject())) return found;
    }
    return nullptr;
  };
  for (Transform* root : roots_) {
    if (GameObject* found = visit(visit, root->gameObject())) return found;
  }
  return nullptr;
}

template <class Match>
GameObject* Engine::findActiveWithTag(std::string_view tag, Match&& match) const {
  for (GameObject* object : lookup_.byTag(roots_, tag)) {
    if (object->activeInHierarchy() && match(*object)) return object;
  }
  return nullptr;
}

template <class T>
T* Engine::findFirstObjectOfType(bool includeInactive) const {
  for (Transform* root : roots_) {
    if (T* found = root->gameObject().getComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

}  // namespace iw
