#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationGraph.h"
#include "engine/anim/AnimationStateInfo.h"
#include "engine/anim/StateHook.h"
#include "engine/core/Component.h"

namespace engine {

// Plays one AnimationGraph on its node. Requests (play, triggers, parameters) made during
// the frame take effect when the AnimationSystem evaluates the controller in step 7, so a
// state test in update() always sees the state of the last evaluation.
//
// One evaluation: the last pending play is applied; time advances by
// deltaTime x speed x speed parameter / length; at most one transition is taken (from any
// state first, then the current state's own, each in declared order); the hooks of the
// states left and entered are called (left first), or onStateUpdate of a state that stayed
// current; then the clip events the playhead reached are called.
//
// Only layer 0 exists; a layer argument is there for the calls that name one.
class AnimationController final : public Component {
  CP_COMPONENT(AnimationController)

 public:
  explicit AnimationController(std::shared_ptr<const AnimationGraph> graph);
  ~AnimationController() override;

  const AnimationGraph& graph() const { return *graph_; }

  // As of the last evaluation (the entry state at time 0 before the first one).
  AnimationStateInfo currentStateInfo(int layer = 0) const;
  bool isInState(std::string_view state) const;
  std::string_view currentStateName() const;
  float normalizedTime() const;

  // Enters `state` from its start, unless it is already current: then it goes on undisturbed,
  // so a rule may ask for it every frame. The last request before an evaluation wins.
  void play(std::string_view state);
  // Always jumps to `normalizedTime` of `state`, re-entering it when it is current.
  void play(std::string_view state, int layer, float normalizedTime);

  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool isTriggerSet(std::string_view name) const;
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;

  // One evaluation by `deltaTime` seconds, now, enabled or not: for a controller its owner
  // steps by hand (usually kept disabled so that the frame does not step it too).
  void step(float deltaTime);

  // The first hook of class T (or derived from it), in state then declared order.
  template <class T>
  T* getBehaviour() const {
    for (const auto& hook : hooks_)
      if (auto* found = dynamic_cast<T*>(hook.get())) return found;
    return nullptr;
  }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class AnimationSystem;
  struct ParameterValue {
    float number = 0;
    bool flag = false;
  };
  struct PendingPlay {
    bool active = false;
    bool jump = false;
    int state = 0;
    float time = 0;
  };
  enum class Lookup : std::uint8_t { State, Parameter, Layer, Event };
  struct Warned {
    Lookup kind;
    std::string name;
  };
  struct EventSpan;
  using HookCall = void (StateHook::*)(AnimationController&, const AnimationStateInfo&, int);

  void rewind();
  void evaluate(float deltaTime);
  int chooseTransition() const;
  bool ready(const AnimationGraph::Transition& transition) const;
  void consumeTriggers(const AnimationGraph::Transition& transition);
  void enter(int state, double time);
  void traceChange(int from, int to) const;
  void callHooks(int state, double time, HookCall call, const char* handler);
  void fireEvents(const EventSpan& span);
  void callEvent(const AnimationGraph::ClipEvent& event);
  AnimationStateInfo infoOf(int state, double time) const;
  float effectiveSpeed(const AnimationGraph::State& state) const;

  int parameterIndex(std::string_view name, AnimationGraph::ParameterType type) const;
  bool checkLayer(int layer) const;
  void warnOnce(Lookup kind, std::string_view name, std::string_view problem) const;

  std::shared_ptr<const AnimationGraph> graph_;
  std::vector<std::unique_ptr<StateHook>> hooks_;  // all states' hooks, in state order
  std::vector<ParameterValue> values_;
  int state_ = 0;
  double time_ = 0;  // double, so a loop that runs for hours still wraps smoothly
  bool entered_ = false;
  bool rewindOnEnable_ = false;
  PendingPlay pending_;
  mutable std::vector<Warned> warned_;
};

}  // namespace engine
