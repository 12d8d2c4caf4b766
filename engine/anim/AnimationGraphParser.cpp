/*
 * Builds an AnimationGraph from JSON text in one pass, stopping at the first problem with an
 * AnimationGraphError. parse() takes parameters, then states, then transitions, because names are
 * turned into indices on the spot and whatever an entry refers to must already be stored. The
 * member readers check presence and type, which leaves the parse methods with ranges and
 * cross-references. The graph is filled in place throughout, so one parser serves one text. An
 * `entry` label travels down the calls to say which part of the graph an error is about.
 */
#include "engine/anim/AnimationGraphParser.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationGraphError.h"
#include "engine/core/FiniteFloat.h"

namespace engine {

namespace {
using ParameterType = AnimationGraph::ParameterType;
using ConditionMode = AnimationGraph::ConditionMode;

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The fallback of a member that must be there.
constexpr float kRequired = NAN;
}  // namespace

AnimationGraphParser::AnimationGraphParser(std::string source, const StateHookRegistry& hooks)
    : graph_(new AnimationGraph()), hooks_(hooks) {
  // Set before any parsing, because fail() reads the source back from the graph.
  graph_->source_ = std::move(source);
}

void AnimationGraphParser::fail(const std::string& entry, const std::string& problem) const {
  throw AnimationGraphError(graph_->source_, entry, problem);
}

// Unknown keys are errors: a misspelt "exitTime" would otherwise silently change behaviour.
void AnimationGraphParser::expectObject(const Json& j, const std::string& entry,
                                        std::initializer_list<std::string_view> keys) const {
  // This test comes first because the key loop below, and the find() and contains() calls made
  // afterwards by the callers, need an object.
  if (!j.is_object()) fail(entry, "expected a JSON object");
  for (auto it = j.begin(); it != j.end(); ++it)
    if (std::find(keys.begin(), keys.end(), std::string_view(it.key())) == keys.end())
      fail(entry, "unknown key " + inQuotes(it.key()));
}

// Null means the key is absent; the caller decides whether that is an empty list or an error. The
// pointer leads into j, so it is good only while the parsed document lives.
const AnimationGraphParser::Json* AnimationGraphParser::arrayMember(const Json& j, std::string_view key,
                                                                    const std::string& entry) const {
  auto it = j.find(key);
  if (it == j.end()) return nullptr;
  if (!it->is_array()) fail(entry, inQuotes(key) + " must be an array");
  return &*it;
}

std::string AnimationGraphParser::stringMember(const Json& j, std::string_view key, const std::string& entry) const {
  auto it = j.find(key);
  if (it == j.end()) fail(entry, "missing " + inQuotes(key));
  // The type is tested first: get_ref() on a value of another type would throw the JSON library's
  // own exception, without the entry label.
  if (!it->is_string() || it->get_ref<const std::string&>().empty())
    fail(entry, inQuotes(key) + " must be a non-empty string");
  return it->get<std::string>();
}

// A NaN fallback marks the member as required. NaN cannot be written in JSON and makes no sense as
// a default, so no usable fallback is lost. A member that is present but wrong fails; it never
// falls back.
float AnimationGraphParser::numberMember(const Json& j, std::string_view key, const std::string& entry,
                                         float fallback) const {
  auto it = j.find(key);
  if (it == j.end()) {
    // Needs isnan(), since NaN compares unequal even to itself and a test against kRequired would
    // not match.
    if (std::isnan(fallback)) fail(entry, "missing " + inQuotes(key));
    return fallback;
  }
  if (!it->is_number()) fail(entry, inQuotes(key) + " must be a number");
  // Read as a double first, so that a number finiteFloat() rejects is reported here instead of
  // being stored.
  const std::optional<float> value = finiteFloat(it->get<double>());
  if (!value) fail(entry, inQuotes(key) + " is out of range");
  return *value;
}

bool AnimationGraphParser::boolMember(const Json& j, std::string_view key, const std::string& entry,
                                      bool fallback) const {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_boolean()) fail(entry, inQuotes(key) + " must be true or false");
  return it->get<bool>();
}

