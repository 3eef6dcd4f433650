/*
 * Runs the game: it owns the objects, calls their lifecycle hooks, advances the frame and swaps
 * scenes. Changes of visibility meet in hierarchyChanged, which calls activateTree or
 * deactivateTree when the effective state differs from the stored one. Hooks may destroy or hide
 * objects while a tree is being walked, so those walks hold handles and test them again before a
 * call. destroy and retire only queue their work; tick carries it out after the frame's hooks have
 * run, and applies a requested scene load last.
 */
#include "engine/core/Engine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <random>

#include "engine/analytics/AnalyticsConfig.h"
#include "engine/analytics/NullAnalyticsBackend.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/ClassState.h"
#include "engine/core/EngineConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/navigation/MeshPoint.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/Application.h"
#include "engine/platform/TextResources.h"
#include "engine/platform/WebRequests.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/DataAssets.h"
#include "engine/scene/JsonDocuments.h"
#include "engine/scene/ObjectCopier.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/ImmediateGui.h"

#ifndef IRONWAKE_DATA_DIR
#define IRONWAKE_DATA_DIR "data"
#endif

namespace iw {
namespace {
// One per thread. The engine built last becomes the current one, and the destructor clears the
// pointer only if it still names that engine.
thread_local Engine* g_current = nullptr;

// The configured analytics backend. A destination that cannot be used is reported and events are
// dropped, rather than keeping the game from starting.
std::unique_ptr<AnalyticsBackend> makeAnalytics(const Settings& settings, const std::filesystem::path& outbox) {
  AnalyticsConfig config;
  config.http.outbox = outbox;
  config.collectorUrl = settings.getString("analytics.collector");
  config.file = settings.getString("analytics.file");
  config.clientId = fmt::format("{}-{:08x}", settings.getString("app.identifier"), std::random_device{}());
  try {
    return makeAnalyticsBackend(config);
  } catch (const std::exception& error) {
    logError(fmt::format("analytics events are dropped: {}", error.what()));
    return std::make_unique<NullAnalyticsBackend>();
  }
}
}  // namespace

Engine& Engine::current() {
  assert(g_current && "no engine is running");
  return *g_current;
}

bool Engine::hasCurrent() { return g_current != nullptr; }

std::filesystem::path Engine::builtInDataDir() { return IRONWAKE_DATA_DIR; }

Engine::Engine() : Engine(EngineConfig{}) {}

// Parts left out of the config fall back to in-memory preferences, the built-in data directory and
// the global component registry.
Engine::Engine(EngineConfig config)
    : random_(config.seed),
      prefs_(config.prefs ? std::move(config.prefs) : std::make_unique<MemoryPreferenceStore>()),
      dataDir_(config.dataDir.empty() ? builtInDataDir() : config.dataDir),
      registry_(config.registry ? config.registry : &ComponentRegistry::global()),
      settings_(std::make_unique<Settings>(std::move(config.settings))),
      documents_(std::make_unique<JsonDocuments>()),
      dataAssets_(std::make_unique<DataAssets>(*this, dataDir_)),
      audio_(std::make_unique<AudioDevice>(*this, dataDir_ / "sounds.json")),
      gui_(std::make_unique<ImmediateGui>()),
      application_(std::make_unique<Application>(*this, *settings_)),
      textResources_(std::make_unique<TextResources>(dataDir_ / "resources")),
      webRequests_(std::make_unique<WebRequests>(WebTimeouts{settings_->getDouble("web.connect_timeout_seconds"),
                                                             settings_->getDouble("web.timeout_seconds")})) {
  // Set before the class resets and the loader, so code they run can already call current().
  g_current = this;
  // Web requests are polled in the input step of a tick, after the fixed steps and before the
  // updates.
  inputSamplers_.push_back([this] { webRequests_->poll(); });
  resetAllClassState();
  loader_ = std::make_unique<SceneLoader>(*this, *registry_);
  analytics_ = makeAnalytics(*settings_, config.analyticsOutbox);
}

Engine::~Engine() {
  // Scene objects go through their disable and destroy hooks while the engine is still whole.
  std::vector<Transform*> roots = roots_;
  // Works on a copy of the list, because freeing a root erases it from roots_.
  for (Transform* root : roots) destroyNow(root->gameObject());
  // The hooks just run may have queued more objects for destruction.
  processDestroyQueue();
  // What remains, such as templates, is freed without disable or destroy hooks.
  objects_.clear();
  if (g_current == this) g_current = nullptr;
}

// --- Services --------------------------------------------------------------------------------

PreferenceStore& Engine::prefs() { return *prefs_; }
DataAssets& Engine::dataAssets() { return *dataAssets_; }
JsonDocuments& Engine::documents() { return *documents_; }
AudioDevice& Engine::audio() { return *audio_; }
ImmediateGui& Engine::gui() { return *gui_; }
const Settings& Engine::settings() const { return *settings_; }
Application& Engine::application() { return *application_; }
TextResources& Engine::textResources() { return *textResources_; }
WebRequests& Engine::webRequests() { return *webRequests_; }
AnalyticsBackend& Engine::analytics() { return *analytics_; }

// --- Objects ---------------------------------------------------------------------------------

GameObject& Engine::makeObject(std::string name, GameObject::Residence residence) {
  auto object = std::make_unique<GameObject>(*this, std::move(name), residence);
  GameObject& ref = *object;
  // The object remembers its place in objects_, so freeObject can remove it without a search.
  ref.storeIndex_ = objects_.size();
  objects_.push_back(std::move(object));
  return ref;
}

GameObject& Engine::createTemplate(std::string name) {
  return makeObject(std::move(name), GameObject::Residence::Template);
}

GameObject& Engine::createObject(std::string name, Transform* parent) {
  GameObject& object = makeObject(std::move(name), GameObject::Residence::Scene);
  object.transform_.parent_ = parent;
  if (parent) {
    parent->children_.push_back(&object.transform_);
  } else {
    roots_.push_back(&object.transform_);
  }
  treeChanged();
  // The new object has no components yet, so it can count as active without running hooks;
  // attachComponent runs them as components arrive.
  object.activeInHierarchy_ = !parent || parent->gameObject().activeInHierarchy();
  return object;
}

// On an active scene object awake and onEnable run at once. On a hidden one they wait for
// activateTree. Template and staged objects only store the mask, and adopt registers the frame
// hooks when a staged tree joins the scene.
void Engine::attachComponent(GameObject& object, Component& component, unsigned hookMask) {
  auto* behaviour = Component::as<Behaviour>(&component);
  if (!behaviour) return;
  behaviour->hookMask_ = hookMask;
  if (object.residence_ != GameObject::Residence::Scene) return;
  registerFrameHooks(*behaviour);
  if (object.activeInHierarchy_) {
    behaviour->awoken_ = true;
    behaviour->awake();
    // awake may have hidden the object; onEnable then waits until it is shown again.
    if (behaviour->attached() && object.activeInHierarchy_) enableBehaviour(*behaviour);
  }
}

// Links the staged copy as the last child of the parent without running a hook. The caller must
// pass it to adopt to make it part of the scene.
GameObject& Engine::copyUnder(const GameObject& original, Transform* parent) {
  GameObject& copy = ObjectCopier(*this, *registry_).copy(original, GameObject::Residence::Staging);
  if (parent) {
    copy.transform_.parent_ = parent;
    parent->children_.push_back(&copy.transform_);
    treeChanged();
  }
  return copy;
}

GameObject& Engine::instantiate(const GameObject& original, Transform* parent) {
  GameObject& copy = copyUnder(original, parent);
  GameObject* root = &copy;
  adopt({&root, 1});
  return copy;
}

GameObject& Engine::instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
  GameObject& copy = copyUnder(original, parent);
  // Placed before adopt, so awake and onEnable already see the final position and rotation.
  copy.transform_.setPosition(position);
  copy.transform_.setRotation(rotation);
  GameObject* root = &copy;
  adopt({&root, 1});
  return copy;
}

