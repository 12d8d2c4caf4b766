#pragma once
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "engine/anim/AnimationGraph.h"

// A character's graph made of names only, for characters whose authored graph is still to
// come (and for tests): each state a one-second loop, no transitions, the parameters and
// hooks given. The rules that drive the character only need its controller to answer and
// accept those names.
struct PlaceholderGraph {
  using Names = std::initializer_list<std::string_view>;
  std::string_view name;
  Names states;  // the first is the entry state
  Names floats = {};
  Names triggers = {};
  Names bools = {};
  // (state, hook class) pairs; the classes must be registered.
  std::initializer_list<std::pair<std::string_view, std::string_view>> hooks = {};
  // A float (declared here, default 1) that multiplies every state's playback speed.
  std::string_view speedParameter = {};

  std::shared_ptr<const engine::AnimationGraph> load(const engine::StateHookRegistry& registry) const {
    nlohmann::json parameters = nlohmann::json::array();
    auto declare = [&](Names names, const char* type) {
      for (std::string_view n : names) parameters.push_back({{"name", n}, {"type", type}});
    };
    declare(floats, "float");
    declare(triggers, "trigger");
    declare(bools, "bool");
    if (!speedParameter.empty()) parameters.push_back({{"name", speedParameter}, {"type", "float"}, {"default", 1.0}});
    nlohmann::json stateList = nlohmann::json::array();
    for (std::string_view s : states) {
      nlohmann::json state = {{"name", s}, {"length", 1.0}, {"loop", true}};
      if (!speedParameter.empty()) state["speedParameter"] = speedParameter;
      nlohmann::json hooked = nlohmann::json::array();
      for (const auto& [hookState, hookClass] : hooks)
        if (hookState == s) hooked.push_back(hookClass);
      if (!hooked.empty()) state["hooks"] = hooked;
      stateList.push_back(std::move(state));
    }
    const nlohmann::json graph = {{"entry", *states.begin()},
                                  {"parameters", parameters},
                                  {"states", stateList},
                                  {"transitions", nlohmann::json::array()}};
    return engine::AnimationGraph::fromJson(graph.dump(), registry, "placeholder graph of " + std::string(name));
  }
};