// Resolves a name to its index in parameters_ and insists on the type, so what is stored in the
// graph is an index already known to fit its use. `role` opens the error message and tells which
// member or test asked for the parameter.
int AnimationGraphParser::parameterOfType(std::string_view name, ParameterType type, const std::string& entry,
                                          const char* role) const {
  const int index = graph_->parameterIndex_.find(name);
  if (index < 0) fail(entry, std::string(role) + " names the undeclared parameter " + inQuotes(name));
  const ParameterType actual = graph_->parameters_[static_cast<std::size_t>(index)].type;
  if (actual != type)
    fail(entry, std::string(role) + " needs a " + AnimationGraph::typeName(type) + " parameter, but " + inQuotes(name) +
                    " is a " + AnimationGraph::typeName(actual));
  return index;
}

std::shared_ptr<const AnimationGraph> AnimationGraphParser::parse(std::string_view text) {
  Json root;
  try {
    root = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    // Not only syntax: a number too large for a double (1e400) is an out_of_range error.
    fail("file", std::string("not valid JSON: ") + e.what());
  }
  expectObject(root, "graph", {"entry", "parameters", "states", "transitions"});
  // This list may be missing or empty, and so may "transitions"; a graph of one state needs
  // neither.
  if (const Json* list = arrayMember(root, "parameters", "graph"))
    for (std::size_t i = 0; i < list->size(); ++i) parseParameter((*list)[i], i);
  const Json* states = arrayMember(root, "states", "graph");
  // Absent and empty are the same error, because "entry" must name a state.
  if (!states || states->empty()) fail("graph", "no \"states\"");
  for (std::size_t i = 0; i < states->size(); ++i) parseState((*states)[i], i);
  if (const Json* list = arrayMember(root, "transitions", "graph"))
    for (std::size_t i = 0; i < list->size(); ++i) parseTransition((*list)[i], i);

  const std::string entry = stringMember(root, "entry", "entry");
  graph_->entry_ = graph_->stateIndex_.find(entry);
  if (graph_->entry_ < 0) fail("entry " + inQuotes(entry), "no such state");
  finish();
  // The parser keeps its own share of this graph, so a second parse() would add to the graph
  // already handed out.
  return graph_;
}

void AnimationGraphParser::parseParameter(const Json& j, std::size_t index) {
  // Until the name is read, only the position can identify the entry, as in parameters[2]. Later
  // errors use the name instead; parseState() does the same.
  std::string entry = "parameters[" + std::to_string(index) + "]";
  expectObject(j, entry, {"name", "type", "default"});
  AnimationGraph::Parameter p;
  p.name = stringMember(j, "name", entry);
  entry = "parameter " + inQuotes(p.name);
  const std::string type = stringMember(j, "type", entry);
  if (type == "float") {
    p.type = ParameterType::Float;
    p.defaultNumber = numberMember(j, "default", entry, 0);
  } else if (type == "bool" || type == "trigger") {
    // A trigger's default is a flag like a bool's, so both share defaultFlag and a trigger may
    // start out set.
    p.type = type == "bool" ? ParameterType::Bool : ParameterType::Trigger;
    p.defaultFlag = boolMember(j, "default", entry, false);
  } else {
    fail(entry, "unknown type " + inQuotes(type) + " (float, bool or trigger)");
  }
  // The size before push_back is the slot the parameter is about to take: with two stored, the
  // third gets index 2. The name must be added before p is moved from. On a duplicate the throw
  // ends the parse, so the parameter is not stored.
  if (!graph_->parameterIndex_.add(p.name, static_cast<int>(graph_->parameters_.size()))) fail(entry, "declared twice");
  graph_->parameters_.push_back(std::move(p));
}

