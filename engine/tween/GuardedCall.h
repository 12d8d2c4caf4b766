#pragma once
#include <exception>
#include <string>

#include "engine/core/PlatformLog.h"

namespace engine {

// Runs `f`, a tween's callback, getter or setter or something that calls one; an exception it
// throws is logged and reads as `failed`, so that it ends its tween and the frame goes on.
// Inline: the update pass wraps every setter call in it.
template <class F, class R>
__attribute__((always_inline)) inline R guardedCall(F&& f, R failed) {
  try {
    return f();
  } catch (const std::exception& e) {
    PlatformLog::error(std::string("Exception in a tween callback: ") + e.what());
  } catch (...) {
    PlatformLog::error("Exception in a tween callback: unknown exception");
  }
  return failed;
}

}  // namespace engine
