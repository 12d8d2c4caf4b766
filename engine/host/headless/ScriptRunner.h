#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/host/headless/InputScript.h"

namespace engine {

class World;
struct HeadlessProbes;

// Plays an input script into a world between frames. Steps that act (button, pointer, keys,
// focus, pause) run at once; steps that wait (wait, frames, until) hold the script for as
// many frames as they need.
class ScriptRunner {
 public:
  enum class Outcome {
    Run,       // run the next frame
    Quit,      // the script said quit
    TimedOut,  // an until gave up; message() says which line
    Failed,    // a step needs something the game lacks; message() says what
  };

  ScriptRunner(const InputScript& script, World& world, const HeadlessProbes& probes, double dt);

  // Call before each frame.
  Outcome beforeFrame();
  // Call once the run has used up its frames: an until still waiting then counts as timed out.
  Outcome atEnd();
  const std::string& message() const { return message_; }

 private:
  enum class Progress { Done, Hold, Stop };
  Progress step(const ScriptStep& s);
  Progress act(const ScriptStep& s);
  Progress awaitUntil(const ScriptStep& s);
  // Whether the until's subject is there yet; empty (with message_ set) when the game has
  // no probe for it.
  std::optional<bool> untilHolds(const ScriptStep& s);
  Progress fail(Outcome outcome, const ScriptStep& s, const std::string& what);

  const InputScript& script_;
  World& world_;
  const HeadlessProbes& probes_;
  double dt_;
  std::size_t next_ = 0;
  bool entered_ = false;         // the current step has started waiting
  std::int64_t framesLeft_ = 0;  // of the current waiting step
  Outcome stopOutcome_ = Outcome::Run;
  std::string message_;
};

}  // namespace engine
