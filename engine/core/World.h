#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClassMatchCache.h"
#include "engine/core/Component.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/InputDevice.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/TypeKey.h"

namespace engine {

struct WorldOptions {
  std::uint64_t seed = 1;
};

// The running game: scenes, nodes, components, time, chance and the frame loop. One thread.
//
// A frame (World::frame):
//  1. host events were delivered before the call (input device written, application events);
//  2. scene work that falls due;
//  3. pending start() calls, in frame order;
//  4. fixed steps that fall due, fixedUpdate() in frame order;
//  5. update() in frame order;
//  6. delayed calls that fall due, then systems' afterUpdate (tweens);
//  7. systems' animate (animation controllers);
//  8. lateUpdate() in frame order;
//  9. destroyed nodes and components removed;
// 10. systems' endOfFrame (sound mixing); the host draws.
class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  InputDevice& input() { return input_; }
  Trace& trace() { return trace_; }
  SceneManager& scenes() { return scenes_; }
  ObjectRegistry& registry() { return registry_; }

  // Nodes. Without a parent, the node is a root of `scene` (or of the active scene, created
  // on demand as "Untitled"). Nodes start active.
  Node& createNode(std::string name, Node* parent = nullptr, Scene* scene = nullptr);
  // Destroyed at the end of the frame (onDisable, then onDestroy), children included.
  void destroy(Node& node);
  void destroy(Component& component);

  // The first active node of this name in the open scenes, in scene and hierarchy order.
  Node* find(std::string_view name) const;
  template <class T>
  T* findFirstObjectOfType(bool includeInactive = false) const;
  template <class T>
  void findObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;

  void frame(float unscaledDeltaTime);

  // Application events, delivered at once to every component in frame order.
  void applicationFocus(bool focused);
  void applicationPause(bool paused);
  // Delivers the quit event, then runs the quit hooks in the order they were added.
  void applicationQuit();
  void addQuitHook(std::function<void()> hook) { quitHooks_.push_back(std::move(hook)); }

  // Engine modules: one instance per type, owned by the world.
  template <class T, class... Args>
  T& addService(Args&&... args);
  // Registers `impl` (owned elsewhere; null withdraws it) as the service of interface I.
  template <class I>
  void provide(I* impl);
  template <class T>
  T* tryService() const;
  template <class T>
  T& service() const;
  // The service of type T, made with T(World&) on first use.
  template <class T>
  T& ensureService() {
    if (T* existing = tryService<T>()) return *existing;
    return addService<T>(*this);
  }
  void addSystem(FrameSystem* system) { systems_.push_back(system); }
  void removeSystem(FrameSystem* system);

  // Delayed calls (Component::invoke and friends).
  void invoke(Component& component, std::string_view method, float delay);
  void cancelInvoke(const Component& component, std::string_view method);
  bool isInvoking(const Component& component, std::string_view method) const;

  enum class Phase { Idle, Scenes, Start, FixedUpdate, Update, Late, Cleanup };
  Phase phase() const { return phase_; }

  // Logs an exception that ended a handler and lets the frame go on.
  void reportException(const Component& component, const char* handler, const char* what);

 private:
  friend class Node;
  friend class Component;
  friend class SceneManager;

  struct DelayedCall {
    Component* component;
    MethodTable::Call call;
    std::string_view method;  // points into the class's method table
    float due;
    std::uint64_t order;
  };
  struct Service {
    const void* type;
    std::shared_ptr<void> instance;
  };

  // Called by Node.
  void onAttached(Component& component);
  void cascadeActive(Node& root);
  void setComponentEnabled(Component& component, bool enabled);
  void makeLive(Component& component);
  void makeDead(Component& component);
  void collect(Node& node, std::vector<Component*>& out, bool onlyChanged);
  std::vector<Component*>& scratch();
  void releaseScratch() { --scratchDepth_; }

  // Scene building: components of a scene being built wake only when the scene activates.
  void beginBuild(Scene& scene) { building_ = &scene; }
  void activateScene(Scene& scene);
  void closeScene(Scene& scene);
  void retire(std::vector<Component*>& list);
  void destroyNow(Node& node);
  void moveToScene(Node& node, Scene& scene);

