/*
 * Polls the dog's animation state each frame and passes it on as triggers to the monkey's own
 * animator. That animator is fetched in awake, while the dog's has to be assigned from outside;
 * until both exist, update does nothing.
 */
#include "game/visitors/monkeys/monkey_controller.h"

#include <string_view>

#include "engine/core/Node.h"
#include "game/visitors/StateNames.h"

namespace {
constexpr std::string_view kDogTop[] = {"hukkin_honban_2-2", "game_dog_ke1_honban_2-2", "game_dog_ke2_honban_2-2"};
constexpr std::string_view kDogLanded[] = {"hukkin_off_honban_2_end", "game_dog_ke1_hukkin_off_2_end",
                                           "game_dog_ke2_hukkin_off_2_end"};
}  // namespace

void monkey_controller::awake() { animator = node().getComponent<engine::AnimationController>(); }

void monkey_controller::update() {
  engine::AnimationController* monkey = animator.get();
  engine::AnimationController* dog = hukkin.get();
  if (!monkey || !dog) return;
  const std::string_view state = dog->currentStateName();
  // The two lists share no name, so a frame raises one trigger at most.
  if (state_names::isAny(kDogTop, state)) monkey->setTrigger("monkey_in");
  if (state_names::isAny(kDogLanded, state)) monkey->setTrigger("monkey_out");
}