// Brings staged trees into the scene in two passes: first they are marked and registered, then
// activated one by one. When hooks of the first tree run, the other trees are therefore already
// scene objects. The inner block ends its walk before that, since activation starts walks of its
// own.
void Engine::adopt(std::span<GameObject* const> roots) {
  {
    WalkScope walk(*this);
    std::vector<GameObject*>& all = walk.buffers.nodes;
    for (GameObject* root : roots) {
      all.clear();
      collectSubtree(*root, all, false);
      for (GameObject* object : all) {
        object->residence_ = GameObject::Residence::Scene;
        // Starts as inactive so that hierarchyChanged sees a change and runs the awake and enable
        // hooks.
        object->activeInHierarchy_ = false;
        for (const auto& component : object->components_) {
          if (auto* behaviour = Component::as<Behaviour>(component.get())) registerFrameHooks(*behaviour);
        }
      }
      // A copy made under a parent was already linked by copyUnder and must not be listed as a
      // root too.
      if (!root->transform_.parent_) roots_.push_back(&root->transform_);
    }
  }
  treeChanged();
  for (GameObject* root : roots) hierarchyChanged(*root);
}

// Frees a tree without calling onDisable or onDestroy. Parents come before children in the
// collected list, so going backwards frees the leaves first.
void Engine::discard(GameObject& root) {
  std::vector<GameObject*> all;
  collectSubtree(root, all, false);
  for (auto it = all.rbegin(); it != all.rend(); ++it) freeObject(**it);
}

void Engine::addTemplate(const std::string& name, GameObject& root) { templates_.emplace_back(name, &root); }

const GameObject* Engine::findTemplate(std::string_view name) const {
  // With duplicate names the template added first is returned.
  for (const auto& [templateName, root] : templates_) {
    if (templateName == name) return root;
  }
  return nullptr;
}

template <class T>
void Engine::destroyLater(T& target, double delay) {
  // The call keeps a handle, not a reference, so a target that is gone when the delay ends is
  // skipped.
  routines_.schedule(
      nullptr, delay,
      [this, handle = Handle<T>(&target)] {
        if (handle) destroy(*handle);
      },
      0.0);
}

