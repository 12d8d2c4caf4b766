#include "game/play/autoplay/AutoPlayer.h"

#include "engine/core/Application.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/play/CommandlineParseUtils.h"
#include "game/play/DogStates.h"
#include "game/play/GamePlatform.h"
#include "game/play/InputManager.h"
#include "game/play/ScheduleStates.h"

namespace {

// A person holding a button that does nothing gives up and taps: that is how the title
// screen and a pause are passed.
constexpr float kGiveUpHolding = 1.0f;
constexpr float kFastTap = 0.1f;   // eight to ten taps a second, enough for the elephant
constexpr float kSlowTap = 0.6f;
// Each tap within half a second of the last keeps the girl's bout of claps going.
constexpr float kClapTap = 0.25f;
constexpr float kSlapTap = 0.16f;  // about six slaps a second

// The ha and bear pause: the girl claps for the bear at a press.
constexpr dog::LookState kBearStart[] = {
    {"game_bear_igaguri_01", dog::kBase}, {"game_bear_igaguri_01_ke1", dog::kKe1}, {"game_bear_igaguri_01_ke2", dog::kKe2}};

}  // namespace

AutoPlayer::AutoPlayer(engine::World& world) : world_(world) { world_.addSystem(this); }
AutoPlayer::~AutoPlayer() { world_.removeSystem(this); }

AutoPlayer* AutoPlayer::installIfAsked(engine::World& world) {
  const auto* app = world.tryService<engine::Application>();
  if (!app || !CommandlineParseUtils::HasArgument(app->commandLineArgs(), kArgument)) return nullptr;
  return &world.ensureService<AutoPlayer>();
}

engine::AnimationController* AutoPlayer::dog() {
  if (!dog_) {
    engine::Node* node = world_.find("game_igaguri");
    dog_ = node ? node->getComponent<engine::AnimationController>() : nullptr;
    lastState_ = {};  // a new scene's dog starts afresh
  }
  return dog_.get();
}

AutoPlayer::Intent AutoPlayer::intentFor(std::string_view state) {
  using dog::isIn;
  if (engine::AnimationController* controller = dog_.get()) {
    switch (tactics_.advise(controller->node(), state)) {
      case VisitorTactics::Advice::Hold: return Intent::Rise;
      case VisitorTactics::Advice::Release: return Intent::Release;
      case VisitorTactics::Advice::TapFast: return Intent::TapFast;
      case VisitorTactics::Advice::None: break;
    }
  }
  if (isIn(dog::kStay, state)) return Intent::Rest;
  if (isIn(dog::kRiseRule, state) || isIn(dog::kHeavyRise, state) || isIn(dog::kElephantEnter, state))
    return Intent::Rise;
  if (isIn(dog::kTop, state) || isIn(dog::kGirlSitupAny, state)) return Intent::LetGoAtTop;
  if (state == "game_melt_2") return Intent::TapFast;
  if (isIn(dog::kHa, state) || isIn(kBearStart, state)) return Intent::TapSlowly;
  return Intent::Release;
}

void AutoPlayer::press(bool down) {
  if (down == held_) return;
  held_ = down;
  sinceEdge_ = 0;
  engine::InputDevice& input = world_.input();
  if (InputManager::modeFor(GamePlatform::current(world_)) == InputMode::Pointer)
    input.setPointerButton(down);
  else
    input.setKey(engine::KeyCode::Space, down);
}

// One frame down, then up until `interval` has passed.
void AutoPlayer::tap(float interval) {
  if (held_) {
    press(false);
  } else if (sinceEdge_ >= interval) {
    press(true);
  }
}

bool AutoPlayer::followVisitors(engine::AnimationController& controller) {
  const auto cue = visitors_.cueFor(controller);
  if (!cue) return false;
  switch (*cue) {
    case VisitorCues::Cue::TapToClap: tap(kClapTap); break;
    case VisitorCues::Cue::HoldToPray: press(true); break;
    case VisitorCues::Cue::WaitForTheNewDogs: press(false); break;
  }
  return true;
}

void AutoPlayer::endOfFrame() {
  const float dt = world_.time().unscaledDeltaTime;
  sinceEdge_ += dt;
  switch (otter_.decide(world_, dt)) {
    case OtterAutoPlay::Move::Tap: tap(kSlapTap); return;
    case OtterAutoPlay::Move::Hold: press(true); return;
    case OtterAutoPlay::Move::Release: press(false); return;
    case OtterAutoPlay::Move::None: break;
  }
  engine::AnimationController* controller = dog();
  if (!controller) {
    tap(kSlowTap);  // loading or a screen without the dog yet
    return;
  }
  const std::string_view state = controller->currentStateName();
  if (state != lastState_) {
    lastState_ = state;
    inState_ = 0;
    // A person's rhythm: a short rest on the mat, a short stay at the top.
    waitFor_ = world_.random().range(0.1f, 0.45f);
  } else {
    inState_ += dt;
  }
  if (const std::optional<bool> wanted = episodes_.button(*controller, held_, sinceEdge_)) {
    press(*wanted);
    return;
  }
  if (followVisitors(*controller)) return;
  switch (intentFor(state)) {
    case Intent::Rest:
      if (held_ && sinceEdge_ > kGiveUpHolding) {
        press(false);
      } else if (!held_ && inState_ >= waitFor_ && sinceEdge_ >= waitFor_) {
        press(true);
      }
      break;
    case Intent::Rise: press(true); break;
    case Intent::LetGoAtTop:
      if (inState_ >= waitFor_ * 0.5f) press(false);
      break;
    case Intent::TapFast: tap(kFastTap); break;
    case Intent::TapSlowly: tap(kSlowTap); break;
    case Intent::Release: press(false); break;
  }
}