void AnimationGraphParser::parseState(const Json& j, std::size_t index) {
  std::string entry = "states[" + std::to_string(index) + "]";
  expectObject(j, entry, {"name", "length", "loop", "speed", "speedParameter", "hooks", "events"});
  AnimationGraph::State s;
  s.name = stringMember(j, "name", entry);
  entry = "state " + inQuotes(s.name);
  if (s.name == "*") fail(entry, "\"*\" stands for any state in transitions and cannot name a state");
  s.length = numberMember(j, "length", entry, kRequired);
  if (s.length <= 0) fail(entry, "\"length\" must be above 0 seconds");
  s.loop = boolMember(j, "loop", entry, false);
  // Zero and negative speeds are accepted; a negative one plays the state backward.
  s.speed = numberMember(j, "speed", entry, 1);
  // Asks contains() first because stringMember() treats an absent key as an error. Without the
  // key, speedParameter keeps its initial value.
  if (j.contains("speedParameter"))
    s.speedParameter =
        parameterOfType(stringMember(j, "speedParameter", entry), ParameterType::Float, entry, "\"speedParameter\"");
  if (const Json* hooks = arrayMember(j, "hooks", entry))
    for (const Json& h : *hooks) parseHook(h, s, entry);
  if (const Json* events = arrayMember(j, "events", entry))
    for (std::size_t i = 0; i < events->size(); ++i)
      parseEvent((*events)[i], s, entry + " events[" + std::to_string(i) + "]");
  // Stable, so events at the same time keep their declared order.
  std::stable_sort(
      s.events.begin(), s.events.end(),
      [](const AnimationGraph::ClipEvent& a, const AnimationGraph::ClipEvent& b) { return a.time < b.time; });
  if (!graph_->stateIndex_.add(s.name, static_cast<int>(graph_->states_.size()))) fail(entry, "declared twice");
  graph_->states_.push_back(std::move(s));
}

// `entry` is the label of the owning state; the hook's name is added to it once known. A class
// listed twice gives the state two hooks.
void AnimationGraphParser::parseHook(const Json& j, AnimationGraph::State& state, const std::string& entry) {
  if (!j.is_string()) fail(entry, "\"hooks\" must list hook class names");
  const std::string name = j.get<std::string>();
  // The factory and the update flag are read from the registry now, so the class has to be
  // registered before the graph is parsed.
  const StateHookRegistry::Entry* known = hooks_.find(name);
  if (!known) fail(entry + " hook " + inQuotes(name), "no hook class of that name is registered");
  state.hooks.push_back({name, known->create, known->wantsUpdate});
  // Turns true with the first hook that overrides onStateUpdate and stays true for the state.
  state.anyHookWantsUpdate = state.anyHookWantsUpdate || known->wantsUpdate;
}

void AnimationGraphParser::parseEvent(const Json& j, AnimationGraph::State& state, const std::string& entry) {
  expectObject(j, entry, {"time", "call", "float", "int", "string"});
  AnimationGraph::ClipEvent e;
  e.time = numberMember(j, "time", entry, kRequired);
  if (e.time < 0 || e.time > 1) fail(entry, "\"time\" must be a normalized time within [0, 1]");
  e.operation = stringMember(j, "call", entry);
  // Counts keys, not values: an event with "int": 0 and "string": "" has two arguments and fails.
  // With none of the three, the argument keeps its initial values.
  const int arguments = int(j.contains("float")) + int(j.contains("int")) + int(j.contains("string"));
  if (arguments > 1) fail(entry, "an event takes one argument at most");
  if (j.contains("float")) e.argument.floatValue = numberMember(j, "float", entry, 0);
  if (j.contains("int")) {
    const Json& value = j.at("int");
    // The library stores non-negative integers from text as unsigned, so they need their own
    // comparison. Read as signed, 18446744073709551615 would turn into -1 and pass; compared as
    // unsigned it exceeds 2147483647 and fails. -5 takes the signed branch and passes, while 1.0
    // is a floating-point number and fails both.
    const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= INT_MAX
                                                 : value.is_number_integer() && value.get<std::int64_t>() >= INT_MIN &&
                                                       value.get<std::int64_t>() <= INT_MAX;
    if (!fits) fail(entry, "\"int\" must be an integer of 32 bits");
    e.argument.intValue = static_cast<int>(value.get<std::int64_t>());
  }
  if (j.contains("string")) {
    // Checked by hand instead of through stringMember(), because an empty string is a valid
    // argument here.
    if (!j.at("string").is_string()) fail(entry, "\"string\" must be a string");
    e.argument.stringValue = j.at("string").get<std::string>();
  }
  state.events.push_back(std::move(e));
}

