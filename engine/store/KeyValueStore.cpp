/*
 * Records each set and remove in the trace before passing it to the virtual write or erase that
 * implementations supply.
 */
#include "engine/store/KeyValueStore.h"

#include "engine/core/Trace.h"

namespace engine {

void KeyValueStore::set(std::string_view key, std::string_view text) {
  if (trace_) trace_->event("store").str("key", key).str("text", text);
  write(key, text);
}

void KeyValueStore::remove(std::string_view key) {
  if (trace_) trace_->event("store").str("key", key).flag("removed", true);
  erase(key);
}

}  // namespace engine
