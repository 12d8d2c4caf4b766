#include "game/play/autoplay/VisitorCues.h"

#include <cstdint>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "game/play/DogStates.h"
#include "game/play/ScheduleStates.h"
#include "game/records/GameSession.h"

namespace {

// The dog's bear phase, from its pant at the top to the bear's leaving: the girl claps at
// each tap while it lasts.
constexpr dog::LookState kBearPhase[] = {
    {"game_bear_igaguri_01", dog::kBase}, {"game_bear_igaguri_01_ke1", dog::kKe1}, {"game_bear_igaguri_01_ke2", dog::kKe2},
    {"game_bear_igaguri_02", dog::kBase}, {"game_bear_igaguri_02_ke1", dog::kKe1}, {"game_bear_igaguri_02_ke2", dog::kKe2},
    {"game_bear_igaguri_03", dog::kBase}, {"game_bear_igaguri_03_ke1", dog::kKe1}, {"game_bear_igaguri_03_ke2", dog::kKe2}};
// The dog's bark after meeting the new dogs: the girl claps along with each tap.
constexpr dog::LookState kBark[] = {{"game_dog_bark", dog::kBase}, {"game_dog_bark_ke1", dog::kKe1},
                                    {"game_dog_bark_ke2", dog::kKe2}};
// The buddha's stay, while the girl kneels before it.
constexpr std::string_view kBuddhaHover[] = {"game_hotoke_2", "game_hotoke_3", "game_hotoke_4", "game_hotoke_5"};

// A flower is tried for at every fifth count, so the count still moves at a person's pace.
constexpr std::int64_t kFlowerEvery = 5;
// The moment in the new dogs' top at which a press brings the dog to its top as theirs ends
// (a rise takes half a second, their top a second).
constexpr float kPressFrom = 0.25f, kPressUntil = 0.45f;

}  // namespace

void VisitorCues::findVisitors(engine::Node& dog) {
  dog_ = &dog;
  buddha_ = newDogs_ = nullptr;
  if (const engine::Scene* scene = dog.scene())
    scene->forEachNode([this](engine::Node* n) {
      if (n->name() == "game_hotoke") buddha_ = n->getComponent<engine::AnimationController>();
      if (n->name() == "game_newdogs") newDogs_ = n->getComponent<engine::AnimationController>();
      return true;
    });
}

std::optional<VisitorCues::Cue> VisitorCues::cueFor(engine::AnimationController& dogAnim) {
  if (dog_.get() != &dogAnim.node()) findVisitors(dogAnim.node());
  const std::string_view dogState = dogAnim.currentStateName();
  if (dog::isIn(dog::kHa, dogState) || dog::isIn(kBearPhase, dogState) || dog::isIn(kBark, dogState))
    return Cue::TapToClap;
  if (const engine::AnimationController* buddha = buddha_.get())
    for (std::string_view hover : kBuddhaHover)
      if (buddha->isInState(hover)) return Cue::HoldToPray;
  if (waitingForTheNewDogs(dogState)) return Cue::WaitForTheNewDogs;
  return std::nullopt;
}

bool VisitorCues::waitingForTheNewDogs(std::string_view dogState) const {
  if (!dog::isIn(dog::kPlainStay, dogState) || GameSession::hotokeFound()) return false;
  const std::int64_t count = GameSession::currentScore();
  if (count % kFlowerEvery != 0) return false;
  const engine::AnimationController* dogs = newDogs_.get();
  // Frozen new dogs (their rhythm stopped for a film) would never come round: no waiting then.
  if (!dogs || !dogs->node().activeInHierarchy() || dogs->getFloat("speed_0") == 0) return false;
  const float t = dogs->normalizedTime();
  return !(dogs->isInState("game_newdogs_02-2") && t >= kPressFrom && t <= kPressUntil);
}