// The object stays alive until processDestroyQueue runs, normally at the end of the tick, so code
// later in the frame can still use it. A delay of zero or less queues it now, and a second request
// is ignored.
void Engine::destroy(GameObject& object, double delay) {
  if (delay > 0.0) {
    destroyLater(object, delay);
    return;
  }
  if (object.residence_ == GameObject::Residence::Template) {
    logError(fmt::format("template \"{}\" cannot be destroyed; destroy its copies instead", object.name()));
    return;
  }
  if (object.destroyQueued_) return;
  object.destroyQueued_ = true;
  destroyQueue_.push_back(Handle<Object>(&object));
}

void Engine::destroy(Component& component, double delay) {
  if (delay > 0.0) {
    destroyLater(component, delay);
    return;
  }
  // The same component may be queued twice. Once the first entry has freed it, the second handle
  // is null and is passed over.
  destroyQueue_.push_back(Handle<Object>(&component));
}

void Engine::retire(GameObject& copy, double delay) {
  if (delay > 0.0) {
    routines_.schedule(
        nullptr, delay,
        [this, handle = Handle<GameObject>(&copy)] {
          if (handle) retire(*handle);
        },
        0.0);
    return;
  }
  // Only copies marked as kept are hidden for later reuse; others are destroyed, so the caller
  // need not know which kind it holds.
  if (copy.kept_) {
    retireQueue_.push_back(Handle<GameObject>(&copy));
  } else {
    destroy(copy);
  }
}

void Engine::processRetireQueue() {
  // Hooks run below may retire more copies. Those go into the emptied queue and wait for the next
  // tick, while this batch stays unchanged.
  retireBatch_.swap(retireQueue_);
  for (const Handle<GameObject>& handle : retireBatch_) {
    GameObject* copy = handle.get();
    // A copy queued twice is handled once, because the first pass sets retired_. One already due
    // for destruction is left to that queue.
    if (!copy || copy->retired_ || copy->destroyQueued_ || copy->residence_ != GameObject::Residence::Scene) continue;
    copy->retired_ = true;
    // Hidden without telling the active listeners: to what the game shows, the copy is gone.
    copy->activeSelf_ = false;
    hierarchyChanged(*copy);
    // deactivateTree reaches only nodes that were active and leaves scheduled calls alone. This
    // walk also covers hidden children and cancels scheduled calls, which could otherwise fire on
    // a copy already retired or back in use.
    WalkScope walk(*this);
    collectSubtree(*copy, walk.buffers.nodes, false);
    for (GameObject* node : walk.buffers.nodes) addBehaviours(*node, walk.buffers.behaviours);
    for (const Handle<Behaviour>& b : walk.buffers.behaviours) {
      if (!b) continue;
      routines_.stopAll(*b);
      routines_.cancelScheduled(*b);
    }
  }
  retireBatch_.clear();
}

bool Engine::reuse(GameObject& copy, const GameObject& original, Transform* parent) {
  return reuse(copy, original, parent, nullptr);
}

bool Engine::reuse(GameObject& copy, const GameObject& original, Vector3 position, Quaternion rotation) {
  const std::pair<Vector3, Quaternion> placement{position, rotation};
  return reuse(copy, original, nullptr, &placement);
}

// Resets a retired copy from the original, moves and places it, makes its hooks ready to run again
// and then shows it. On false the copy is still hidden and the caller must get a copy elsewhere.
bool Engine::reuse(GameObject& copy, const GameObject& original, Transform* parent,
                   const std::pair<Vector3, Quaternion>* placement) {
  // A parent inside the copy's own tree would make a cycle.
  if (!copy.retired_ || copy.destroyQueued_ || (parent && parent->isChildOf(copy.transform_))) return false;
  if (!ObjectCopier(*this, *registry_).refresh(original, copy)) return false;
  copy.retired_ = false;
  // Last among its new siblings (or the scene roots), where a new copy joins.
  if (copy.transform_.parent_ != parent) {
    copy.transform_.setParent(parent, false);
  } else if (parent) {
    auto& siblings = parent->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), &copy.transform_));
    siblings.push_back(&copy.transform_);
    treeChanged();
  } else {
    removeRoot(copy);
    addRoot(copy);
  }
  if (placement) {
    // Set before the copy is shown, so its hooks see the new placement, as with instantiate.
    copy.transform_.setPosition(placement->first);
    copy.transform_.setRotation(placement->second);
  }
  {
    WalkScope walk(*this);
    collectSubtree(copy, walk.buffers.nodes, false);
    for (GameObject* node : walk.buffers.nodes) addBehaviours(*node, walk.buffers.behaviours);
    for (const Handle<Behaviour>& handle : walk.buffers.behaviours) {
      Behaviour* b = handle.get();
      if (!b) continue;
      // With these flags cleared, awake, onEnable and start run again as they would on a new copy.
      b->awoken_ = b->started_ = b->startQueued_ = false;
      // Leaving and joining again moves the behaviour to the end of the frame lists, behind those
      // already there, where a new copy's would be.
      unregisterFrameHooks(*b);
      registerFrameHooks(*b);
    }
  }
  // Shown as a new copy is: without telling the active listeners.
  copy.activeSelf_ = true;
  hierarchyChanged(copy);
  return true;
}

