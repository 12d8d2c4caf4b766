/*
 * Fills the start-up scene with the nodes that the rest of the game relies on. StartupScene::build
 * adds the records first, then platform, display, input, scene loading, sound, time and service
 * nodes, and leaves the screens for the end, once a default font is set. Most nodes stand at the
 * scene's root; the platform services and localization are built under one shared "Services" node.
 */
#include "content/scenes/StartupScene.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "content/localization/LocalizationNodes.h"
#include "content/sound/GameSound.h"
#include "content/scenes/screens/ScreenProbe.h"
#include "content/scenes/screens/Screens.h"
#include "engine/core/World.h"
#include "engine/render/FontList.h"
#include "engine/ui/UiSystem.h"
#include "game/display/FrameRateManager.h"
#include "game/display/ResolutionManager.h"
#include "game/display/ScreenManager.h"
#include "game/display/SetMasterTextureLimit.h"
#include "game/display/SleepManager.h"
#include "game/flow/GameSessionTimer.h"
#include "game/flow/SceneLoader.h"
#include "game/flow/TimeScaleManager.h"
#include "game/play/CharacterManager.h"
#include "game/play/GamePlatform.h"
#include "game/play/InputManager.h"
#include "game/records/GameSession.h"
#include "game/records/GameUIStateShared.h"
#include "game/records/PlatformData.h"
#include "game/records/Progress.h"
#include "game/records/Settings.h"
#include "game/services/PlatformServices.h"

namespace {

// Texts that name no font of their own (numbers, the languages' own names) draw in the
// default fonts: DejaVu Sans with VL Gothic behind it, so both scripts show.
void ensureDefaultFont(engine::World& world) {
  // A default font that is already set is kept, so a second call on the same world adds no second
  // FontList.
  auto& ui = engine::ui::UiSystem::of(world);
  if (ui.defaultFont()) return;
  // The list is created as a service of the world, not as a local, because UiSystem is given a
  // pointer to it that must stay valid after this function returns.
  auto& fonts = world.addService<engine::render::FontList>();
  std::string error;
  // A failure to load becomes an exception carrying the list's own message. It leaves the function
  // before setDefaultFont, so UiSystem never receives a list that failed to load.
  if (!fonts.addDefaults(error)) throw std::runtime_error(error);
  ui.setDefaultFont(&fonts);
}

}  // namespace

void StartupScene::build(engine::World& world, engine::Scene& scene) {
  // Components of a scene being built wake when it activates, so the file names below are
  // in place before the records load.
  engine::Node& records = world.createNode("Records", nullptr, &scene);
  // Each of these four records has its own file name; two sharing one would collide.
  // GameUIStateShared below is given none.
  records.addComponent<GameSession>().fileName = "GameSession";
  records.addComponent<Progress>().fileName = "Progress";
  records.addComponent<Settings>().fileName = "Settings";
  records.addComponent<PlatformData>().fileName = "PlatformData";
  records.addComponent<GameUIStateShared>();

  world.createNode("GamePlatform", nullptr, &scene).addComponent<GamePlatform>();
  // The five display components share this one node, so disabling or destroying it affects them
  // all together.
  engine::Node& display = world.createNode("ScreenManager", nullptr, &scene);
  display.addComponent<ScreenManager>();
  display.addComponent<FrameRateManager>();
  display.addComponent<SleepManager>();
  display.addComponent<SetMasterTextureLimit>();
  display.addComponent<ResolutionManager>();
  world.createNode("InputManager", nullptr, &scene).addComponent<InputManager>();
  world.createNode("SceneLoader", nullptr, &scene).addComponent<SceneLoader>();
  world.createNode("CharacterManager", nullptr, &scene).addComponent<CharacterManager>();
  buildSoundsNode(world, scene);
  buildMixNode(world, scene);

  engine::Node& time = world.createNode("GameTime", nullptr, &scene);
  time.addComponent<TimeScaleManager>();
  time.addComponent<GameSessionTimer>();

  engine::Node& services = world.createNode("Services", nullptr, &scene);
  PlatformServices::buildNodes(world, services);
  buildLocalizationNodes(world, services);

  // Comes before the screens, so a font that cannot be loaded stops the build before any of them
  // is created.
  ensureDefaultFont(world);
  screens::buildScreens(world, scene);
  // Registered last, when the screens already exist.
  registerScreenProbe(world);
}
