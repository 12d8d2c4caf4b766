#include "game/play/autoplay/AutoPlayer.h"

#include "engine/core/Application.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/play/CommandlineParseUtils.h"
#include "game/play/DogStates.h"
#include "game/play/GamePlatform.h"
#include "game/play/InputManager.h"

namespace {

// A person holding a button that does nothing gives up and taps: that is how the title
// screen and a pause are passed.
constexpr float kGiveUpHolding = 1.0f;
constexpr float kFastTap = 0.1f;   // eight to ten taps a second, enough for the elephant
constexpr float kSlowTap = 0.6f;

constexpr dog::LookState kRiseStates[] = {
    {"hukkin_honban_2-1", dog::kBase},           {"game_dog_ke1_honban_2-1", dog::kKe1},
    {"game_dog_ke2_honban_2-1", dog::kKe2},      {"game_girl_hukkin_02-1", dog::kBase},
    {"game_girl_hukkin_02-1_ke1", dog::kKe1},    {"game_girl_hukkin_02-1_ke2", dog::kKe2},
    {"hukkin_honban_omomi", dog::kBase},         {"hukkin_honban_omomi_ke1", dog::kKe1},
    {"hukkin_honban_omomi_ke2", dog::kKe2},      {"hukkin_honban_2-1_ele_enter", dog::kBase},
    {"game_dog_ke1_honban_2-1_ele_enter", dog::kKe1}, {"game_dog_ke2_honban_2-1_ele_enter", dog::kKe2}};
constexpr dog::LookState kTopStates[] = {
    {"hukkin_honban_2-2", dog::kBase},        {"game_dog_ke1_honban_2-2", dog::kKe1},
    {"game_dog_ke2_honban_2-2", dog::kKe2},   {"game_girl_hukkin_03", dog::kBase},
    {"game_girl_hukkin_03_ke1", dog::kKe1},   {"game_girl_hukkin_03_ke2", dog::kKe2},
    {"game_girl_hukkin_03_loop", dog::kBase}, {"game_girl_hukkin_03_ke1_loop", dog::kKe1},
    {"game_girl_hukkin_03_ke2_loop", dog::kKe2}};
constexpr dog::LookState kTapFastStates[] = {
    {"hukkin_honban_2-1_ele_loop", dog::kBase},       {"game_dog_ke1_honban_2-1_ele_loop", dog::kKe1},
    {"game_dog_ke2_honban_2-1_ele_loop", dog::kKe2},  {"hukkin_honban_2-1_ele_push", dog::kBase},
    {"game_dog_ke1_honban_2-1_ele_push", dog::kKe1},  {"game_dog_ke2_honban_2-1_ele_push", dog::kKe2},
    {"game_melt_2", dog::kBase}};
// The ha and bear pause: the girl claps for the bear at a press.
constexpr dog::LookState kTapSlowlyStates[] = {
    {"hukkin_ha", dog::kBase},            {"hukkin_ha_ke1", dog::kKe1},            {"hukkin_ha_ke2", dog::kKe2},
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
  }
  return dog_.get();
}

AutoPlayer::Intent AutoPlayer::intentFor(std::string_view state) const {
  if (dog::isIn(dog::kStay, state)) return Intent::Rest;
  if (dog::isIn(kRiseStates, state)) return Intent::Rise;
  if (dog::isIn(kTopStates, state)) return Intent::LetGoAtTop;
  if (dog::isIn(kTapFastStates, state)) return Intent::TapFast;
  if (dog::isIn(kTapSlowlyStates, state)) return Intent::TapSlowly;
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

void AutoPlayer::endOfFrame() {
  const float dt = world_.time().unscaledDeltaTime;
  sinceEdge_ += dt;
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