void Engine::markSurviveSceneLoads(GameObject& object) {
  // Marks the root, because loadStaged looks at the flag on roots only. The whole tree therefore
  // survives, not just the given object.
  object.transform_.root().gameObject().surviveSceneLoads_ = true;
}

// Hidden matches are passed over: if the first of two objects with the same name is inactive, the
// second is returned.
GameObject* Engine::find(std::string_view nameOrPath) const {
  for (GameObject* object : lookup_.byNameOrPath(roots_, nameOrPath)) {
    if (object->activeInHierarchy()) return object;
  }
  return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
  return findActiveWithTag(tag, [](const GameObject&) { return true; });
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> tagged;
  findAllWithTag(tag, tagged);
  return tagged;
}

void Engine::findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
  // Earlier contents are dropped, so a caller can pass the same vector again and save allocations.
  out.clear();
  for (GameObject* object : lookup_.byTag(roots_, tag)) {
    if (object->activeInHierarchy_) out.push_back(object);
  }
}

// Lists a parent before its children, depth first. Callers rely on this order, and those that free
// objects go through it backwards. With activeOnly a hidden node ends the descent, so nothing
// below it is listed.
void Engine::collectSubtree(GameObject& root, std::vector<GameObject*>& out, bool activeOnly) const {
  if (activeOnly && !root.activeInHierarchy_) return;
  out.push_back(&root);
  for (Transform* child : root.transform_.children_) collectSubtree(child->gameObject(), out, activeOnly);
}

void Engine::addRoot(GameObject& object) {
  // Templates and staged objects stay out of roots_; adopt lists a staged root when it joins the
  // scene.
  if (object.residence_ == GameObject::Residence::Scene) roots_.push_back(&object.transform_);
  treeChanged();
}

void Engine::removeRoot(GameObject& object) {
  auto found = std::find(roots_.begin(), roots_.end(), &object.transform_);
  if (found != roots_.end()) roots_.erase(found);
  treeChanged();
}

void Engine::moveRoot(GameObject& object, int index) {
  removeRoot(object);
  // The size is taken after the removal, so it is also the last valid place. With three roots,
  // index 9 is clamped to 2 and the object goes last.
  std::size_t at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(roots_.size())));
  roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(at), &object.transform_);
}

// Compares the object's own flag and its parent's state with the stored activeInHierarchy_ and
// acts only on a difference, so calling it when nothing changed does nothing.
void Engine::hierarchyChanged(GameObject& object) {
  if (object.residence_ != GameObject::Residence::Scene) return;
  Transform* parent = object.transform_.parent_;
  bool shouldBeActive = object.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (shouldBeActive && !object.activeInHierarchy_) activateTree(object);
  if (!shouldBeActive && object.activeInHierarchy_) deactivateTree(object);
}

// --- Activity --------------------------------------------------------------------------------

void Engine::updateLive(Behaviour& behaviour) { behaviour.live_ = behaviour.started_ && behaviour.enableCalled_; }

void Engine::setActive(GameObject& object, bool active) {
  if (object.activeSelf_ == active) return;
  object.activeSelf_ = active;
  if (object.residence_ == GameObject::Residence::Scene) {
    // Listeners hear of the change before the hooks run, and also when a hidden parent means that
    // nothing becomes visible.
    for (auto& listener : activeListeners_) listener(object, active);
  }
  hierarchyChanged(object);
}

void Engine::setTimeScale(float scale) {
  // A negative scale becomes 0, which holds scaled time still: no new fixed steps fall due, while
  // update and the other frame hooks keep running.
  scale = scale < 0.0f ? 0.0f : scale;
  if (scale == time_.timeScale) return;
  time_.timeScale = scale;
  for (auto& listener : timeScaleListeners_) listener(scale);
}

void Engine::setEnabled(Behaviour& behaviour, bool enabled) {
  if (behaviour.enabled_ == enabled) return;
  behaviour.enabled_ = enabled;
  GameObject& object = behaviour.gameObject();
  // On a hidden object only the flag changes; enableBehaviour reads it when activateTree shows the
  // object.
  if (object.residence_ != GameObject::Residence::Scene || !object.activeInHierarchy_) return;
  if (enabled) {
    enableBehaviour(behaviour);
  } else {
    disableBehaviour(behaviour);
  }
}

void Engine::enableBehaviour(Behaviour& behaviour) {
  if (!behaviour.enabled_ || behaviour.enableCalled_) return;
  // Set before the hook, so enabling again from inside onEnable returns early. The flag also pairs
  // each onEnable with one onDisable.
  behaviour.enableCalled_ = true;
  behaviour.onEnable();
  // start is queued only until it has run once. Until then live_ stays false and the frame walks
  // pass the behaviour over; a later enable makes it live again at once.
  if (!behaviour.started_ && !behaviour.startQueued_) {
    behaviour.startQueued_ = true;
    pendingStarts_.push_back(Handle<Behaviour>(&behaviour));
  }
  updateLive(behaviour);
}

