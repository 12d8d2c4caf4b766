/*
 * Runs the real game in-process under the headless host and checks what start-up has put in place
 * by the time the game quits. runGame sets the game up, adds a quit hook that copies the live
 * state into an AtQuit, and returns that copy for the tests to compare. One test looks at the
 * scene and the records, the other at which input device a scripted button holds.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "content/Game.h"
#include "engine/core/World.h"
#include "engine/host/headless/ScratchFolderTest.h"
#include "engine/host/headless/HeadlessHost.h"
#include "engine/store/KeyValueStore.h"
#include "game/play/GamePlatform.h"
#include "game/play/InputManager.h"
#include "game/records/GameSession.h"
#include "game/records/GameUIStateShared.h"
#include "game/records/PlatformData.h"
#include "game/records/Progress.h"
#include "game/records/Settings.h"

// The real game in the headless host, in-process, seen from a quit hook.
namespace {
// The defaults match no expected result, so a hook that never ran fails the tests.
struct AtQuit {
  std::string scene;
  int buildIndex = -1;
  std::vector<std::string> recordFiles;
  bool uiFlags = false;
  engine::RuntimePlatform platform{};
  bool keyHeld = false, pointerHeld = false, pressed = false;
};

using StartupSceneTest = headless_test::ScratchFolderTest;

AtQuit runGame(const std::vector<std::string>& args) {
  AtQuit seen;
  auto setup = [&seen](engine::World& world) {
    setupGame(world);
    world.addQuitHook([&seen, &world] {
      engine::Scene* scene = world.scenes().sceneAt(0);
      seen.scene = scene->name();
      seen.buildIndex = scene->buildIndex();
      // Same order as the list the first test expects.
      seen.recordFiles = {GameSession::instance->fileName, Progress::instance->fileName,
                          Settings::instance->fileName, PlatformData::instance->fileName};
      seen.uiFlags = GameUIStateShared::instance != nullptr;
      seen.platform = GamePlatform::instance->platform;
      seen.keyHeld = world.input().key(engine::KeyCode::Space);
      seen.pointerHeld = world.input().pointerButton();
      seen.pressed = InputManager::GetInputPressed();
    });
  };
  std::ostringstream errors;
  // EXPECT, not ASSERT: ASSERT's bare return does not compile in a function that returns a value.
  EXPECT_EQ(engine::HeadlessHost(setup, errors).run(args), 0) << errors.str();
  return seen;
}
}  // namespace

TEST_F(StartupSceneTest, HoldsTheRecordsThePlatformAndTheInputManager) {
  AtQuit seen = runGame({"--frames", "2"});
  EXPECT_EQ(seen.scene, "Startup");
  EXPECT_EQ(seen.buildIndex, 0);
  EXPECT_EQ(seen.recordFiles, (std::vector<std::string>{"GameSession", "Progress", "Settings", "PlatformData"}));
  EXPECT_TRUE(seen.uiFlags);
}

TEST_F(StartupSceneTest, ScriptedButtonIsTheDeviceOfThePlatformTheGameBehavesAs) {
  struct Case {
    std::vector<std::string> gameArgs;
    engine::RuntimePlatform platform;
    bool key, pointer;
  } cases[] = {
      {{}, engine::buildRuntimePlatform(), true, false},
      {{"-platform", "Android"}, engine::RuntimePlatform::Android, false, true},
  };
  // No "up" before "quit", so the button is still held when the hook reads it.
  std::string script = writeScript("down\nframes 2\nquit\n");
  for (const Case& c : cases) {
    std::vector<std::string> args{"--input", script};
    args.insert(args.end(), c.gameArgs.begin(), c.gameArgs.end());
    AtQuit seen = runGame(args);
    EXPECT_EQ(seen.platform, c.platform);
    EXPECT_EQ(seen.keyHeld, c.key);
    EXPECT_EQ(seen.pointerHeld, c.pointer);
    // Pressed on both platforms, whether Space or the pointer is held.
    EXPECT_TRUE(seen.pressed);
  }
}
