#pragma once
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/PlatformLog.h"

// A list of listeners a widget calls when something happens to it (a click, a value change).
// Listeners may add or remove listeners, themselves included, while the event is being
// delivered: removed ones are skipped at once, added ones hear the next delivery. A listener
// that throws is logged and the others still hear the event, so one faulty reaction cannot
// swallow a click for everyone else.
namespace engine::ui {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using Handle = std::uint64_t;

  Handle addListener(Listener listener) {
    listeners_.push_back({nextHandle_, std::move(listener)});
    return nextHandle_++;
  }
  void removeListener(Handle handle) {
    for (Slot& s : listeners_)
      if (s.handle == handle) s.handle = 0;
    compact();
  }
  void removeAllListeners() {
    for (Slot& s : listeners_) s.handle = 0;
    compact();
  }
  std::size_t listenerCount() const {
    std::size_t n = 0;
    for (const Slot& s : listeners_) n += s.handle != 0;
    return n;
  }

  void invoke(Args... args) {
    ++depth_;
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (listeners_[i].handle == 0) continue;
      try {
        listeners_[i].call(args...);
      } catch (const std::exception& e) {
        PlatformLog::error(std::string("interface event listener failed: ") + e.what());
      } catch (...) {
        PlatformLog::error("interface event listener failed");
      }
    }
    --depth_;
    compact();
  }

 private:
  struct Slot {
    Handle handle;
    Listener call;
  };
  void compact() {
    if (depth_ > 0) return;
    std::erase_if(listeners_, [](const Slot& s) { return s.handle == 0; });
  }
  // A deque: listeners added during delivery must not move the one that is running.
  std::deque<Slot> listeners_;
  Handle nextHandle_ = 1;
  int depth_ = 0;
};

}  // namespace engine::ui