void Engine::disableBehaviour(Behaviour& behaviour) {
  if (!behaviour.enableCalled_) return;
  // Cleared before the hook, so a nested disable does nothing and the frame walks already skip
  // this behaviour.
  behaviour.enableCalled_ = false;
  updateLive(behaviour);
  behaviour.onDisable();
}

// Lends one set of buffers per nesting level. If awake, called from activateTree at depth 0,
// instantiates another object, that walk uses set 1 and leaves the outer lists intact. References
// to the outer sets must stay valid when emplace_back adds another. The vectors are cleared rather
// than released, so their capacity is used again.
Engine::WalkScope::WalkScope(Engine& engine)
    : buffers(engine.walkDepth_ < engine.walkBuffers_.size() ? engine.walkBuffers_[engine.walkDepth_]
                                                             : engine.walkBuffers_.emplace_back()),
      engine_(engine) {
  ++engine_.walkDepth_;
  buffers.nodes.clear();
  buffers.objects.clear();
  buffers.behaviours.clear();
}

void Engine::activateTree(GameObject& root) {
  // Hierarchy order (depth first) for the hooks, as in the scene file.
  WalkScope walk(*this);
  std::vector<GameObject*>& nodes = walk.buffers.nodes;
  auto collect = [&](auto& self, GameObject& object) -> void {
    nodes.push_back(&object);
    for (Transform* child : object.transform_.children_) {
      // A child hidden by its own flag stays inactive, and so does the tree below it.
      if (child->gameObject().activeSelf_) self(self, child->gameObject());
    }
  };
  collect(collect, root);
  // The whole tree is marked before the first hook, so an awake sees its children as active too.
  for (GameObject* object : nodes) object->activeInHierarchy_ = true;

  std::vector<Handle<GameObject>>& handles = walk.buffers.objects;
  // From here on hooks may free objects, which would leave the plain pointers in nodes dangling.
  handles.assign(nodes.begin(), nodes.end());
  std::vector<Handle<Behaviour>>& behaviours = walk.buffers.behaviours;
  for (const Handle<GameObject>& handle : handles) {
    GameObject* object = handle.get();
    if (!object || !object->activeInHierarchy_) continue;  // an earlier hook destroyed or hid it
    behaviours.clear();
    addBehaviours(*object, behaviours);
    for (const Handle<Behaviour>& b : behaviours) {
      // A hook that hides the object stops the remaining behaviours on it from being woken or
      // enabled.
      if (!b || !object->activeInHierarchy_) continue;
      // awake and onEnable run as a pair for one behaviour before the next is looked at, so
      // onEnable must not count on a later behaviour being awake.
      if (!b->awoken_) {
        b->awoken_ = true;
        b->awake();
      }
      if (b && object->activeInHierarchy_) enableBehaviour(*b);
    }
  }
}

void Engine::deactivateTree(GameObject& root) {
  WalkScope walk(*this);
  std::vector<GameObject*>& nodes = walk.buffers.nodes;
  // Nodes already hidden are left out, since their behaviours had onDisable when they were hidden.
  collectSubtree(root, nodes, true);
  for (GameObject* object : nodes) object->activeInHierarchy_ = false;
  // Behaviours are gathered as handles before the first onDisable, because that hook may destroy
  // others in the list.
  for (GameObject* object : nodes) addBehaviours(*object, walk.buffers.behaviours);
  for (const Handle<Behaviour>& b : walk.buffers.behaviours) {
    if (!b) continue;
    routines_.stopAll(*b);
    if (b) disableBehaviour(*b);
  }
}

// --- Frame -----------------------------------------------------------------------------------

void Engine::registerFrameHooks(Behaviour& behaviour) {
  // Bit n of the mask stands for frame list n, so a mask of 5 joins lists 0 and 2, walked for
  // update and fixedUpdate. Slots are stored as index plus one, which leaves 0 to mean not
  // registered; a list already joined is skipped.
  for (int hook = 0; hook < kPerFrameHookCount; ++hook) {
    if (!(behaviour.hookMask_ & (1u << hook)) || behaviour.frameSlots_[hook] != 0) continue;
    FrameList& list = frameLists_[hook];
    list.entries.push_back(&behaviour);
    behaviour.frameSlots_[hook] = static_cast<std::uint32_t>(list.entries.size());
  }
}

void Engine::unregisterFrameHooks(Behaviour& behaviour) {
  for (int hook = 0; hook < kPerFrameHookCount; ++hook) {
    std::uint32_t slot = behaviour.frameSlots_[hook];
    if (slot == 0) continue;
    // The entry is nulled rather than erased, so a walk in progress keeps its indices. compact
    // closes the gap later.
    frameLists_[hook].entries[slot - 1] = nullptr;
    frameLists_[hook].dirty = true;
    behaviour.frameSlots_[hook] = 0;
  }
}

