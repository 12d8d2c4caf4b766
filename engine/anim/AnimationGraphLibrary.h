#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimationGraph.h"

namespace engine {

// Graph files loaded once and shared: every controller of a character plays the same
// immutable graph, each with its own runtime state.
class AnimationGraphLibrary {
 public:
  explicit AnimationGraphLibrary(const StateHookRegistry& hooks) : hooks_(hooks) {}

  // Loads `path` on first use; throws AnimationGraphError when the file cannot be played.
  std::shared_ptr<const AnimationGraph> load(const std::string& path);

 private:
  const StateHookRegistry& hooks_;
  std::map<std::string, std::shared_ptr<const AnimationGraph>, std::less<>> graphs_;
};

}  // namespace engine
