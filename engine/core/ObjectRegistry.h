#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Object;

// Slots for every live node and component, so that a reference can tell a destroyed object
// from a live one without owning it. A slot's generation grows each time it is reused.
class ObjectRegistry {
 public:
  struct Id {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
  };

  Id add(Object* object);
  void remove(Id id);
  Object* get(Id id) const {
    if (id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    return s.generation == id.generation ? s.object : nullptr;
  }
  std::size_t liveCount() const { return slots_.size() - free_.size(); }
  // Grows with every add and remove: which components a node has, and so what a component
  // query finds, can only change when it does.
  std::uint64_t revision() const { return revision_; }

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::uint64_t revision_ = 0;
};

// Base of nodes and components: the identity a Ref resolves.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  ObjectRegistry::Id objectId() const { return id_; }
  ObjectRegistry* registry() const { return registry_; }

 private:
  friend class World;
  friend class Node;
  ObjectRegistry* registry_ = nullptr;
  ObjectRegistry::Id id_;
};

// A non-owning reference that reads as empty once its object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {  // NOLINT: implicit like a pointer
    if (object && object->registry()) {
      registry_ = object->registry();
      id_ = object->objectId();
    }
  }
  T* get() const { return registry_ ? static_cast<T*>(registry_->get(id_)) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  ObjectRegistry* registry_ = nullptr;
  ObjectRegistry::Id id_;
};

}  // namespace engine