void Engine::compact(FrameList& list, int hook) {
  if (!list.dirty) return;
  // Moves the remaining entries down in their old order and rewrites their slots: from A, null, C
  // the entry C goes from slot 3 to slot 2. It must not run during a walk of the same list.
  std::size_t kept = 0;
  for (Behaviour* b : list.entries) {
    if (!b) continue;
    list.entries[kept++] = b;
    b->frameSlots_[hook] = static_cast<std::uint32_t>(kept);
  }
  list.entries.resize(kept);
  list.dirty = false;
}

template <class Fn>
void Engine::walk(FrameList& list, Fn&& call) {
  // Behaviours added during the walk wait for the next frame; removed ones leave a null behind.
  for (std::size_t i = 0, n = list.entries.size(); i < n; ++i) {
    // Indexed rather than iterated, because a hook that adds a behaviour can reallocate the
    // entries.
    Behaviour* b = list.entries[i];
    // Read just before the call, so a behaviour disabled earlier in the same walk is skipped.
    if (b && b->live_) call(*b);
  }
}

void Engine::runPendingStarts() {
  // Behaviours enabled by a start hook land in the emptied queue and start on the next tick.
  startBatch_.swap(pendingStarts_);
  for (const Handle<Behaviour>& handle : startBatch_) {
    Behaviour* b = handle.get();
    if (!b) continue;
    // Cleared even if the start is skipped below, so the next enable queues it again.
    b->startQueued_ = false;
    if (b->started_ || !b->enableCalled_) continue;  // disabled again before its first frame
    // Marked as started and live before the hook, so fixed steps and updates reach it in this same
    // tick.
    b->started_ = true;
    updateLive(*b);
    b->start();
  }
  startBatch_.clear();
}

// Advances the game by one frame. The order of the steps is what hooks rely on: starts before
// fixed steps, fixed steps before updates, late updates after routines, and removal of objects
// only after the other hooks.
void Engine::tick(double realDelta) {
  // 1. Clocks.
  double unscaled = std::min(realDelta, static_cast<double>(time_.maximumDeltaTime));
  // The cap limits how far one slow frame moves the game: with a maximum of 0.1, a stall of 2
  // seconds at scale 0.5 advances scaled time by 0.05.
  double scaled = unscaled * time_.timeScale;
  time_.unscaledDeltaTime = static_cast<float>(unscaled);
  time_.deltaTime = static_cast<float>(scaled);
  time_.time += scaled;
  // Adds the uncapped delta, so this clock keeps up with real time through a long frame.
  time_.unscaledTime += realDelta;
  ++time_.frameCount;
  // The first frame has nothing to smooth and takes its own delta. Later ones move a fifth of the
  // way to the new value: from 0.02 towards 0.03 gives 0.022.
  time_.smoothDeltaTime = time_.frameCount == 1
                              ? time_.deltaTime
                              : time_.smoothDeltaTime + 0.2f * (time_.deltaTime - time_.smoothDeltaTime);

  // 2. Pending starts.
  runPendingStarts();

  // 3. Fixed steps.
  fixedAccumulator_ += scaled;
  const double step = time_.fixedDeltaTime;
  // A step of zero would never use up the accumulator and the loop would not end.
  if (step > 0.0) {
    // What is left over carries into the next frame: with a step of 0.02 and 0.05 accumulated, two
    // steps run and 0.01 remains. The epsilon lets a step run that rounding has left just short of
    // due.
    while (fixedAccumulator_ + TimerWheel<int>::kEpsilon >= step) {
      fixedAccumulator_ -= step;
      time_.fixedTime += step;
      // During fixed steps deltaTime is the step length, so code shared with update works in both.
      // The frame's own value is put back after the loop.
      time_.deltaTime = time_.fixedDeltaTime;
      walk(frameLists_[2], [](Behaviour& b) { b.fixedUpdate(); });
      for (auto& physics : physicsSteps_) physics(time_.fixedDeltaTime);
      routines_.resumeAfterFixedStep();
    }
    time_.deltaTime = static_cast<float>(scaled);
  }

  // 4. Input.
  for (auto& sample : inputSamplers_) sample();

  // 5. Updates.
  walk(frameLists_[0], [](Behaviour& b) { b.update(); });

  // 6. Routines and scheduled calls.
  routines_.resumeFramePhase();

  // 7. Late updates and the animator IK pass.
  walk(frameLists_[1], [](Behaviour& b) { b.lateUpdate(); });
  walk(frameLists_[3], [](Behaviour& b) { b.onAnimatorIK(0); });

  // 8. Render hook and audio output, then the immediate UI pass.
  for (auto& render : renderHooks_) render();
  audio_->update();
  gui_->beginPass();
  walk(frameLists_[4], [](Behaviour& b) { b.onGUI(); });

  // 9. End-of-frame waits.
  routines_.resumeEndOfFrame();

  // 10. Retire and destroy queues.
  processRetireQueue();
  // Runs after retiring, so objects destroyed by the disable hooks of retired copies go in this
  // same tick.
  processDestroyQueue();

  // 11. Scene load.
  if (pendingScene_) applySceneLoad();
}

// --- Destruction -----------------------------------------------------------------------------

