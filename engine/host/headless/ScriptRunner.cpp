/*
 * Plays a parsed script against a World, with next_ marking the current step. beforeFrame() runs
 * steps back to back until one holds, one stops or the script is used up; a spent script keeps
 * answering Run. Waiting steps share entered_ and framesLeft_, which belong to the step at next_.
 * A stop leaves next_ where it is and its outcome in stopOutcome_.
 */
#include "engine/host/headless/ScriptRunner.h"

#include <sstream>

#include "engine/core/World.h"
#include "engine/host/headless/HeadlessProbes.h"
#include "engine/host/headless/TextNumbers.h"

namespace engine {
namespace {
using Kind = ScriptStep::Kind;

std::string secondsText(double seconds) {
  std::ostringstream out;
  out << seconds << " s";
  return out.str();
}
}  // namespace

// Script, world and probes are kept by reference, so they must outlive the runner.
ScriptRunner::ScriptRunner(const InputScript& script, World& world, const HeadlessProbes& probes, double dt)
    : script_(script), world_(world), probes_(probes), dt_(dt) {}

ScriptRunner::Outcome ScriptRunner::beforeFrame() {
  const auto& steps = script_.steps();
  while (next_ < steps.size()) {
    Progress progress = step(steps[next_]);
    if (progress == Progress::Hold) return Outcome::Run;
    if (progress == Progress::Stop) return stopOutcome_;
    ++next_;
    // Without this the next waiting step would inherit a spent framesLeft_ of 0 and skip its own
    // set-up.
    entered_ = false;
  }
  return Outcome::Run;
}

ScriptRunner::Outcome ScriptRunner::atEnd() {
  if (next_ >= script_.steps().size()) return Outcome::Run;
  const ScriptStep& s = script_.steps()[next_];
  if (!s.isUntil()) return Outcome::Run;
  // The last frame may have met the condition after beforeFrame() last looked, so it is tested
  // once more. An unfinished wait or frames step is no failure.
  std::optional<bool> holds = untilHolds(s);
  if (!holds) return stopOutcome_;
  if (*holds) return Outcome::Run;
  fail(Outcome::TimedOut, s,
       "the run ended after " + secondsText(world_.time().unscaledTime) + " while this was still waiting");
  return stopOutcome_;
}

ScriptRunner::Progress ScriptRunner::fail(Outcome outcome, const ScriptStep& s, const std::string& what) {
  stopOutcome_ = outcome;
  message_ = script_.where(s) + ": " + s.source + ": " + what;
  return Progress::Stop;
}

ScriptRunner::Progress ScriptRunner::step(const ScriptStep& s) {
  switch (s.kind) {
    case Kind::Wait:
    case Kind::Frames:
      if (!entered_) {
        // Set up once per step: a wait of 0.25 s at 0.1 s a frame is 2.5, rounded up to 3 frames.
        entered_ = true;
        // The host has checked the script's lengths against the frame time.
        framesLeft_ = s.kind == Kind::Wait ? framesCovering(s.seconds, dt_).value_or(kMaxRunFrames) : s.number;
      }
      // Tested before counting down, so "frames 2" holds twice and is done on the third call,
      // where the next step runs ahead of the third frame.
      if (framesLeft_ == 0) return Progress::Done;
      --framesLeft_;
      return Progress::Hold;
    case Kind::UntilCount:
    case Kind::UntilState:
    case Kind::UntilScreen:
      return awaitUntil(s);
    case Kind::Quit:
      stopOutcome_ = Outcome::Quit;
      return Progress::Stop;
    default:
      return act(s);
  }
}

ScriptRunner::Progress ScriptRunner::awaitUntil(const ScriptStep& s) {
  if (!entered_) {
    entered_ = true;
    framesLeft_ = framesCovering(s.within, dt_).value_or(kMaxRunFrames);
  }
  std::optional<bool> holds = untilHolds(s);
  if (!holds) return Progress::Stop;
  if (*holds) return Progress::Done;
  // The condition is tested before the budget: a limit of 2 frames gives three looks, one before
  // each frame and one after the last.
  if (framesLeft_ == 0) return fail(Outcome::TimedOut, s, "gave up after " + secondsText(s.within));
  --framesLeft_;
  return Progress::Hold;
}

std::optional<bool> ScriptRunner::untilHolds(const ScriptStep& s) {
  const char* missing = nullptr;
  switch (s.kind) {
    case Kind::UntilCount:
      if (probes_.count) return probes_.count() >= s.number;
      missing = "the game has no count yet";
      break;
    case Kind::UntilState:
      if (probes_.state) {
        std::optional<float> t = probes_.state(s.node, s.state);
        // An empty time means not there yet, so the script goes on waiting. Without a minimum any
        // time will do; with 0.5, a time of 0.4 waits and 0.5 passes.
        return t && (!s.minNormalizedTime || *t >= *s.minNormalizedTime);
      }
      missing = "the game has no animation states yet";
      break;
    case Kind::UntilScreen:
      if (probes_.screen) return probes_.screen() == s.screen;
      missing = "the game has no screens yet";
      break;
    default:
      return true;
  }
  // Called for its side effects: the callers see the empty result and stop with the outcome and
  // message stored here.
  fail(Outcome::Failed, s, missing);
  return std::nullopt;
}

// Finishes within the call, so a "down" directly followed by "up" reaches the input with no frame
// between them; a frames step in between makes the press last.
ScriptRunner::Progress ScriptRunner::act(const ScriptStep& s) {
  InputDevice& input = world_.input();
  switch (s.kind) {
    case Kind::Button: {
      if (!probes_.button) return fail(Outcome::Failed, s, "the game has not said which device is its button");
      ButtonBinding binding = probes_.button();
      if (binding.pointer)
        input.setPointerButton(s.on);
      else
        input.setKey(binding.key, s.on);
      world_.trace().event("input").str("button", s.on ? "down" : "up");
      break;
    }
    case Kind::Pointer:
      input.setPointerPosition(s.pointer);
      world_.trace().event("input").nums("pointer", {s.pointer.x, s.pointer.y});
      break;
    case Kind::Key:
      input.setKey(s.key, s.on);
      world_.trace().event("input").str("key", s.keyName).str("state", s.on ? "down" : "up");
      break;
    case Kind::Focus:
      world_.applicationFocus(s.on);
      break;
    case Kind::Pause:
      world_.applicationPause(s.on);
      break;
    default:
      break;
  }
  return Progress::Done;
}

}  // namespace engine
