/*
 * Declares a parser used for one graph: construct it with the source name and the hook registry,
 * then call parse() once. parse() hands each array element to the parse method for its kind, and
 * these write into the shared graph_. The member readers and parameterOfType() only look things up
 * and return values. All of them report through fail(), which throws, so a graph that is only half
 * filled is not returned.
 */
#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/anim/AnimationGraph.h"

namespace engine {

// Turns a graph file's JSON into an AnimationGraph, rejecting anything a controller could
// not play: every failure names the file and the entry it found wrong.
class AnimationGraphParser {
 public:
  AnimationGraphParser(std::string source, const StateHookRegistry& hooks);
  std::shared_ptr<const AnimationGraph> parse(std::string_view json);

 private:
  using Json = nlohmann::json;
  [[noreturn]] void fail(const std::string& entry, const std::string& problem) const;
  void expectObject(const Json& j, const std::string& entry, std::initializer_list<std::string_view> keys) const;
  const Json* arrayMember(const Json& j, std::string_view key, const std::string& entry) const;
  std::string stringMember(const Json& j, std::string_view key, const std::string& entry) const;
  float numberMember(const Json& j, std::string_view key, const std::string& entry, float fallback) const;
  bool boolMember(const Json& j, std::string_view key, const std::string& entry, bool fallback) const;
  int parameterOfType(std::string_view name, AnimationGraph::ParameterType type, const std::string& entry,
                      const char* role) const;

  void parseParameter(const Json& j, std::size_t index);
  void parseState(const Json& j, std::size_t index);
  void parseHook(const Json& j, AnimationGraph::State& state, const std::string& entry);
  void parseEvent(const Json& j, AnimationGraph::State& state, const std::string& entry);
  void parseTransition(const Json& j, std::size_t index);
  AnimationGraph::Condition parseCondition(const Json& j, const std::string& entry) const;
  void finish();

  // Writable only in here; parse() returns it as a pointer to const.
  std::shared_ptr<AnimationGraph> graph_;
  // Held by reference, so the registry must outlive the parser.
  const StateHookRegistry& hooks_;
};

}  // namespace engine
