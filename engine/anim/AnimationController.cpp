/*
 * Runs one shared, immutable graph with the state of a single controller: current state, playhead,
 * parameter values and its own hook objects. Requests only write values_ or pending_; evaluate()
 * later turns them into state changes. It settles state and time first, noting each change and
 * each stretch the playhead covered, and only then calls hooks and clip events from those notes.
 * Code called that way therefore sees the finished state, and a play() it makes waits for the next
 * evaluation. Times are normalized, 1 being one full length, and are not wrapped for loops.
 */
#include "engine/anim/AnimationController.h"

#include <array>
#include <cmath>
#include <exception>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Node.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/World.h"

namespace engine {

namespace {
using Graph = AnimationGraph;
constexpr int kNoState = -1;

// One change noted during an evaluation, with the playhead on both sides, so that the hooks called
// afterwards get the times of the change itself and not whatever time_ holds by then.
struct StateChange {
  int from;  // kNoState for the first state a controller enters
  double fromTime;
  int to;
  double toTime;
};
}  // namespace

// Where the playhead went in one state during one evaluation. `includeFrom` when the state
// was entered at `from`: arriving at an event fires it, leaving it does not.
struct AnimationController::EventSpan {
  int state;
  double from;
  double to;
  bool includeFrom;
};

// Builds hooks_ as one flat list, states in order and each state's hooks in order. callHooks()
// relies on this when it indexes with firstHook + i. values_ runs parallel to the graph's
// parameters, so a parameter index serves both.
AnimationController::AnimationController(std::shared_ptr<const AnimationGraph> graph) : graph_(std::move(graph)) {
  state_ = graph_->entryState();
  hooks_.reserve(static_cast<std::size_t>(graph_->hookCount()));
  for (const Graph::State& s : graph_->states())
    for (const Graph::Hook& h : s.hooks) hooks_.push_back(h.create());
  values_.reserve(graph_->parameters().size());
  for (const Graph::Parameter& p : graph_->parameters()) values_.push_back({p.defaultNumber, p.defaultFlag});
}

AnimationController::~AnimationController() = default;

void AnimationController::onEnable() {
  // Rewinding comes before attaching, so the system never holds a controller still standing in its
  // old state.
  if (rewindOnEnable_) rewind();
  AnimationSystem::of(world()).attach(*this);
}

void AnimationController::onDisable() {
  // A controller whose node is hidden starts afresh when the node is shown again (a visitor
  // that comes back plays its entrance); one that is only switched off stays frozen.
  rewindOnEnable_ = !node().activeInHierarchy();
  // Uses tryService because the world may have no AnimationSystem at this point, and then there is
  // nothing to detach from.
  if (auto* system = world().tryService<AnimationSystem>()) system->detach(*this);
}

// Clearing entered_ makes the next evaluation call onStateEnter for the entry state again; the
// state abandoned here gets no onStateExit. The hook objects are not recreated, so their own
// fields carry over, as do the warnings already given.
void AnimationController::rewind() {
  rewindOnEnable_ = false;
  state_ = graph_->entryState();
  time_ = 0;
  entered_ = false;
  pending_ = {};
  const auto& parameters = graph_->parameters();
  for (std::size_t i = 0; i < parameters.size(); ++i) values_[i] = {parameters[i].defaultNumber, parameters[i].defaultFlag};
}

// ---- reading ------------------------------------------------------------------------------

float AnimationController::effectiveSpeed(const Graph::State& s) const {
  // A negative index means the state has no speed parameter. Speed 2 with a parameter of 0.5 gives
  // 1; a negative product runs the playhead backwards.
  const float factor = s.speedParameter >= 0 ? values_[static_cast<std::size_t>(s.speedParameter)].number : 1.0f;
  return s.speed * factor;
}

AnimationStateInfo AnimationController::infoOf(int state, double time) const {
  const Graph::State& s = graph_->states()[static_cast<std::size_t>(state)];
  // A loop shows the fraction of its time: 2.25 becomes 0.25, and -0.25 becomes 0.75 because floor
  // rounds down. Other states are clamped, so 1.4 shows as 1. The unwrapped time is passed along
  // as well.
  const double shown = s.loop ? time - std::floor(time) : std::fmin(std::fmax(time, 0.0), 1.0);
  return {s.name, static_cast<float>(time), static_cast<float>(shown), s.length, effectiveSpeed(s), s.loop};
}

AnimationStateInfo AnimationController::currentStateInfo(int layer) const {
  if (!checkLayer(layer)) return {};
  return infoOf(state_, time_);
}

bool AnimationController::isInState(std::string_view state) const {
  return graph_->states()[static_cast<std::size_t>(state_)].name == state;
}

std::string_view AnimationController::currentStateName() const {
  return graph_->states()[static_cast<std::size_t>(state_)].name;
}

float AnimationController::normalizedTime() const { return static_cast<float>(time_); }

// ---- requests -----------------------------------------------------------------------------

void AnimationController::play(std::string_view state) {
  const int index = graph_->findState(state);
  if (index < 0) return warnOnce(Lookup::State, state, "cannot play a state the graph lacks");
  // The second field, jump, is false, so evaluate() drops the request if this state is current by
  // then. An unknown name returns earlier and leaves a previous request standing.
  pending_ = {true, false, index, 0};
}

void AnimationController::play(std::string_view state, int layer, float normalizedTime) {
  if (!checkLayer(layer)) return;
  const int index = graph_->findState(state);
  if (index < 0) return warnOnce(Lookup::State, state, "cannot play a state the graph lacks");
  pending_ = {true, true, index, normalizedTime};
}

void AnimationController::setTrigger(std::string_view name) {
  const int i = parameterIndex(name, Graph::ParameterType::Trigger);
  // The flag stays set until a transition that tests it is taken, resetTrigger() clears it or the
  // controller rewinds.
  if (i >= 0) values_[static_cast<std::size_t>(i)].flag = true;
}

void AnimationController::resetTrigger(std::string_view name) {
  const int i = parameterIndex(name, Graph::ParameterType::Trigger);
  if (i >= 0) values_[static_cast<std::size_t>(i)].flag = false;
}

bool AnimationController::isTriggerSet(std::string_view name) const {
  const int i = parameterIndex(name, Graph::ParameterType::Trigger);
  return i >= 0 && values_[static_cast<std::size_t>(i)].flag;
}

void AnimationController::setFloat(std::string_view name, float value) {
  const int i = parameterIndex(name, Graph::ParameterType::Float);
  if (i >= 0) values_[static_cast<std::size_t>(i)].number = value;
}

float AnimationController::getFloat(std::string_view name) const {
  const int i = parameterIndex(name, Graph::ParameterType::Float);
  return i >= 0 ? values_[static_cast<std::size_t>(i)].number : 0.0f;
}

void AnimationController::setBool(std::string_view name, bool value) {
  const int i = parameterIndex(name, Graph::ParameterType::Bool);
  if (i >= 0) values_[static_cast<std::size_t>(i)].flag = value;
}

bool AnimationController::getBool(std::string_view name) const {
  const int i = parameterIndex(name, Graph::ParameterType::Bool);
  return i >= 0 && values_[static_cast<std::size_t>(i)].flag;
}

// Finds a parameter and checks its type. Both failures warn and give -1, on which the setters do
// nothing and the getters return 0 or false.
int AnimationController::parameterIndex(std::string_view name, Graph::ParameterType type) const {
  const int i = graph_->findParameter(name);
  if (i < 0) {
    warnOnce(Lookup::Parameter, name, "no such parameter");
    return -1;
  }
  const Graph::ParameterType actual = graph_->parameters()[static_cast<std::size_t>(i)].type;
  if (actual != type) {
    warnOnce(Lookup::Parameter, name,
             std::string("the parameter is a ") + Graph::typeName(actual) + ", used as a " + Graph::typeName(type));
    return -1;
  }
  return i;
}

bool AnimationController::checkLayer(int layer) const {
  if (layer == 0) return true;
  warnOnce(Lookup::Layer, std::to_string(layer), "only layer 0 exists");
  return false;
}

// A rule that asks for a missing name every frame would flood the log: one line per name.
void AnimationController::warnOnce(Lookup kind, std::string_view name, std::string_view problem) const {
  // The key is kind and name without the problem text, so a name already reported as missing or of
  // the wrong type is not reported again under that kind.
  for (const Warned& w : warned_)
    if (w.kind == kind && w.name == name) return;
  warned_.push_back({kind, std::string(name)});
  // Indexed by the value of Lookup, so the order must match that enum.
  static constexpr const char* kKinds[] = {"state", "parameter", "layer", "clip event"};
  std::string text = "AnimationController on node \"";
  text.append(node().name()).append("\" (").append(graph_->source()).append("): ");
  text.append(kKinds[static_cast<int>(kind)]).append(" \"").append(name).append("\": ").append(problem);
  PlatformLog::warning(text);
}

// ---- evaluation ---------------------------------------------------------------------------

void AnimationController::step(float deltaTime) { evaluate(deltaTime); }

void AnimationController::evaluate(float deltaTime) {
  // Two slots are enough: the first entry and a pending play share slot 0, and at most one
  // transition follows. The spans are the advance in the current state and the arrival after a
  // transition.
  std::array<StateChange, 2> changes{};
  std::array<EventSpan, 2> spans{};
  std::size_t changeCount = 0, spanCount = 0;

  bool arrived = !entered_;
  if (!entered_) {
    entered_ = true;
    changes[changeCount++] = {kNoState, 0, state_, time_};
  }
  if (pending_.active) {
    pending_.active = false;
    // A plain play of the current state ends here and leaves the playhead alone; a jump goes on
    // and re-enters the state.
    if (pending_.jump || pending_.state != state_) {
      // A play before the first evaluation replaces the entry state, which is then never
      // entered, so it is not left either.
      if (changeCount == 0)
        changes[changeCount++] = {state_, time_, pending_.state, pending_.time};
      else
        changes[0] = {kNoState, 0, pending_.state, pending_.time};
      // Must follow the notes above, since enter() overwrites the state_ and time_ they read.
      enter(pending_.state, pending_.time);
      arrived = true;
    }
  }

  const Graph::State& current = graph_->states()[static_cast<std::size_t>(state_)];
  const double before = time_;
  // Seconds become a share of the length: 0.5 s at speed 1 in a state of length 2 adds 0.25. A
  // state entered just above advances in this same evaluation.
  time_ += static_cast<double>(deltaTime) * effectiveSpeed(current) / current.length;
  spans[spanCount++] = {state_, before, time_, arrived};

  // Chosen after the advance, so an exit time reached in this step counts at once.
  const int chosen = chooseTransition();
  if (chosen >= 0) {
    const Graph::Transition& t = graph_->transitions()[static_cast<std::size_t>(chosen)];
    // Triggers are cleared before the hooks run, so one that a hook sets again is kept for the
    // next evaluation.
    consumeTriggers(t);
    changes[changeCount++] = {state_, time_, t.to, t.startTime};
    enter(t.to, t.startTime);
    // A span of no length that includes its start fires events lying exactly at startTime. The
    // next evaluation starts from there without including it, so they do not fire twice.
    spans[spanCount++] = {state_, time_, time_, true};
  }

  for (std::size_t i = 0; i < changeCount; ++i) {
    const StateChange& c = changes[i];
    if (c.from != kNoState) callHooks(c.from, c.fromTime, &StateHook::onStateExit, "onStateExit");
    callHooks(c.to, c.toTime, &StateHook::onStateEnter, "onStateEnter");
  }
  // With no change noted, `current` is still the state in state_, so its flag can spare the call
  // when no hook wants updates.
  if (changeCount == 0 && current.anyHookWantsUpdate)
    callHooks(state_, time_, &StateHook::onStateUpdate, "onStateUpdate");
  for (std::size_t i = 0; i < spanCount; ++i) fireEvents(spans[i]);
}

void AnimationController::enter(int state, double time) {
  // Traced before the assignment, while state_ still names the state being left.
  traceChange(state_, state);
  state_ = state;
  time_ = time;
}

// An any-state transition never leads into the current state: with a bool condition it
// would otherwise restart that state at every evaluation.
int AnimationController::chooseTransition() const {
  const auto& all = graph_->transitions();
  for (int t : graph_->anyStateTransitions())
    if (all[static_cast<std::size_t>(t)].to != state_ && ready(all[static_cast<std::size_t>(t)])) return t;
  for (int t : graph_->states()[static_cast<std::size_t>(state_)].transitions)
    if (ready(all[static_cast<std::size_t>(t)])) return t;
  return -1;
}

bool AnimationController::ready(const Graph::Transition& t) const {
  // Compared with unwrapped time: in a loop an exit time of 0.9 holds from 0.9 onwards, also at
  // 1.2 in the next cycle. A transition with neither exit time nor conditions is ready
  // immediately.
  if (t.hasExitTime && time_ < t.exitTime) return false;
  for (const Graph::Condition& c : t.conditions) {
    const ParameterValue& v = values_[static_cast<std::size_t>(c.parameter)];
    switch (c.mode) {
      case Graph::ConditionMode::Set:
      // Set and True test the flag alike; they differ in consumeTriggers(), which clears only the
      // flags behind Set.
      case Graph::ConditionMode::True:
        if (!v.flag) return false;
        break;
      case Graph::ConditionMode::False:
        if (v.flag) return false;
        break;
      case Graph::ConditionMode::Greater:
        // Both comparisons are strict, so a value equal to the threshold satisfies neither Greater
        // nor Less.
        if (!(v.number > c.threshold)) return false;
        break;
      case Graph::ConditionMode::Less:
        if (!(v.number < c.threshold)) return false;
        break;
    }
  }
  return true;
}

void AnimationController::consumeTriggers(const Graph::Transition& t) {
  // Runs only for the transition taken; triggers tested by rejected transitions stay set.
  for (const Graph::Condition& c : t.conditions)
    if (c.mode == Graph::ConditionMode::Set) values_[static_cast<std::size_t>(c.parameter)].flag = false;
}

void AnimationController::traceChange(int from, int to) const {
  if (from == to || !world().trace().enabled()) return;
  world()
      .trace()
      .event("state")
      .str("node", node().name())
      .str("from", graph_->states()[static_cast<std::size_t>(from)].name)
      .str("to", graph_->states()[static_cast<std::size_t>(to)].name);
}

// A throwing hook ends that call only, as a throwing component handler does.
void AnimationController::callHooks(int state, double time, HookCall call, const char* handler) {
  const Graph::State& s = graph_->states()[static_cast<std::size_t>(state)];
  if (s.hooks.empty()) return;
  const AnimationStateInfo info = infoOf(state, time);
  const bool updating = call == &StateHook::onStateUpdate;
  for (std::size_t i = 0; i < s.hooks.size(); ++i) {
    // The state's flag says only that some hook wants updates, so each one is checked here.
    if (updating && !s.hooks[i].wantsUpdate) continue;
    StateHook& hook = *hooks_[static_cast<std::size_t>(s.firstHook) + i];
    try {
      (hook.*call)(*this, info, 0);
    } catch (const std::exception& e) {
      world().reportException(*this, (s.hooks[i].className + "." + handler).c_str(), e.what());
    } catch (...) {
      world().reportException(*this, (s.hooks[i].className + "." + handler).c_str(), "unknown exception");
    }
  }
}

void AnimationController::fireEvents(const EventSpan& span) {
  const Graph::State& s = graph_->states()[static_cast<std::size_t>(span.state)];
  // A playhead that stood still fires nothing, unless it has just arrived at that point.
  if (s.events.empty() || (span.from == span.to && !span.includeFrom)) return;
  const bool forward = span.to >= span.from;
  const double low = forward ? span.from : span.to;
  const double high = forward ? span.to : span.from;
  // The end of a span counts and its start does not, except on arrival. Successive spans 0.2 to
  // 0.5 and 0.5 to 0.7 thus fire an event at 0.5 once, in the first.
  auto reached = [&](double at) { return at >= low && at <= high && (span.includeFrom || at != span.from); };
  // A looping state's events recur once per cycle of the unwrapped time; the cycle before
  // floor(low) holds the events at time 1 that coincide with low's cycle start.
  const double firstCycle = s.loop ? std::floor(low) - 1 : 0;
  // In a loop going from 0.9 to 1.1 the cycles tried are -1, 0 and 1; an event at time 0 is
  // reached in cycle 1, as 1 + 0. Other states try cycle 0 only, so their events do not recur once
  // time runs past 1.
  const double lastCycle = s.loop ? std::floor(high) : 0;
  const auto count = static_cast<std::ptrdiff_t>(s.events.size());
  if (forward) {
    for (double cycle = firstCycle; cycle <= lastCycle; ++cycle)
      for (std::ptrdiff_t i = 0; i < count; ++i)
        if (reached(cycle + s.events[static_cast<std::size_t>(i)].time))
          callEvent(s.events[static_cast<std::size_t>(i)]);
  } else {
    // Running backwards, cycles and events are walked in reverse, so events fire in the order the
    // playhead meets them.
    for (double cycle = lastCycle; cycle >= firstCycle; --cycle)
      for (std::ptrdiff_t i = count - 1; i >= 0; --i)
        if (reached(cycle + s.events[static_cast<std::size_t>(i)].time))
          callEvent(s.events[static_cast<std::size_t>(i)]);
  }
}

// Like a message to the node: every component on it that names the operation receives it,
// enabled or not.
void AnimationController::callEvent(const Graph::ClipEvent& event) {
  bool received = false;
  const auto& components = node().components();
  // Walked by index with the size read at each turn, because a called operation may add components
  // to the node.
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component& c = *components[i];
    if (c.isDestroyed()) continue;
    try {
      received = c.callMethod(event.operation, event.argument) || received;
    } catch (const std::exception& e) {
      // A throw shows that the operation exists, so it counts as received and the
      // missing-operation warning is not given.
      received = true;
      world().reportException(c, event.operation.c_str(), e.what());
    } catch (...) {
      received = true;
      world().reportException(c, event.operation.c_str(), "unknown exception");
    }
  }
  if (!received) warnOnce(Lookup::Event, event.operation, "no component on the node has this operation");
}

}  // namespace engine
