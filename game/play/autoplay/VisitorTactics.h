#pragma once
#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

// How the built-in player meets the unlockable visitors. Left alone it plays for the count:
// it lets the mouse ride until it is sent off, and taps fast in the elephant's loop (eight to
// ten taps a second: the eleven pushes come well inside the 2 s of loop time that the
// elephant allows). Told to, it plays for one of the mouse's ways of leaving instead, so each of
// them happens in some play: it holds on through the long hold until the mouse is pushed off,
// lets the elephant win so its strong spray blows the mouse away, or idles so the dog melts.
// It sees the mouse only through the node "game_mouse" beside the dog.
class VisitorTactics {
 public:
  enum class MouseExit { ByCount, PushedOff, ByElephant, ByMelt };
  // What the player should do instead of its usual move; None leaves the move as it is.
  enum class Advice { None, Hold, Release, TapFast };

  void playFor(MouseExit exit) { mouseExit_ = exit; }
  MouseExit mouseExit() const { return mouseExit_; }
  // Lets every elephant win: no taps in its loop, so it sucks the dog in and sprays.
  void letTheElephantSpray(bool on) { elephantSprays_ = on; }

  Advice advise(const engine::Node& dog, std::string_view dogState);

 private:
  bool mouseOnStage(const engine::Node& dog);

  MouseExit mouseExit_ = MouseExit::ByCount;
  bool elephantSprays_ = false;
  engine::Ref<engine::Node> mouse_;
};
