#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/NameIndex.h"
#include "engine/anim/StateHookRegistry.h"
#include "engine/core/MethodTable.h"

namespace engine {

// One character's state machine as loaded from its data file: immutable once loaded and
// shared by every controller that plays it. The file format is described in README.md.
// Loading checks everything a controller would otherwise trip over at run time and throws
// AnimationGraphError naming the file and the entry.
class AnimationGraph {
 public:
  enum class ParameterType { Float, Bool, Trigger };
  static const char* typeName(ParameterType type);
  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultNumber = 0;
    bool defaultFlag = false;
  };

  enum class ConditionMode { Set, True, False, Greater, Less };
  struct Condition {
    int parameter = -1;
    ConditionMode mode = ConditionMode::Set;
    float threshold = 0;
  };

  static constexpr int kAnyState = -1;
  struct Transition {
    int from = kAnyState;
    int to = 0;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 0;
    float startTime = 0;
  };

  struct ClipEvent {
    float time = 0;
    std::string operation;
    MethodArg argument;
  };

  struct Hook {
    std::string className;
    StateHookRegistry::Factory create = nullptr;
    bool wantsUpdate = false;
  };

  struct State {
    std::string name;
    float length = 1;
    bool loop = false;
    float speed = 1;
    int speedParameter = -1;
    std::vector<Hook> hooks;
    int firstHook = 0;  // index of hooks[0] among all the graph's hooks, in state order
    bool anyHookWantsUpdate = false;
    std::vector<ClipEvent> events;  // by ascending time
    std::vector<int> transitions;   // leaving this state, in declared order
  };

  static std::shared_ptr<const AnimationGraph> fromFile(const std::string& path, const StateHookRegistry& hooks);
  // `source` names the graph in errors and warnings.
  static std::shared_ptr<const AnimationGraph> fromJson(std::string_view json, const StateHookRegistry& hooks,
                                                        std::string source = "<inline graph>");

  const std::string& source() const { return source_; }
  int entryState() const { return entry_; }
  const std::vector<Parameter>& parameters() const { return parameters_; }
  const std::vector<State>& states() const { return states_; }
  const std::vector<Transition>& transitions() const { return transitions_; }
  // Transitions from any state, in declared order; they are tried before the current
  // state's own.
  const std::vector<int>& anyStateTransitions() const { return anyState_; }
  int hookCount() const { return hookCount_; }

  // -1 when absent.
  int findState(std::string_view name) const { return stateIndex_.find(name); }
  int findParameter(std::string_view name) const { return parameterIndex_.find(name); }

  AnimationGraph(const AnimationGraph&) = delete;
  AnimationGraph& operator=(const AnimationGraph&) = delete;

 private:
  friend class AnimationGraphParser;
  AnimationGraph() = default;

  std::string source_;
  int entry_ = 0;
  int hookCount_ = 0;
  std::vector<Parameter> parameters_;
  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::vector<int> anyState_;
  NameIndex stateIndex_;
  NameIndex parameterIndex_;
};

}  // namespace engine
