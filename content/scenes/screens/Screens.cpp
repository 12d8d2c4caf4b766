#include "content/scenes/screens/Screens.h"

#include "content/scenes/PictureAspect.h"
#include "content/scenes/screens/DebugMenu.h"
#include "content/scenes/screens/DogFace.h"
#include "game/ui/UIShowDogFaceIfUIStateIsTagged.h"
#include "engine/ui/AspectRatioFitter.h"
#include "game/display/AspectComponents.h"
#include "game/display/UICanvasMinimumWidth.h"
#include "game/display/UICanvasScaleOutputMultiplierFromScreenSize.h"

#include "content/scenes/screens/ScreenKit.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/UIKeepTrackOfLastIngameScreen.h"
#include "game/ui/CursorManager.h"
#include "game/ui/UIEnableRaycasterIfPointerInput.h"
#include "game/flow/UISceneLoadAndResetManager.h"
#include "game/flow/UIStateManager.h"

namespace screens {

namespace {
// The node takes the picture's aspect, so on a screen wider than the picture what it holds
// stays over the room and not out on the bars.
void fitToPicture(engine::Node& node) {
  node.addComponent<engine::ui::AspectRatioFitter>().aspectMode = engine::ui::AspectMode::FitInParent;
  node.addComponent<AspectRatio>();
  node.addComponent<AspectRatioFromScreen>();
  node.addComponent<ClampAspectRatio>().clampSettings = &kPictureAspect;
  node.addComponent<ApplyAspectRatioToUI>();
}
}  // namespace

engine::Node& buildScreens(engine::World& world, engine::Scene& scene) {
  world.createNode("EventSystem", nullptr, &scene).addComponent<engine::ui::EventSystem>();

  engine::Node& canvas = world.createNode("Canvas", nullptr, &scene);
  engine::ui::RectTransform::require(canvas);
  canvas.addComponent<engine::ui::Canvas>();
  canvas.addComponent<engine::ui::GraphicRaycaster>();
  // Keyboard platforms hide the cursor and ignore the resting mouse; phones take touches.
  canvas.addComponent<CursorManager>();
  canvas.addComponent<UIEnableRaycasterIfPointerInput>();
  // The screens are laid out for a canvas 720 units tall: it keeps that height on every screen,
  // whatever its density (the two bounds meet), so a menu is the same share of the screen on a
  // 720p window, a 4K monitor and a phone held sideways.
  auto& scaler = canvas.addComponent<UICanvasScaleOutputMultiplierFromScreenSize>();
  scaler.minPixelHeight = scaler.maxPixelHeight = 720;
  // Held upright, a screen 720 units tall is too narrow for them: at least 1280 units across.
  canvas.addComponent<UICanvasMinimumWidth>();

  // The screen manager's node holds nothing but screens: it hides all its children when it wakes.
  ScreenSet set;
  set.manager = &fill(canvas, "Screens");
  engine::Node& manager = *set.manager;
  fitToPicture(manager);
  manager.addComponent<UIStateManager>();
  auto& reset = manager.addComponent<UISceneLoadAndResetManager>();
  auto& tracker = manager.addComponent<UIKeepTrackOfLastIngameScreen>();

  set.loading = &screen(manager, "Loading");
  set.restarting = &screen(manager, "Restarting");
  set.title = &screen(manager, "Title");
  set.ingame = &screen(manager, "Ingame");
  set.pause = &screen(manager, "Pause");
  set.confirmRestart = &screen(manager, "ConfirmRestart");
  set.achievements = &screen(manager, "Achievements");
  buildEndScreens(manager, set);
  reset.loadingState = set.loading;
  reset.restartingState = set.restarting;
  tracker.lastIngameScreen = set.ingame;

  fillStartupScreen(*set.loading, set, "loading");
  fillStartupScreen(*set.restarting, set, "restarting");
  fillTitleScreen(*set.title, set);
  fillIngameScreen(*set.ingame, set);
  fillPauseScreen(*set.pause, set);
  fillConfirmRestartScreen(*set.confirmRestart, set);
  fillAchievementsScreen(*set.achievements, set);

  // Over every screen: the dog's face, shown over the menus tagged for it.
  engine::Node& overlay = fill(canvas, "ScreensOverlay");
  fitToPicture(overlay);
  manager.addComponent<UIShowDogFaceIfUIStateIsTagged>().dogFaceObject = &buildDogFace(overlay);
  buildDebugMenu(canvas);
  return canvas;
}

}  // namespace screens
