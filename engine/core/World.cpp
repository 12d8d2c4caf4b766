/*
 * Runs the life of nodes and components: creating, waking, starting, updating and destroying them,
 * and passing on application events and delayed calls. frame() drives the steps in a fixed order,
 * from scene work through starts, fixed steps, updates and late updates to cleanup. Attached
 * components wait in added_ until mergeAdded sorts them into the dispatch lists. Destroy requests
 * wait in queues until cleanup, which frees memory only after the lists have dropped their
 * pointers. Handlers may call back into the World, so state flags are set before a handler runs
 * and read again after it.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/PlatformLog.h"

namespace engine {

namespace {
// The same order serves waking, starting, updating and disabling. runsBefore must be a strict weak
// ordering, as std::sort requires.
void sortByFrameOrder(std::vector<Component*>& list) { std::sort(list.begin(), list.end(), runsBefore); }

template <class Vec, class Pred>
void eraseIf(Vec& v, Pred pred) {
  v.erase(std::remove_if(v.begin(), v.end(), pred), v.end());
}
}  // namespace

World::World(WorldOptions options) : options_(options), random_(options.seed), scenes_(*this) {
  trace_.setClock(&time_);
  // Reserved up front so that the lists do not reallocate during play until they outgrow these
  // sizes.
  for (auto* list : {&updateList_, &fixedList_, &lateList_, &allList_, &added_, &pendingStarts_, &startBatch_})
    list->reserve(1024);
  delayed_.reserve(256);
}

// Unloads the scenes from last to first by the normal path, so disable and destroy handlers run
// while the World's members still exist. That only moves the nodes to graveyard_; the clears below
// free them.
World::~World() {
  while (scenes_.sceneCount() > 0) scenes_.unloadScene(scenes_.sceneAt(scenes_.sceneCount() - 1));
  graveyard_.clear();
  componentGraveyard_.clear();
}

// ---- nodes ---------------------------------------------------------------------------------

Node& World::createNode(std::string name, Node* parent, Scene* scene) {
  // A parent decides the scene, even against the `scene` argument; without either, the active
  // scene is used. With no scene open at all, one named "Untitled" is created.
  Scene* target = parent ? parent->scene_ : (scene ? scene : scenes_.activeScene());
  if (!target) target = &scenes_.createScene("Untitled");
  auto owned = std::unique_ptr<Node>(new Node());
  Node& node = *owned;
  node.name_ = std::move(name);
  node.world_ = this;
  node.scene_ = target;
  node.registry_ = &registry_;
  node.id_ = registry_.add(&node);
  target->nodes_.push_back(std::move(owned));
  if (parent) {
    parent->children_.push_back(&node);
    node.parent_ = parent;
  } else {
    target->roots_.push_back(&node);
  }
  // Roots of a scene that is unloaded or being built start inactive, and children take over their
  // parent's state. Components attached to them therefore stay asleep until activateScene wakes
  // the whole scene in frame order.
  bool parentActive = parent ? parent->activeInHierarchy_ : (target->loaded_ && building_ != target);
  node.activeInHierarchy_ = parentActive && node.activeSelf_;
  return node;
}

void World::moveToScene(Node& node, Scene& scene) {
  Scene* from = node.scene_;
  std::vector<Node*> subtree;
  // The subtree is listed first, then each node's ownership and scene_ are moved. The roots_
  // lists, parent links and active flags are left as they were.
  node.forEachInSubtree([&](Node* n) { subtree.push_back(n); });
  for (Node* n : subtree) {
    auto it = std::find_if(from->nodes_.begin(), from->nodes_.end(), [&](auto& p) { return p.get() == n; });
    if (it == from->nodes_.end()) continue;
    scene.nodes_.push_back(std::move(*it));
    from->nodes_.erase(it);
    n->scene_ = &scene;
  }
}

void World::destroy(Node& node) {
  if (node.destroyed_) return;
  // Queued once however often it is asked for. The node keeps working until cleanup, where
  // destroyNow runs its handlers.
  if (std::find(nodesToDestroy_.begin(), nodesToDestroy_.end(), &node) == nodesToDestroy_.end())
    nodesToDestroy_.push_back(&node);
}

void World::destroy(Component& component) {
  if (component.destroyed_) return;
  if (std::find(componentsToDestroy_.begin(), componentsToDestroy_.end(), &component) == componentsToDestroy_.end())
    componentsToDestroy_.push_back(&component);
}

Node* World::find(std::string_view name) const {
  for (int i = 0; i < scenes_.sceneCount(); ++i) {
    Scene* scene = scenes_.sceneAt(i);
    if (!scene->isLoaded()) continue;
    Node* found = nullptr;
    scene->forEachNode([&](Node* n) {
      if (n->activeInHierarchy() && n->name() == name) found = n;
      // False stops the walk at the first match in depth-first order.
      return found == nullptr;
    });
    if (found) return found;
  }
  return nullptr;
}

// ---- activation ----------------------------------------------------------------------------

std::vector<Component*>& World::scratch() {
  // A stack of reusable lists, one for each nesting level: a handler called while one list is
  // being walked may start another activation, which needs its own. Each use is paired with
  // releaseScratch(), and guarded() catches what handlers throw, so the release is reached.
  if (scratchDepth_ >= static_cast<int>(scratch_.size())) {
    scratch_.emplace_back();
    scratch_.back().reserve(256);
  }
  auto& list = scratch_[static_cast<std::size_t>(scratchDepth_++)];
  list.clear();
  return list;
}

template <class F>
void World::guarded(Component& c, const char* handler, F&& f) {
  try {
    // An exception ends only this handler. Flags set before the call stay set, so an awake() that
    // threw is not run a second time.
    f();
  } catch (const std::exception& e) {
    reportException(c, handler, e.what());
  } catch (...) {
    reportException(c, handler, "unknown exception");
  }
}

void World::reportException(const Component& component, const char* handler, const char* what) {
  std::string text = "Exception in ";
  text.append(component.className()).append(".").append(handler).append(" on node \"");
  text.append(component.node_ ? component.node_->name() : std::string()).append("\": ").append(what);
  PlatformLog::error(text);
}

void World::onAttached(Component& c) {
  added_.push_back(&c);
  listsDirty_ = true;
  Node& node = *c.node_;
  // Waking is put off here: cascadeActive does it when the node becomes active, activateScene when
  // the build ends.
  if (!node.activeInHierarchy_ || (building_ && node.scene_ == building_)) return;
  c.awoken_ = true;
  guarded(c, "awake", [&] { c.awake(); });
  // awake() may have disabled or destroyed the component, switched its node off or already made it
  // live, so all of this is tested afresh.
  if (c.enabled_ && !c.destroyed_ && node.activeInHierarchy_ && !c.live_) makeLive(c);
}

void World::makeLive(Component& c) {
  c.live_ = true;
  // A new revision makes dispatch rebuild its cached lists of live components.
  ++liveRevision_;
  // Set even when the component is already queued: one that was disabled before its start and is
  // now enabled again keeps its old entry, and runStarts reads the queue only when this flag is
  // set.
  if (!c.started_) startsDue_ = true;
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    pendingStarts_.push_back(&c);
  }
  // Enabled while the frame's updates run: the first update comes next frame.
  c.firstUpdateFrame_ = (phase_ == Phase::Update || phase_ == Phase::Late) ? time_.frameCount + 1 : 0;
  // Comes last because onEnable may disable the component again, and makeDead needs the state
  // above to be complete.
  guarded(c, "onEnable", [&] { c.onEnable(); });
}

void World::makeDead(Component& c) {
  c.live_ = false;
  ++liveRevision_;
  guarded(c, "onDisable", [&] { c.onDisable(); });
}

void World::setComponentEnabled(Component& c, bool enabled) {
  if (c.enabled_ == enabled || c.destroyed_) return;
  c.enabled_ = enabled;
  // A component that is asleep or on an inactive node only records the flag; it is read when the
  // node becomes active.
  if (!c.awoken_ || !c.node_->activeInHierarchy_) return;
  if (enabled && !c.live_) makeLive(c);
  if (!enabled && c.live_) makeDead(c);
}

void World::collect(Node& node, std::vector<Component*>& out, bool onlyChanged) {
  // Works from the top down: a child's state depends on its parent's fresh flag, a root's on
  // whether the scene is loaded. Components are only gathered here, so no handler runs while the
  // tree is being walked.
  bool parentActive = node.parent_ ? node.parent_->activeInHierarchy_ : node.scene_->loaded_;
  bool now = parentActive && node.activeSelf_;
  // If this node's state stays the same, nothing below it can change either, so the branch is
  // skipped. Callers that need the entire subtree pass false.
  if (onlyChanged && now == node.activeInHierarchy_) return;
  node.activeInHierarchy_ = now;
  for (auto& c : node.components_)
    if (!c->destroyed_) out.push_back(c.get());
  for (Node* child : node.children_) collect(*child, out, onlyChanged);
}

void World::cascadeActive(Node& root) {
  if (building_ && root.scene_ == building_) {
    // During a build only the active flags are brought up to date. The collected components are
    // dropped, since activateScene gathers and wakes them later.
    auto& ignored = scratch();
    collect(root, ignored, true);
    releaseScratch();
    return;
  }
  auto& list = scratch();
  collect(root, list, true);
  sortByFrameOrder(list);
  for (Component* c : list) {
    if (c->destroyed_) continue;
    // Read anew for each component, because a handler earlier in the list may have switched this
    // node again.
    bool active = c->node_->activeInHierarchy_;
    if (active) {
      if (!c->awoken_) {
        c->awoken_ = true;
        guarded(*c, "awake", [&] { c->awake(); });
      }
      if (c->enabled_ && !c->live_ && c->node_->activeInHierarchy_) makeLive(*c);
    } else if (c->live_) {
      makeDead(*c);
    }
  }
  releaseScratch();
}

void World::activateScene(Scene& scene) {
  // Cleared before any handler runs, so components that an awake() attaches to active nodes of
  // this scene wake at once.
  building_ = nullptr;
  scene.loaded_ = true;
  auto& list = scratch();
  // Visits the whole tree, since loaded_ has just changed what each root's state is derived from.
  // Components on inactive nodes are then removed from the list and wake later through
  // cascadeActive.
  for (Node* root : scene.roots_) collect(*root, list, false);
  eraseIf(list, [](Component* c) { return !c->node_->activeInHierarchy_; });
  sortByFrameOrder(list);
  for (Component* c : list) {
    if (c->destroyed_ || !c->node_->activeInHierarchy_) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      guarded(*c, "awake", [&] { c->awake(); });
    }
    if (c->enabled_ && !c->live_ && c->node_->activeInHierarchy_) makeLive(*c);
  }
  releaseScratch();
}

// Disables (in frame order), then destroys every component of the list; references to them
// read empty from here on, their memory goes at cleanup.
void World::retire(std::vector<Component*>& list) {
  // Two passes: the whole list is disabled before the first onDestroy runs, so no such handler
  // meets a component of the list that has yet to be disabled.
  sortByFrameOrder(list);
  for (Component* c : list)
    if (c->live_) makeDead(*c);
  for (Component* c : list) {
    if (c->destroyed_) continue;
    // Set before the handler, so a nested retire of the same component skips it. The id stays
    // registered until onDestroy has returned.
    c->destroyed_ = true;
    guarded(*c, "onDestroy", [&] { c->onDestroy(); });
    registry_.remove(c->id_);
  }
}

// Runs the disable and destroy handlers of a subtree now; the memory goes at cleanup.
void World::destroyNow(Node& node) {
  if (node.destroyed_) return;
  auto& list = scratch();
  // The handlers run while the subtree is still linked and its nodes are not yet marked destroyed;
  // unlinking follows.
  collect(node, list, false);
  retire(list);
  releaseScratch();
  node.forEachInSubtree([&](Node* n) {
    n->destroyed_ = true;
    n->activeInHierarchy_ = false;
    registry_.remove(n->id_);
  });
  auto& siblings = node.parent_ ? node.parent_->children_ : node.scene_->roots_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), &node), siblings.end());
  Scene& scene = *node.scene_;
  // Moving a node out leaves a null pointer in nodes_, which the eraseIf below removes.
  for (auto& owned : scene.nodes_)
    if (owned && owned->destroyed_) graveyard_.push_back(std::move(owned));
  eraseIf(scene.nodes_, [](const std::unique_ptr<Node>& p) { return !p; });
  listsDirty_ = true;
}

void World::closeScene(Scene& scene) {
  // Cleared first, so collect marks the nodes inactive and find() passes over the scene while the
  // handlers run.
  scene.loaded_ = false;
  auto& list = scratch();
  for (Node* root : scene.roots_) collect(*root, list, false);
  retire(list);
  releaseScratch();
  for (auto& owned : scene.nodes_) {
    owned->destroyed_ = true;
    owned->activeInHierarchy_ = false;
    registry_.remove(owned->id_);
    graveyard_.push_back(std::move(owned));
  }
  scene.nodes_.clear();
  scene.roots_.clear();
  listsDirty_ = true;
}

// ---- the frame -----------------------------------------------------------------------------

void World::dispatch(const std::vector<Component*>& list, LiveView* view, void (Component::*handler)(),
                     const char* name) {
  // The live list is rebuilt only when the revision has moved, so a frame in which nothing was
  // enabled or disabled skips that scan. Fixed steps pass no view and test the full list each
  // time.
  if (view && view->revision != liveRevision_) {
    view->components.clear();
    view->components.reserve(list.size());  // allocates only when the list itself has grown
    for (Component* c : list)
      if (c->live_) view->components.push_back(c);
    view->revision = liveRevision_;
  }
  // In an update or late update, components that come alive during the dispatch wait for the
  // next frame anyway; those that die during it are skipped by the check below.
  const std::vector<Component*>& live = view ? view->components : list;
  const std::int64_t frame = time_.frameCount;
  for (std::size_t i = 0; i < live.size(); ++i) {
    Component* c = live[i];
    // A component enabled after this frame's starts has started_ false and waits for the next
    // frame. One that had started earlier and is enabled again during the updates of frame 40 is
    // held back by firstUpdateFrame_, which is 41.
    if (!c->live_ || !c->started_ || c->firstUpdateFrame_ > frame) continue;
    try {
      (c->*handler)();
    } catch (const std::exception& e) {
      reportException(*c, name, e.what());
    } catch (...) {
      reportException(*c, name, "unknown exception");
    }
  }
}

void World::runStarts() {
  // Components waiting on an inactive node stay queued for many frames; the queue is only
  // read again once something has come alive since the last pass.
  if (!startsDue_ || pendingStarts_.empty()) return;
  // Reset before the starts run, so that a component brought to life by a start() sets it again
  // for the next pass.
  startsDue_ = false;
  // The batch is a separate list because start() may add to pendingStarts_.
  startBatch_.clear();
  for (Component* c : pendingStarts_)
    if (c->live_ && !c->started_ && !c->destroyed_) startBatch_.push_back(c);
  eraseIf(pendingStarts_, [](Component* c) {
    if (c->live_ && !c->started_ && !c->destroyed_) {
      // If an earlier start() disables this component, the loop below skips it; with the flag
      // cleared, makeLive can queue it again.
      c->startQueued_ = false;
      return true;
    }
    return c->destroyed_;
  });
  sortByFrameOrder(startBatch_);
  for (Component* c : startBatch_) {
    if (c->destroyed_ || !c->live_ || c->started_) continue;
    c->started_ = true;
    guarded(*c, "start", [&] { c->start(); });
  }
}

void World::runFixedSteps() {
  // A step of zero or less turns fixed updates off; the loop below would not end with it.
  if (time_.fixedDeltaTime <= 0) return;
  // A small tolerance keeps a frame time that is an exact multiple of the step from
  // losing a step to rounding.
  while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + 1e-5f) {
    // With a step of 0.02, a first frame of 0.05 runs steps at 0.02 and 0.04. The remaining 0.01
    // carries over, so a second such frame runs three, at 0.06, 0.08 and 0.10.
    time_.fixedTime += time_.fixedDeltaTime;
    time_.inFixedStep = true;
    dispatch(fixedList_, nullptr, &Component::fixedUpdate, "fixedUpdate");
    time_.inFixedStep = false;
  }
}

void World::frame(float unscaledDeltaTime) {
  if (unscaledDeltaTime < 0) unscaledDeltaTime = 0;
  // Counted before the scene work, which moves on only operations begun in an earlier frame.
  ++time_.frameCount;
  time_.unscaledDeltaTime = unscaledDeltaTime;
  time_.unscaledTime += unscaledDeltaTime;
  // The limit applies before scaling: with the default limit and a timeScale of 2, a stall of 0.5
  // seconds advances game time by two thirds of a second, while unscaledTime gains the full 0.5.
  time_.deltaTime = std::min(unscaledDeltaTime, time_.maximumDeltaTime) * time_.timeScale;
  time_.time += time_.deltaTime;

  phase_ = Phase::Scenes;
  scenes_.processFrame();

  phase_ = Phase::Start;
  // Follows the scene work and precedes the starts, so a scene activated in this frame is started
  // and updated in it too.
  mergeAdded();
  runStarts();

  phase_ = Phase::FixedUpdate;
  runFixedSteps();

  phase_ = Phase::Update;
  dispatch(updateList_, &updateLive_, &Component::update, "update");
  runDelayedCalls();
  runSystems(&FrameSystem::afterUpdate, "afterUpdate");
  runSystems(&FrameSystem::animate, "animate");

  phase_ = Phase::Late;
  dispatch(lateList_, &lateLive_, &Component::lateUpdate, "lateUpdate");

  phase_ = Phase::Cleanup;
  cleanup();
  phase_ = Phase::Idle;
  // These systems run after cleanup, when the memory of this frame's destroyed objects is already
  // gone.
  runSystems(&FrameSystem::endOfFrame, "endOfFrame");
  input_.endFrame();
}

void World::cleanup() {
  // Destroy handlers may ask for more destruction, so this repeats until both queues are empty.
  // Each queue is moved out first, because handlers may add to it during the loop.
  while (!nodesToDestroy_.empty() || !componentsToDestroy_.empty()) {
    auto nodes = std::move(nodesToDestroy_);
    nodesToDestroy_.clear();
    for (Node* n : nodes) destroyNow(*n);
    auto comps = std::move(componentsToDestroy_);
    componentsToDestroy_.clear();
    for (Component* c : comps) {
      // It may have been retired with its node just above.
      if (c->destroyed_) continue;
      std::vector<Component*>& one = scratch();
      one.push_back(c);
      retire(one);
      releaseScratch();
      auto& owned = c->node_->components_;
      auto it = std::find_if(owned.begin(), owned.end(), [&](auto& p) { return p.get() == c; });
      if (it != owned.end()) {
        componentGraveyard_.push_back(std::move(*it));
        owned.erase(it);
      }
      listsDirty_ = true;
    }
  }
  if (graveyard_.empty() && componentGraveyard_.empty()) return;
  auto dead = [](Component* c) { return c->destroyed_; };
  // These lists hold plain pointers, and the test reads destroyed_, so they must be emptied of
  // dead components before the graveyards are freed. The new revision likewise discards the cached
  // live lists.
  for (auto* list : {&allList_, &updateList_, &fixedList_, &lateList_, &added_, &pendingStarts_}) eraseIf(*list, dead);
  ++liveRevision_;
  eraseIf(delayed_, [](const DelayedCall& d) { return d.component->destroyed_; });
  graveyard_.clear();
  componentGraveyard_.clear();
}

void World::mergeAdded() {
  if (!listsDirty_) return;
  // Newly attached components join the frame-order lists here, never during a dispatch.
  for (Component* c : added_) {
    if (c->destroyed_) continue;
    allList_.push_back(c);
    // A component joins only the lists its hooks name, so one without an update handler costs the
    // update dispatch nothing.
    if (c->hooks_ & Component::kUpdate) updateList_.push_back(c);
    if (c->hooks_ & Component::kFixedUpdate) fixedList_.push_back(c);
    if (c->hooks_ & Component::kLateUpdate) lateList_.push_back(c);
  }
  if (!added_.empty())
    for (auto* list : {&allList_, &updateList_, &fixedList_, &lateList_}) sortByFrameOrder(*list);
  added_.clear();
  listsDirty_ = false;
  ++liveRevision_;
}

// ---- application events --------------------------------------------------------------------

void World::forEachComponent(const std::function<void(Component&)>& f) {
  // In mid-frame the sorted lists must stay put, so fresh components are reached through added_ in
  // the second loop. Disabled and sleeping components are included; only destroyed ones are left
  // out.
  if (phase_ == Phase::Idle) mergeAdded();
  // Components attached during delivery are in added_; indices stay valid as both grow.
  for (std::size_t i = 0; i < allList_.size(); ++i)
    if (!allList_[i]->destroyed_) f(*allList_[i]);
  for (std::size_t i = 0; i < added_.size(); ++i)
    if (!added_[i]->destroyed_) f(*added_[i]);
}

void World::applicationFocus(bool focused) {
  trace_.event("app").str("event", "focus").flag("value", focused);
  forEachComponent([&](Component& c) { guarded(c, "onApplicationFocus", [&] { c.onApplicationFocus(focused); }); });
}

void World::applicationPause(bool paused) {
  trace_.event("app").str("event", "pause").flag("value", paused);
  forEachComponent([&](Component& c) { guarded(c, "onApplicationPause", [&] { c.onApplicationPause(paused); }); });
}

void World::applicationQuit() {
  trace_.event("app").str("event", "quit");
  forEachComponent([&](Component& c) { guarded(c, "onApplicationQuit", [&] { c.onApplicationQuit(); }); });
  // By index, since a hook may register another. A hook that throws a standard exception is logged
  // and the rest still run.
  for (std::size_t i = 0; i < quitHooks_.size(); ++i) {
    try {
      quitHooks_[i]();
    } catch (const std::exception& e) {
      PlatformLog::error(std::string("Exception in a quit hook: ") + e.what());
    }
  }
}

void World::runSystems(void (FrameSystem::*step)(), const char* name) {
  // Index loop: a system may add or remove systems while it runs.
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    try {
      (systems_[i]->*step)();
    } catch (const std::exception& e) {
      PlatformLog::error(std::string("Exception in an engine system's ") + name + ": " + e.what());
    }
  }
}

void World::removeSystem(FrameSystem* system) {
  // A system that is not in the list changes nothing.
  systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

// ---- delayed calls -------------------------------------------------------------------------

void World::invoke(Component& component, std::string_view method, float delay) {
  const MethodTable* table = component.methodTable();
  const MethodTable::Entry* entry = table ? table->find(method) : nullptr;
  if (!entry) {
    std::string text = "Trying to invoke method ";
    text.append(component.className()).append(".").append(method).append(" which does not exist");
    PlatformLog::warning(text);
    return;
  }
  // Due in scaled time: a delay of 2 asked for at time 10 falls due at 12, and does not come
  // closer while timeScale is 0. The order number settles ties and marks which calls are new.
  delayed_.push_back({&component, entry->call, entry->name, time_.time + delay, nextCallOrder_++});
}

void World::cancelInvoke(const Component& component, std::string_view method) {
  // An empty method name cancels all of the component's calls.
  eraseIf(delayed_, [&](const DelayedCall& d) {
    return d.component == &component && (method.empty() || d.method == method);
  });
}

bool World::isInvoking(const Component& component, std::string_view method) const {
  return std::any_of(delayed_.begin(), delayed_.end(), [&](const DelayedCall& d) {
    return d.component == &component && (method.empty() || d.method == method);
  });
}

void World::runDelayedCalls() {
  if (delayed_.empty()) return;
  // Calls made by the calls below wait for the next frame, even with no delay.
  const std::uint64_t limit = nextCallOrder_;
  for (;;) {
    // Earliest due first; ties in the order they were made. Re-scanning after each call
    // keeps cancellations made by a call effective at once.
    std::size_t best = delayed_.size();
    for (std::size_t i = 0; i < delayed_.size(); ++i) {
      const DelayedCall& d = delayed_[i];
      if (d.order >= limit || d.due > time_.time || d.component->destroyed_) continue;
      if (best == delayed_.size() || d.due < delayed_[best].due ||
          (d.due == delayed_[best].due && d.order < delayed_[best].order))
        best = i;
    }
    if (best == delayed_.size()) return;
    // Copied and erased before it runs, because the call may add or cancel entries and shift the
    // vector. isInvoking therefore no longer counts it while it runs.
    DelayedCall call = delayed_[best];
    delayed_.erase(delayed_.begin() + static_cast<std::ptrdiff_t>(best));
    MethodArg none;
    guarded(*call.component, "invoke", [&] { call.call(*call.component, none); });
  }
}

}  // namespace engine
