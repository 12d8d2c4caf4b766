#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {

class Scene;
class World;

// A scene node: a name, an active flag, a transform in its parent's space, children and
// components. Nodes are made by World::createNode and owned by their scene.
class Node : public Object {
 public:
  ~Node() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  World& world() const { return *world_; }
  Scene* scene() const { return scene_; }

  // Activation cascades through the subtree at once: components that become live get
  // awake()/onEnable() in frame order, those that stop being live get onDisable().
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  bool isDestroyed() const { return destroyed_; }

  // Hierarchy.
  Node* parent() const { return parent_; }
  const std::vector<Node*>& children() const { return children_; }
  void setParent(Node* parent, bool keepWorldPosition = false);
  Node* findChild(std::string_view name) const;  // direct children, active or not
  bool isAncestorOf(const Node* other) const;
  // Calls f(node) for this node and every descendant, depth first, parents before children.
  template <class F>
  void forEachInSubtree(F&& f) {
    f(this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->forEachInSubtree(f);
  }

  // Transform: local values are relative to the parent; rotation is in degrees (Euler; the
  // 2D world turns about z).
  Vec3 localPosition{};
  Vec3 localEulerAngles{};
  Vec3 localScale{1, 1, 1};
  Vec3 position() const;
  void setPosition(Vec3 world);
  Vec3 eulerAngles() const;
  Vec3 lossyScale() const;
  Affine2 localToWorld() const;

  // Components.
  template <class T, class... Args>
  T& addComponent(Args&&... args);
  template <class T>
  T* getComponent() const;
  template <class T>
  void getComponents(std::vector<T*>& out) const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Scene;
  Node() = default;
  Component& attach(std::unique_ptr<Component> component, int frameOrder, std::uint8_t hooks);
  void refreshHierarchyActive(bool parentActive);

  std::string name_;
  World* world_ = nullptr;
  Scene* scene_ = nullptr;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyed_ = false;
};

namespace detail {
// A class overrides a handler when taking its address no longer names Component's version.
template <class T>
constexpr std::uint8_t hooksOf() {
  std::uint8_t hooks = 0;
  if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) hooks |= 1;
  if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>) hooks |= 2;
  if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>) hooks |= 4;
  return hooks;
}
}  // namespace detail

template <class T, class... Args>
T& Node::addComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  component->classKey_ = typeKey<T>();
  return static_cast<T&>(attach(std::move(component), T::kFrameOrder, detail::hooksOf<T>()));
}

template <class T>
T* Node::getComponent() const {
  for (const auto& c : components_)
    if (!c->isDestroyed())
      if (T* t = componentCast<T>(*c)) return t;
  return nullptr;
}

template <class T>
void Node::getComponents(std::vector<T*>& out) const {
  for (const auto& c : components_)
    if (!c->isDestroyed())
      if (T* t = componentCast<T>(*c)) out.push_back(t);
}

template <class T>
T* Node::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = getComponent<T>()) return t;
  for (Node* child : children_)
    if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
void Node::getComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  getComponents(out);
  for (Node* child : children_) child->getComponentsInChildren(out, includeInactive);
}

template <class T>
T* Node::getComponentInParent() const {
  for (const Node* n = this; n; n = n->parent_)
    if (T* t = n->getComponent<T>()) return t;
  return nullptr;
}

}  // namespace engine
