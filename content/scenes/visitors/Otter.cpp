#include "content/scenes/visitors/Otter.h"

#include "content/scenes/screens/ScreenKit.h"
#include "content/scenes/visitors/CameraCarrier.h"
#include "content/scenes/visitors/VisitorArt.h"
#include "content/scenes/visitors/VisitorPlaces.h"
#include "content/scenes/StageArt.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/PuppetLibrary.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/display/CameraModifiers.h"
#include "game/visitors/game_200_movie_controller.h"
#include "game/ui/UINoise.h"
#include "game/ui/UIOtterGauge.h"
#include "game/visitors/otter/game_otter_closeup_controller.h"
#include "game/visitors/otter/otter_gauge.h"
#include "game/visitors/otter/otter_pull_sound_count.h"
#include "game/visitors/otter/otter_pull_sound_root.h"
#include "game/visitors/otter_controller.h"
#include "game/visitors/otter_pull_score.h"

namespace {

// Over the whole picture, under the screens.
constexpr int kCloseupOrder = 500;
// The close-up is drawn for the whole room's framing: a phone's closer view would cut the
// otter's face under the count. It cuts in and out, so the camera jumps with it.
const CameraState kCloseupFraming{{0, 0}, 1};
// The gauge's range: the weak pull aims at 90, the strong one beyond the top into overdrive.
constexpr float kGaugeMin = 0;
constexpr float kGaugeMax = 100;

// A rounded gauge standing in the play screen's lower left corner, filling from the bottom. By
// the pull the room is full; that corner is the floor it leaves free on every shape (below
// sheep B, left of the turtle), where the right edge has the plant and the second monkey.
void buildGauge(engine::World& world, engine::Node& otter) {
  engine::Node& canvasNode = world.createNode("OtterGaugeCanvas", nullptr, otter.scene());
  engine::ui::RectTransform::require(canvasNode);
  canvasNode.addComponent<engine::ui::Canvas>().sortOrder = 5;

  engine::Node& gauge = screens::element(canvasNode, "UIOtterGauge", {0, 0}, {0, 0}, {screens::kMargin + 20, screens::kMargin},
                                         {80, 220}, {0, 0});
  gauge.addComponent<engine::ui::CanvasGroup>().alpha = 0;
  // The gauge trembles inside its place as the overdrive grows.
  engine::Node& shake = screens::fill(gauge, "Shake");
  auto& noise = shake.addComponent<UINoise>();
  noise.rotationAmplitude = 6;
  noise.translationAmplitude = 8;
  noise.frequency = 12;
  noise.fade = 0;
  screens::panel(shake, screens::Palette::kText, 45);
  engine::Node& well = screens::fill(shake, "Well", 12);
  screens::panel(well, screens::Palette::kCream, 33);
  engine::Node& fill = screens::element(well, "Fill", {0, 0}, {1, 0});
  screens::panel(fill, 0x3FA7B5, 33);
  // The top of the well is the gauge's maximum; the last strip marks the overdrive.
  engine::Node& mark = screens::element(well, "TopMark", {0, 1}, {1, 1}, {0, -4}, {0, 8}, {0.5f, 1});
  screens::panel(mark, 0xF06A5E, 4);

  auto& widget = gauge.addComponent<UIOtterGauge>();
  widget.fill = &fill;
  widget.otter = &otter;
  widget.shake = &shake;
}

}  // namespace

engine::AnimationController& buildOtter(engine::World& world, engine::Node& otter) {
  engine::AnimationController& controller = animateVisitor(world, otter, visitor_places::kOtter);
  otter.addComponent<otter_controller>();
  // Enabled from the start, so a session resumed in its pull phase has a live gauge; in the
  // slap phase it rests at 0 and scores nothing.
  auto& gauge = otter.addComponent<otter_gauge>();
  gauge.min = kGaugeMin;
  gauge.max = kGaugeMax;
  otter.addComponent<otter_pull_score>();
  otter.addComponent<otter_pull_sound_count>();
  otter.addComponent<otter_pull_sound_root>();
  buildGauge(world, otter);
  return controller;
}

void buildOtterCloseup(engine::World& world, engine::Node* parent, engine::Node& dog, game_200_movie_controller& film200,
                       engine::AnimationController* sheepB) {
  engine::Node& root = world.createNode("otter_closeup", parent, film200.node().scene());
  root.setActive(false);
  cameraCarrier(root, "CloseupCameraFraming").addComponent<OverrideCameraSettingsWhileActive>().state = kCloseupFraming;
  engine::Node& node = world.createNode("game_otter_closeup", &root, root.scene());
  puppetVisitor(world, node, "anim/game_otter_closeup.json", "art/game_otter_closeup.puppet.json", kCloseupOrder);
  keepOnSortingLayer(node, stage_art::kViewsLayer, kCloseupOrder);

  auto& closeup = node.addComponent<game_otter_closeup_controller>();
  closeup.igaguri = &dog;
  closeup.hitsuji_ani = sheepB;
  closeup.girl_ani = film200.girl_ani;
  closeup.turtle_ani = film200.turtle_ani;
  closeup.ashika = film200.ashika;
  closeup.bear_ani = film200.bear_ani;
  closeup.newdogs = film200.newdogs;
  closeup.elephant = film200.elephant;
  closeup.dwarf = film200.dwarf;
  closeup.bird = film200.bird;
  closeup.mouse = film200.mouse;
  closeup.aura_dog = film200.aura_dog;
  closeup.hotoke_mini = film200.hotoke_mini;
  closeup.meltCount = film200.meltCount;
  closeup.otter = film200.otter;
  film200.otter_closeup = &root;
}
