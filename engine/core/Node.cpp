#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

Node::~Node() = default;

Component& Node::attach(std::unique_ptr<Component> component, int frameOrder, std::uint8_t hooks) {
  Component& c = *component;
  c.node_ = this;
  c.frameOrder_ = frameOrder;
  c.hooks_ = hooks;
  c.sequence_ = world_->nextSequence_++;
  c.registry_ = &world_->registry_;
  c.id_ = world_->registry_.add(&c);
  components_.push_back(std::move(component));
  world_->onAttached(c);
  return c;
}

void Node::setActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  world_->trace().event("active").str("node", name_).flag("value", active);
  world_->cascadeActive(*this);
}

bool Node::isAncestorOf(const Node* other) const {
  for (const Node* n = other ? other->parent_ : nullptr; n; n = n->parent_)
    if (n == this) return true;
  return false;
}

Node* Node::findChild(std::string_view name) const {
  for (Node* child : children_)
    if (!child->destroyed_ && child->name_ == name) return child;
  return nullptr;
}

void Node::setParent(Node* parent, bool keepWorldPosition) {
  if (parent == parent_ || parent == this || (parent && isAncestorOf(parent)) || (parent && parent->destroyed_)) return;
  Vec3 worldPos = position();
  auto& oldList = parent_ ? parent_->children_ : scene_->roots_;
  oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
  if (parent && parent->scene_ != scene_) world_->moveToScene(*this, *parent->scene_);
  parent_ = parent;
  (parent_ ? parent_->children_ : scene_->roots_).push_back(this);
  if (keepWorldPosition) setPosition(worldPos);
  world_->cascadeActive(*this);
}

namespace {

Affine2 localTransform(const Node& node) {
  return Affine2::trs({node.localPosition.x, node.localPosition.y}, node.localEulerAngles.z,
                      {node.localScale.x, node.localScale.y});
}

// The node's transform to the world and its world depth, in one walk up the parents: the
// visitors ask for positions of deep nodes every frame, and asking the parent for each part
// separately walked the chain once per level. Products and sums run from the root down, as
// they always have, so the results are the same to the bit.
void worldPlacement(const Node& node, Affine2& toWorld, float& z) {
  if (const Node* parent = node.parent()) {
    worldPlacement(*parent, toWorld, z);
    toWorld = toWorld * localTransform(node);
    z = z + node.localPosition.z;
  } else {
    toWorld = localTransform(node);
    z = node.localPosition.z;
  }
}

}  // namespace

Affine2 Node::localToWorld() const {
  Affine2 local = localTransform(*this);
  return parent_ ? parent_->localToWorld() * local : local;
}

Vec3 Node::position() const {
  if (!parent_) return localPosition;
  Affine2 parentToWorld;
  float parentZ = 0;
  worldPlacement(*parent_, parentToWorld, parentZ);
  Vec2 p = parentToWorld.apply({localPosition.x, localPosition.y});
  return {p.x, p.y, parentZ + localPosition.z};
}

void Node::setPosition(Vec3 world) {
  if (!parent_) {
    localPosition = world;
    return;
  }
  Vec2 p = parent_->localToWorld().inverse().apply({world.x, world.y});
  localPosition = {p.x, p.y, world.z - parent_->position().z};
}

Vec3 Node::eulerAngles() const {
  return parent_ ? parent_->eulerAngles() + localEulerAngles : localEulerAngles;
}

Vec3 Node::lossyScale() const {
  if (!parent_) return localScale;
  Vec3 p = parent_->lossyScale();
  return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

}  // namespace engine
