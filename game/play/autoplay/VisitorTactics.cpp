#include "game/play/autoplay/VisitorTactics.h"

#include "game/play/DogStates.h"

bool VisitorTactics::mouseOnStage(const engine::Node& dog) {
  if (!mouse_)
    if (const engine::Node* picture = dog.parent()) mouse_ = picture->findChild("game_mouse");
  const engine::Node* mouse = mouse_.get();
  return mouse && mouse->activeSelf();
}

namespace {
bool facingTheElephant(std::string_view state) {
  return dog::isIn(dog::kElephantLoop, state) || dog::isIn(dog::kElephantPush, state);
}
}  // namespace

VisitorTactics::Advice VisitorTactics::advise(const engine::Node& dog, std::string_view state) {
  if (facingTheElephant(state)) {
    const bool letItWin = elephantSprays_ || (mouseExit_ == MouseExit::ByElephant && mouseOnStage(dog));
    return letItWin ? Advice::Release : Advice::TapFast;
  }
  if (mouseExit_ == MouseExit::ByCount || !mouseOnStage(dog)) return Advice::None;
  switch (mouseExit_) {
    case MouseExit::PushedOff:
      // Past the top into the long hold: its third stage sends the mouse up the dog's nose,
      // and holding on pushes it off before the hold turns into the dog's vision.
      if (dog::isIn(dog::kTop, state) || dog::isIn(dog::kHold2, state) || dog::isIn(dog::kHold3, state))
        return Advice::Hold;
      return Advice::None;
    case MouseExit::ByElephant: return Advice::None;
    case MouseExit::ByMelt: return Advice::Release;
    case MouseExit::ByCount: break;
  }
  return Advice::None;
}