void Engine::processDestroyQueue() {
  // Repeats until nothing is queued, because destroy hooks may queue more objects. The swap keeps
  // the batch unchanged while it is read.
  while (!destroyQueue_.empty()) {
    destroyBatch_.swap(destroyQueue_);
    for (const Handle<Object>& handle : destroyBatch_) {
      Object* object = handle.get();
      if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        destroyNow(*gameObject);
      } else if (auto* component = dynamic_cast<Component*>(object)) {
        destroyNow(*component);
      }
    }
    destroyBatch_.clear();
  }
  // Slots may move here because none of the frame lists is being walked at this point.
  for (int hook = 0; hook < kPerFrameHookCount; ++hook) compact(frameLists_[hook], hook);
}

// Works in stages over the whole tree: disable hooks, then destroy hooks, then freeing. An
// onDestroy can therefore still reach other objects of the tree that no hook has freed.
void Engine::destroyNow(GameObject& object) {
  WalkScope walk(*this);
  std::vector<GameObject*>& nodes = walk.buffers.nodes;
  collectSubtree(object, nodes, false);
  std::vector<Handle<GameObject>>& handles = walk.buffers.objects;
  handles.assign(nodes.begin(), nodes.end());
  // Makes destroy() calls on these nodes from the hooks below do nothing.
  for (GameObject* node : nodes) node->destroyQueued_ = true;
  std::vector<Handle<Behaviour>>& behaviours = walk.buffers.behaviours;
  for (GameObject* node : nodes) addBehaviours(*node, behaviours);
  for (const Handle<Behaviour>& b : behaviours) {
    if (!b) continue;
    routines_.stopAll(*b);
    if (b) disableBehaviour(*b);
  }
  for (const Handle<Behaviour>& b : behaviours) {
    // A behaviour that was never awake gets no onDestroy. The flag is set before the call, so a
    // nested destruction cannot run the hook twice.
    if (b && b->awoken_ && !b->destroyQueued_) {
      b->destroyQueued_ = true;
      b->onDestroy();
    }
  }
  // Backwards through the parent-first list, so leaves are freed first; a node that a hook already
  // freed reads null.
  for (auto it = handles.rbegin(); it != handles.rend(); ++it) {
    if (GameObject* node = it->get()) freeObject(*node);
  }
}

void Engine::destroyNow(Component& component) {
  GameObject& owner = component.gameObject();
  if (auto* b = Component::as<Behaviour>(&component)) {
    // The hooks below may free the component, so the handle is tested before b is used again.
    Handle<Behaviour> handle(b);
    routines_.stopAll(*b);
    disableBehaviour(*b);
    if (handle && b->awoken_ && !b->destroyQueued_) {
      b->destroyQueued_ = true;
      b->onDestroy();
    }
    if (!handle) return;
    // Must come before the component is freed, or the frame lists would keep a dangling pointer.
    unregisterFrameHooks(*b);
  }
  auto& components = owner.components_;
  auto found = std::find_if(components.begin(), components.end(), [&](const auto& c) { return c.get() == &component; });
  if (found != components.end()) components.erase(found);
}

void Engine::freeObject(GameObject& object) {
  for (const auto& component : object.components_) {
    if (auto* b = Component::as<Behaviour>(component.get())) {
      routines_.stopAll(*b);
      unregisterFrameHooks(*b);
    }
  }
  // Trees are freed leaves first, so an object leaves its parent's list before the parent goes.
  if (Transform* parent = object.transform_.parent_) {
    auto& siblings = parent->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), &object.transform_));
  } else {
    removeRoot(object);
  }
  for (Transform* child : object.transform_.children_) child->parent_ = nullptr;
  treeChanged();
  std::size_t index = object.storeIndex_;
  // The last object fills the gap and takes over the index: freeing index 1 of four moves the
  // object at 3 to 1. The freed object is held until the list is in order again, so its destructor
  // runs against a consistent store.
  std::unique_ptr<GameObject> owned = std::move(objects_[index]);
  if (index + 1 != objects_.size()) {
    objects_[index] = std::move(objects_.back());
    objects_[index]->storeIndex_ = index;
  }
  objects_.pop_back();
  owned.reset();
}

// --- Scenes ----------------------------------------------------------------------------------

const BuildEntry& Engine::buildEntry(int index) const {
  const BuildEntry* entry = buildList_.byIndex(index);
  if (!entry) throw SceneError(fmt::format("no scene with build index {} in the build list", index));
  return *entry;
}

const BuildEntry& Engine::buildEntry(std::string_view name) const {
  const BuildEntry* entry = buildList_.byName(name);
  if (!entry) throw SceneError(fmt::format("no scene named \"{}\" in the build list", name));
  return *entry;
}

// Only notes the request; tick applies it at its end. The last valid request in a frame wins, and
// an unknown index is logged and leaves an earlier request in place.
void Engine::loadScene(int buildIndex) {
  if (const BuildEntry* entry = buildList_.byIndex(buildIndex)) {
    pendingScene_ = entry;
  } else {
    lastSceneError_ = fmt::format("no scene with build index {} in the build list", buildIndex);
    logError(*lastSceneError_);
  }
}

