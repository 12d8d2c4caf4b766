#include "game/visitors/hitsuji_addB_controller.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sounds.h"
#include "game/play/InputManager.h"
#include "game/records/GameSession.h"
#include "game/visitors/VisitorLinks.h"

namespace {

constexpr float kWalkSeconds = 10;
// The sounds take longer than the walk, so they are still arriving as the sheep sits down.
constexpr float kSoundSeconds = 16;
// Past this x the sheep has reached its place on the mat.
constexpr float kArrivedX = -5.31f;
// The sounds start this far left of their resting place when the sheep walks in from afar.
constexpr engine::Vec3 kSoundStartOffset{5, 0, 0};
constexpr std::int64_t kLastWalkInCount = 65;
constexpr float kRiseSpeed = 0.2f;

}  // namespace

void hitsuji_addB_controller::awake() {
  animator = node().getComponent<engine::AnimationController>();
  paths = {{-10.54f, -3.84f, 0}, {-5.3f, -1.39f, 0}};
  buildWalk();
}

// The walk and the sounds' travel are one sequence, so pausing it (the dog vision does) stops
// both together.
void hitsuji_addB_controller::buildWalk() {
  engine::Tweens& tweens = engine::Tweens::of(world());
  mySequence = tweens.sequence();
  mySequence.pause();
  if (engine::Node* walker = hitsuji_addB.get())
    mySequence.append(tweens.pathTo(*walker, paths, kWalkSeconds, engine::PathType::Linear).ease(engine::Ease::Linear));
  soundObj_loopSound = &Sounds::Get(SoundEvent::hitsuji_loop).node();
  soundObj_stopSound = &Sounds::Get(SoundEvent::hitsuji_stop).node();
  soundObj_endPosition = soundObj_loopSound->position();
  if (GameSession::currentScore() <= kLastWalkInCount) {
    soundObj_loopSound->setPosition(soundObj_endPosition - kSoundStartOffset);
    soundObj_stopSound->setPosition(soundObj_endPosition - kSoundStartOffset);
  }
  soundPosPaths = {soundObj_loopSound->position(), soundObj_endPosition};
  mySequence.join(tweens.pathTo(*soundObj_loopSound, soundPosPaths, kSoundSeconds, engine::PathType::Linear)
                      .ease(engine::Ease::Linear));
  mySequence.join(tweens.pathTo(*soundObj_stopSound, soundPosPaths, kSoundSeconds, engine::PathType::Linear)
                      .ease(engine::Ease::Linear));
}

// The walk moves only in frames in which the rules resume it. A sequence left running while
// this controller is switched off (by the pause menu, by the buddha) would walk a resting
// sheep away from its place and back, so it is held here and from its creation.
void hitsuji_addB_controller::onDisable() { mySequence.pause(); }

void hitsuji_addB_controller::update() {
  position = node().position();
  mySequence.pause();
  if (!hitsuji_enable) return;
  engine::AnimationController* sheep = animator.get();
  if (!sheep) return;
  const bool down = InputManager::GetInputDown();
  const bool up = InputManager::GetInputUp();
  const engine::AnimationController* sheepA = addA.get();
  if (visitor_links::isActive(hitsuji_addA) && sheepA && sheepA->isInState("game_hitsuji_addA_00") &&
      sheep->isInState("game_hitsuji_addB_00") && down) {
    sheep->setTrigger("hitsuji_addB_on");
    sheep->resetTrigger("hitsuji_addB_off");
  }
  if (up) sheep->setTrigger("hitsuji_addB_off");
  if ((sheep->isInState("game_hitsuji_addB_01") || sheep->isInState("game_hitsuji_addB_02")) &&
      sheep->getFloat("speed") != 0)
    mySequence.play();
  if (position.x > kArrivedX) sheep->setTrigger("hitushi_go_hukkin");
  if (sheep->isInState("game_hitsuji_00")) visitor_links::setActive(hitsuji_addA, false);
  if (up) sheep->setTrigger("hukkin_off");
  situpRules(*sheep, InputManager::GetInputPressed());
}

// Rules 10 to 12: the sit-up cycle, driven by the button as the dog's is.
void hitsuji_addB_controller::situpRules(engine::AnimationController& sheep, bool held) {
  if (sheep.isInState("game_hitsuji_stay") || sheep.isInState("game_hitsuji_stay_2")) {
    sheep.resetTrigger("hukkin_off");
    sheep.setFloat("speed", kRiseSpeed);
    if (done_halfSitUp) {
      Sounds::PlayOneShot(SoundEvent::hitsuji_out, 0.5f);
      done_halfSitUp = false;
    }
    hitsuji_hukkin_started = true;
    if (held)
      sheep.setTrigger("hukkin_trigger");
    else
      sheep.resetTrigger("hukkin_trigger");
  }
  if (sheep.isInState("game_hitsuji_2-1")) {
    sheep.setFloat("speed", held ? kRiseSpeed : -kRiseSpeed);
    const float t = sheep.normalizedTime();
    if (t < 0) sheep.setTrigger("back_stay");
    if (t > 0.2f) done_halfSitUp = true;
    if (t > 0.4f) sheep.setTrigger("go_hukkin2-2");
  }
  if (sheep.isInState("game_hitsuji_off_2")) {
    done_halfSitUp = false;
    sheep.setFloat("speed", held ? -kRiseSpeed : kRiseSpeed);
    if (sheep.normalizedTime() < 0.1f && held) sheep.setFloat("speed", 0);
  }
}
