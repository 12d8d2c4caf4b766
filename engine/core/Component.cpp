/*
 * Forwards a component's requests to the world, reached through node_, which must therefore be set
 * before any of them is made. Type queries and calls by name are resolved here, through the
 * world's match cache and the class's method table.
 */
#include "engine/core/Component.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace engine {

World& Component::world() const { return node_->world(); }

bool Component::isOfClass(const void* queryKey, bool (*probe)(Component&)) {
  ClassMatchCache& cache = world().classMatches_;
  switch (cache.find(classKey_, queryKey)) {
    case ClassMatchCache::Answer::Yes:
      return true;
    case ClassMatchCache::Answer::No:
      return false;
    case ClassMatchCache::Answer::Unknown:
      break;
  }
  const bool match = probe(*this);
  // Once the cache is full this stores nothing, and the same pair runs the probe again next time;
  // the answer stays right, only slower.
  cache.remember(classKey_, queryKey, match);
  return match;
}

void Component::setEnabled(bool enabled) { node_->world().setComponentEnabled(*this, enabled); }

void Component::invoke(std::string_view method, float delay) { world().invoke(*this, method, delay); }
void Component::cancelInvoke() { world().cancelInvoke(*this, {}); }
void Component::cancelInvoke(std::string_view method) { world().cancelInvoke(*this, method); }
bool Component::isInvoking(std::string_view method) const { return world().isInvoking(*this, method); }

bool Component::callMethod(std::string_view method, const MethodArg& arg) {
  const MethodTable* table = methodTable();
  const MethodTable::Entry* entry = table ? table->find(method) : nullptr;
  if (!entry) return false;
  entry->call(*this, arg);
  // True says that the name was found and called, not that the operation succeeded.
  return true;
}

}  // namespace engine