void Engine::loadScene(std::string_view name) {
  if (const BuildEntry* entry = buildList_.byName(name)) {
    pendingScene_ = entry;
  } else {
    lastSceneError_ = fmt::format("no scene named \"{}\" in the build list", name);
    logError(*lastSceneError_);
  }
}

// Replaces the scene before returning and lets a SceneError reach the caller. References to
// objects of the old scene are invalid afterwards, unless their root survives scene loads.
void Engine::loadSceneNow(int buildIndex) {
  const BuildEntry& entry = buildEntry(buildIndex);
  loadStaged(entry.file, {entry.index, entry.name});
}

void Engine::loadSceneNow(std::string_view name) {
  const BuildEntry& entry = buildEntry(name);
  loadStaged(entry.file, {entry.index, entry.name});
}

void Engine::loadSceneFile(const std::filesystem::path& file, SceneInfo info) { loadStaged(file, std::move(info)); }

void Engine::applySceneLoad() {
  const BuildEntry* entry = *pendingScene_;
  // Cleared before loading, so a scene requested by a hook during this load is kept for the next
  // tick.
  pendingScene_.reset();
  try {
    loadStaged(entry->file, {entry->index, entry->name});
  } catch (const SceneError& error) {
    lastSceneError_ = fmt::format("scene \"{}\" was not loaded:\n{}", entry->name, error.what());
    logError(*lastSceneError_);
  }
}

void Engine::loadStaged(const std::filesystem::path& file, SceneInfo info) {
  // The whole file is read and checked before the running scene is touched: a scene with errors
  // does not start and the old one stays.
  std::vector<GameObject*> staged = loader_->load(file);
  // Copied because destroyNow changes roots_. The staged objects are not in the list yet and are
  // not touched.
  std::vector<Transform*> roots = roots_;
  for (Transform* root : roots) {
    if (!root->gameObject().surviveSceneLoads_) destroyNow(root->gameObject());
  }
  // Finishes what the old scene's hooks queued before the new scene takes its place.
  processDestroyQueue();
  activeScene_ = std::move(info);
  // Told before adopt, so it acts ahead of the new scene's first awake.
  registry_->sceneStarting(*this, activeScene_);
  adopt(staged);
  checkMeshPoints(staged);
  // Listeners run after awake and onEnable of the new objects, but before their start hooks, which
  // wait for the next tick.
  for (auto& listener : sceneLoaded_) listener(activeScene_);
}

// Gathers the points that are off the mesh into one message, a line for each, so a scene with
// several can be corrected in one go.
void Engine::checkMeshPoints(const std::vector<GameObject*>& roots) {
  std::vector<const MeshPoint*> points;
  for (GameObject* root : roots) {
    for (const MeshPoint* point : root->getComponentsInChildren<MeshPoint>()) points.push_back(point);
  }
  if (points.empty()) return;  // a scene nobody starts from builds no mesh
  NavMesh& mesh = NavMesh::of(*this);
  std::string problems;
  for (const MeshPoint* point : points) {
    Vector3 at = point->transform().position();
    if (mesh.onMesh(at, point->tolerance)) continue;
    problems += fmt::format("{}object \"{}\" at ({:.2f}, {:.2f}, {:.2f}) is a start point off the navigation mesh",
                            problems.empty() ? "" : "\n", point->gameObject().path(), at.x, at.y, at.z);
  }
  if (!problems.empty()) throw SceneError(fmt::format("scene \"{}\": {}", activeScene_.name, problems));
}

// --- Application -----------------------------------------------------------------------------

void Engine::addBehaviours(const GameObject& object, std::vector<Handle<Behaviour>>& out) {
  for (const auto& component : object.components_) {
    if (auto* b = Component::as<Behaviour>(component.get())) out.emplace_back(b);
  }
}

std::vector<Handle<Behaviour>> Engine::sceneBehaviours() const {
  std::vector<GameObject*> nodes;
  // Only active trees are gathered. The result is a list of handles, so the application hooks may
  // destroy objects while it is being read.
  for (Transform* root : roots_) collectSubtree(root->gameObject(), nodes, true);
  std::vector<Handle<Behaviour>> behaviours;
  for (GameObject* node : nodes) addBehaviours(*node, behaviours);
  return behaviours;
}

void Engine::quit() {
  if (quitRequested_) return;
  // Set before the hooks, so a quit called from onApplicationQuit returns at once and the hooks
  // run only once.
  quitRequested_ = true;
  for (const Handle<Behaviour>& b : sceneBehaviours()) {
    if (b && b->isActiveAndEnabled()) b->onApplicationQuit();
  }
}

void Engine::setApplicationPaused(bool paused) {
  for (const Handle<Behaviour>& b : sceneBehaviours()) {
    // Tested again at the call, because an earlier hook may have hidden or disabled this one. No
    // pause state is kept here, so two calls with the same value notify twice.
    if (b && b->isActiveAndEnabled()) b->onApplicationPause(paused);
  }
}

}  // namespace iw
