#include "game/visitors/dogVision_controller.h"

#include "game/play/DogStates.h"
#include "game/play/MeltCount.h"
#include "game/play/ScheduleStates.h"
#include "game/play/hukkin.h"
#include "game/play/hukkin_02.h"
#include "game/visitors/VisitorLinks.h"
#include "game/visitors/ashika_controller.h"

using namespace visitor_links;

void dogVision_controller::awake() {
  count = 0;
  count_overMaxTimer = 0;
  animator = node().getComponent<engine::AnimationController>();
  ashika_orinigal_ani = controllerOf(Ashika);
}

// The vision would be left by a release or by its timeout; with no vision yet, it is left
// at once, as by a release (no time has passed without holding).
void dogVision_controller::update() { leaveDogVision(); }

// The schedule stopped sheep B when it entered the vision; hiding the vision lets it move.
void dogVision_controller::onDisable() {
  engine::AnimationController* sheep = sheep_original_ani.get();
  if (sheep && sheep->node().activeInHierarchy()) sheep->setFloat("speed", 0.2f);
}

void dogVision_controller::leaveDogVision() {
  setEnabledOn<hukkin_02>(hukkin, true);
  setEnabledOn<MeltCount>(melt, true);
  if (auto* schedule = componentOf<::hukkin>(hukkin)) {
    schedule->zoomBool_1 = true;
    schedule->zoomBool_2 = true;
  }
  engine::AnimationController* dog = controllerOf(hukkin);
  if (dog) dog->setFloat("speed", 0.2f);

  if (engine::AnimationController* seal = ashika_orinigal_ani.get()) {
    if (isActive(Ashika)) seal->setFloat("speed_02", 0.3f);
    if (auto* sealController = componentOf<ashika_controller>(Ashika); sealController && sealController->ashika_getReady)
      seal->play("game_ashika 1", 0, 0);
  }

  const bool leftByRelease = count_overMaxTimer < static_cast<float>(Timer_noInput_maximum);
  if (dog) {
    const bool lastResting[] = {dogvision_ke0, dogvision_ke1, dogvision_ke2};
    for (const dog::Look look : {dog::kBase, dog::kKe1, dog::kKe2})
      if (lastResting[look]) dog->play(leftByRelease ? dog::kOffRest[look].name : dog::kPlainStayOf[look]);
  }
  if (!leftByRelease) play(sheep_original_ani, "game_hitsuji_stay");

  count = 0;
  count_overMaxTimer = 0;
  setActive(all, false);
}