  void mergeAdded();
  void runSystems(void (FrameSystem::*step)(), const char* name);
  void runStarts();
  void runFixedSteps();
  void runDelayedCalls();
  void cleanup();
  template <class F>
  void guarded(Component& c, const char* handler, F&& f);
  // The live members of a frame-order list, in its order, rebuilt when liveness or the list
  // changes: most components sit on inactive nodes, and a dispatch should not pass them all.
  struct LiveView {
    std::vector<Component*> components;
    std::uint64_t revision = ~std::uint64_t{0};
  };
  // `view` null: the whole list is passed (a component enabled during a fixed step runs in
  // that step's later turns, so its list cannot be read from a view made before).
  void dispatch(const std::vector<Component*>& list, LiveView* view, void (Component::*handler)(),
                const char* name);
  void forEachComponent(const std::function<void(Component&)>& f);

  WorldOptions options_;
  Time time_;
  Random random_;
  InputDevice input_;
  Trace trace_;
  ObjectRegistry registry_;
  ClassMatchCache classMatches_;
  SceneManager scenes_;
  Phase phase_ = Phase::Idle;
  Scene* building_ = nullptr;
  std::uint64_t nextSequence_ = 1;
  std::uint64_t nextCallOrder_ = 1;

  std::vector<Component*> updateList_, fixedList_, lateList_, allList_;
  LiveView updateLive_, lateLive_;
  std::uint64_t liveRevision_ = 0;  // bumped when a component's liveness or the lists change
  std::vector<Component*> added_;
  std::vector<Component*> pendingStarts_;
  bool startsDue_ = false;  // a component came alive, unstarted, since runStarts last looked
  std::vector<Component*> startBatch_;
  std::vector<DelayedCall> delayed_;
  std::vector<Node*> nodesToDestroy_;
  std::vector<Component*> componentsToDestroy_;
  std::vector<std::unique_ptr<Node>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  std::deque<std::vector<Component*>> scratch_;
  int scratchDepth_ = 0;
  std::vector<FrameSystem*> systems_;
  std::vector<std::function<void()>> quitHooks_;
  std::vector<Service> services_;
  bool listsDirty_ = false;
};

template <class T, class... Args>
T& World::addService(Args&&... args) {
  auto instance = std::make_shared<T>(std::forward<Args>(args)...);
  T& ref = *instance;
  for (Service& s : services_)
    if (s.type == typeKey<T>()) {
      s.instance = std::move(instance);
      return ref;
    }
  services_.push_back({typeKey<T>(), std::move(instance)});
  return ref;
}

template <class I>
void World::provide(I* impl) {
  std::shared_ptr<void> handle(impl, [](void*) {});
  for (Service& s : services_)
    if (s.type == typeKey<I>()) {
      s.instance = impl ? handle : nullptr;
      return;
    }
  if (impl) services_.push_back({typeKey<I>(), handle});
}

template <class T>
T* World::tryService() const {
  for (const Service& s : services_)
    if (s.type == typeKey<T>()) return static_cast<T*>(s.instance.get());
  return nullptr;
}

template <class T>
T& World::service() const {
  T* s = tryService<T>();
  if (!s) throw std::logic_error("engine service missing");
  return *s;
}

template <class T>
T* World::findFirstObjectOfType(bool includeInactive) const {
  for (int i = 0; i < scenes_.sceneCount(); ++i) {
    Scene* scene = scenes_.sceneAt(i);
    if (!scene->isLoaded()) continue;
    T* found = nullptr;
    scene->forEachNode([&](Node* n) {
      if (!includeInactive && !n->activeInHierarchy()) return true;
      found = n->getComponent<T>();
      return found == nullptr;
    });
    if (found) return found;
  }
  return nullptr;
}

template <class T>
void World::findObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
  for (int i = 0; i < scenes_.sceneCount(); ++i) {
    Scene* scene = scenes_.sceneAt(i);
    if (!scene->isLoaded()) continue;
    scene->forEachNode([&](Node* n) {
      if (includeInactive || n->activeInHierarchy()) n->getComponents(out);
      return true;
    });
  }
}

}  // namespace engine