void AnimationGraphParser::parseTransition(const Json& j, std::size_t index) {
  std::string entry = "transitions[" + std::to_string(index) + "]";
  expectObject(j, entry, {"from", "to", "conditions", "exitTime", "startTime"});
  const std::string from = stringMember(j, "from", entry);
  const std::string to = stringMember(j, "to", entry);
  entry += " " + inQuotes(from) + " -> " + inQuotes(to);
  AnimationGraph::Transition t;
  // "*" skips the lookup and leaves `from` at its initial value, to be compared with kAnyState
  // below.
  if (from != "*") {
    t.from = graph_->stateIndex_.find(from);
    if (t.from < 0) fail(entry, "no state " + inQuotes(from));
  }
  t.to = graph_->stateIndex_.find(to);
  // This also rejects "*" as a target, since parseState() lets no state take that name.
  if (t.to < 0) fail(entry, "no state " + inQuotes(to));
  if (const Json* conditions = arrayMember(j, "conditions", entry))
    for (const Json& c : *conditions) t.conditions.push_back(parseCondition(c, entry));
  // Presence is kept apart from the value because 0 is both a legal exit time and the fallback.
  t.hasExitTime = j.contains("exitTime");
  // Not limited to [0, 1]: state time is unwrapped, so 2.5 means halfway through the third pass of
  // a loop.
  t.exitTime = numberMember(j, "exitTime", entry, 0);
  t.startTime = numberMember(j, "startTime", entry, 0);
  // It would fire at every evaluation, so it can only be a slip.
  if (t.conditions.empty() && !t.hasExitTime) fail(entry, "needs \"conditions\" or an \"exitTime\"");
  // Taken before the push_back at the end, so it is the index this transition will have.
  const int at = static_cast<int>(graph_->transitions_.size());
  // Each transition is filed under any-state or under its source state, and both lists keep the
  // order of the file.
  if (t.from == AnimationGraph::kAnyState)
    graph_->anyState_.push_back(at);
  else
    graph_->states_[static_cast<std::size_t>(t.from)].transitions.push_back(at);
  graph_->transitions_.push_back(std::move(t));
}

AnimationGraph::Condition AnimationGraphParser::parseCondition(const Json& j, const std::string& entry) const {
  expectObject(j, entry, {"param", "is", "value"});
  const std::string name = stringMember(j, "param", entry);
  const std::string is = stringMember(j, "is", entry);
  const std::string where = entry + " condition on " + inQuotes(name);
  AnimationGraph::Condition c;
  if (is == "set") {
    c.mode = ConditionMode::Set;
    c.parameter = parameterOfType(name, ParameterType::Trigger, where, "\"set\"");
  } else if (is == "true" || is == "false") {
    c.mode = is == "true" ? ConditionMode::True : ConditionMode::False;
    // The temporary string behind c_str() lives until the end of this statement, which covers the
    // call.
    c.parameter = parameterOfType(name, ParameterType::Bool, where, inQuotes(is).c_str());
  } else if (is == "greater" || is == "less") {
    c.mode = is == "greater" ? ConditionMode::Greater : ConditionMode::Less;
    c.parameter = parameterOfType(name, ParameterType::Float, where, inQuotes(is).c_str());
    // A threshold has no default: leaving out "value" is an error for these two tests.
    c.threshold = numberMember(j, "value", where, kRequired);
  } else {
    fail(where, "unknown test " + inQuotes(is) + " (set, true, false, greater or less)");
  }
  // Without this check a stray "value" on a set, true or false test would be ignored, since
  // expectObject() allows the key for every condition.
  if (c.mode != ConditionMode::Greater && c.mode != ConditionMode::Less && j.contains("value"))
    fail(where, "\"value\" belongs to greater and less tests only");
  return c;
}

// Numbers the hooks of all states in one sequence. States with 2, 0 and 3 hooks get firstHook 0, 2
// and 2, and hookCount_ becomes 5. It has to run after the last state is stored.
void AnimationGraphParser::finish() {
  int next = 0;
  for (AnimationGraph::State& s : graph_->states_) {
    s.firstHook = next;
    next += static_cast<int>(s.hooks.size());
  }
  graph_->hookCount_ = next;
}

}  // namespace engine
