#pragma once
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/core/MethodTable.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/TypeKey.h"

namespace engine {

class Node;
class World;

// Base of every behaviour attached to a node. The world calls the handlers in the order the
// frame gives (see World). A class sets its place in that order with
//   static constexpr int kFrameOrder = N;   (default 0; lower runs first)
// and names itself with CP_COMPONENT(ClassName). Handlers a class does not override cost
// nothing per frame: the world only lists components for the handlers they have.
class Component : public Object {
 public:
  static constexpr int kFrameOrder = 0;
  ~Component() override = default;

  virtual std::string_view className() const = 0;
  virtual const MethodTable* methodTable() const { return nullptr; }

  Node& node() const { return *node_; }
  World& world() const;
  int frameOrder() const { return frameOrder_; }
  std::uint64_t sequence() const { return sequence_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on a node active in the hierarchy, and awake.
  bool isActiveAndEnabled() const { return live_; }
  bool isDestroyed() const { return destroyed_; }
  // typeKey<C>() of the class C it was made as (Node::addComponent<C>).
  const void* classKey() const { return classKey_; }
  // Whether it is also of the class whose typeKey is `queryKey`: the world remembers the
  // answer per pair of classes, and asks `probe` (a dynamic_cast) only for a new pair. See
  // componentCast.
  bool isOfClass(const void* queryKey, bool (*probe)(Component&));

  // Calls this component's operation `method` (by its method-table name) after `delay`
  // seconds of scaled game time. An unknown name is logged and ignored.
  void invoke(std::string_view method, float delay);
  void cancelInvoke();
  void cancelInvoke(std::string_view method);
  bool isInvoking(std::string_view method) const;

  // Calls an operation by its method-table name now; false when the class has no such name.
  bool callMethod(std::string_view method, const MethodArg& arg = {});

  // Handlers.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onApplicationFocus(bool /*focused*/) {}
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onApplicationQuit() {}

 protected:
  Component() = default;

 private:
  friend class Node;
  friend class World;
  enum Hook : std::uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4 };

  Node* node_ = nullptr;
  const void* classKey_ = nullptr;
  std::uint64_t sequence_ = 0;  // creation order, breaks ties between equal frame orders
  std::int64_t firstUpdateFrame_ = 0;
  int frameOrder_ = 0;
  std::uint8_t hooks_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;
  bool destroyed_ = false;
  bool startQueued_ = false;
};

// `component` as a T, or null when it is none. Its own class answers with one key compare;
// for a class that others may derive from (not final) or an interface, the world's memory of
// earlier answers for the component's class does, and dynamic_cast, which walks type
// information and compares names, runs once per pair of classes.
namespace detail {
template <class T>
bool dynamicallyIs(Component& component) {
  return dynamic_cast<T*>(&component) != nullptr;
}
}  // namespace detail

template <class T>
T* componentCast(Component& component) {
  using Class = std::remove_cv_t<T>;
  if constexpr (std::is_base_of_v<Class, Component>) {
    return &component;  // Component itself, or a base of it
  } else if constexpr (!std::is_base_of_v<Component, Class>) {
    // An interface: the pointer to it is a cross-cast, which only dynamic_cast makes.
    return component.isOfClass(typeKey<Class>(), &detail::dynamicallyIs<T>) ? dynamic_cast<T*>(&component) : nullptr;
  } else if (component.classKey() == typeKey<Class>()) {
    return static_cast<T*>(&component);
  } else if constexpr (std::is_final_v<Class>) {
    return nullptr;
  } else {
    return component.isOfClass(typeKey<Class>(), &detail::dynamicallyIs<T>) ? static_cast<T*>(&component) : nullptr;
  }
}

// The frame order: class order first, then creation order.
inline bool runsBefore(const Component* a, const Component* b) {
  if (a->frameOrder() != b->frameOrder()) return a->frameOrder() < b->frameOrder();
  return a->sequence() < b->sequence();
}

}  // namespace engine
