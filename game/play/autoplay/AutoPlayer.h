#pragma once
#include <string_view>

#include "game/play/autoplay/VisitorTactics.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/ObjectRegistry.h"
#include "game/play/autoplay/ButtonEpisodes.h"
#include "game/play/autoplay/OtterAutoPlay.h"
#include "game/play/autoplay/VisitorCues.h"

namespace engine {
class World;
}

// A built-in player that plays like a person: it holds through a rise, lets go at the top,
// rests a moment on the mat, taps fast against the elephant and the melt, and taps through
// screens that wait for the button (the title, a pause). It watches the dog only through the
// controller of the node "game_igaguri" and acts only on the input device, at the end of
// each frame, so the next frame's input manager samples what it decided. How it meets the
// unlockable visitors' episodes is its own small piece (VisitorTactics). Its small pauses
// come from the world's seeded random source, so a run with the same seed plays the same.
// While a visitor has the button (or a long hold is worth it), ButtonEpisodes decides instead.
class AutoPlayer final : public engine::FrameSystem {
 public:
  static constexpr std::string_view kArgument = "-autoplay";

  explicit AutoPlayer(engine::World& world);
  ~AutoPlayer() override;
  AutoPlayer(const AutoPlayer&) = delete;
  AutoPlayer& operator=(const AutoPlayer&) = delete;

  // Adds the player when the game's command line asks for it; returns it, or null.
  static AutoPlayer* installIfAsked(engine::World& world);

  bool holding() const { return held_; }
  // How it meets the unlockable visitors (a test may ask for one of the mouse's exits).
  VisitorTactics& tactics() { return tactics_; }

  void endOfFrame() override;

 private:
  // What the player means to do about the state the dog is in.
  enum class Intent { Rest, Rise, LetGoAtTop, Release, TapFast, TapSlowly };

  Intent intentFor(std::string_view state);
  void press(bool down);
  void tap(float interval);
  // True when a visitor's cue decided this frame's button.
  bool followVisitors(engine::AnimationController& controller);
  engine::AnimationController* dog();

  engine::World& world_;
  VisitorCues visitors_;
  engine::Ref<engine::AnimationController> dog_;
  VisitorTactics tactics_;
  std::string_view lastState_;
  float inState_ = 0;     // unscaled seconds in the dog's current state
  float waitFor_ = 0;     // the pause drawn for the current rest or top
  float sinceEdge_ = 0;   // unscaled seconds since the last press or release
  bool held_ = false;
  ButtonEpisodes episodes_;
  OtterAutoPlay otter_;  // the otter and the end of the session come first
};
