#include "content/scenes/screens/Screens.h"

#include "content/scenes/screens/DebugMenu.h"

#include "content/scenes/screens/ScreenKit.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/UIKeepTrackOfLastIngameScreen.h"
#include "game/flow/UISceneLoadAndResetManager.h"
#include "game/flow/UIStateManager.h"

namespace screens {

engine::Node& buildScreens(engine::World& world, engine::Scene& scene) {
  world.createNode("EventSystem", nullptr, &scene).addComponent<engine::ui::EventSystem>();

  engine::Node& canvas = world.createNode("Canvas", nullptr, &scene);
  engine::ui::RectTransform::require(canvas);
  canvas.addComponent<engine::ui::Canvas>();
  canvas.addComponent<engine::ui::GraphicRaycaster>();

  // The screen manager's node holds nothing but screens: it hides all its children when it wakes.
  ScreenSet set;
  set.manager = &fill(canvas, "Screens");
  engine::Node& manager = *set.manager;
  manager.addComponent<UIStateManager>();
  auto& reset = manager.addComponent<UISceneLoadAndResetManager>();
  auto& tracker = manager.addComponent<UIKeepTrackOfLastIngameScreen>();

  set.loading = &screen(manager, "Loading");
  set.restarting = &screen(manager, "Restarting");
  set.title = &screen(manager, "Title");
  set.ingame = &screen(manager, "Ingame");
  set.pause = &screen(manager, "Pause");
  set.confirmRestart = &screen(manager, "ConfirmRestart");
  reset.loadingState = set.loading;
  reset.restartingState = set.restarting;
  tracker.lastIngameScreen = set.ingame;

  fillStartupScreen(*set.loading, set, "loading");
  fillStartupScreen(*set.restarting, set, "restarting");
  fillTitleScreen(*set.title, set);
  fillIngameScreen(*set.ingame, set);
  fillPauseScreen(*set.pause, set);
  fillConfirmRestartScreen(*set.confirmRestart, set);
  buildDebugMenu(canvas);
  return canvas;
}

}  // namespace screens
