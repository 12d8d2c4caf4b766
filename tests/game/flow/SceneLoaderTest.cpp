/*
 * Runs the scene loader against three registered scenes, a base that creates the loader and two
 * content scenes, and steps the world frame by frame. A request sets a state at once and the
 * following frames carry it through, so the tests check the state, the progress and the open
 * scenes at exact frames. A background load closes the old content before the new scene opens,
 * while an immediate load overlaps them for a frame. Log lines are captured to check what the
 * loader reports.
 */
#include "game/flow/SceneLoader.h"

#include <gtest/gtest.h>

#include "engine/core/PlatformLog.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace {

struct SceneLoaderTest : ::testing::Test {
  engine::World world;
  std::vector<std::string> lines;
  engine::PlatformLog::Sink previous;
  // Points into the world and is not owned. It is null until the base scene is loaded, and each
  // load of that scene points it at the new loader.
  SceneLoader* loader = nullptr;

  void SetUp() override {
    // The sink is shared by the whole process and captures this fixture. Each line is stored as
    // its level name, a colon and the text, so a test can search for the severity too.
    previous = engine::PlatformLog::setSink([this](engine::LogLevel level, std::string_view, std::string_view text) {
      lines.push_back(std::string(engine::logLevelName(level)) + ": " + std::string(text));
    });
    world.addService<engine::Tweens>(world);
    auto empty = [](engine::World& w, engine::Scene& s) { w.createNode("root", nullptr, &s); };
    // The numbers given here are the ones that turn up in scenesToUnload: 0 for the base, 1 and 2
    // for the content scenes.
    world.scenes().registerScene("Base", 0, [this](engine::World& w, engine::Scene& s) {
      loader = &w.createNode("loader", nullptr, &s).addComponent<SceneLoader>();
    });
    world.scenes().registerScene("Main_Scene", 1, empty);
    world.scenes().registerScene("Other", 2, empty);
  }
  // Restored before the members are destroyed, because the world could still log during its own
  // destruction, after the captured lines are gone.
  void TearDown() override { engine::PlatformLog::setSink(previous); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(1.0f / 60);
  }
  bool logged(const std::string& needle) const {
    for (const auto& l : lines)
      if (l.find(needle) != std::string::npos) return true;
    return false;
  }
};

}  // namespace

TEST_F(SceneLoaderTest, CreationClosesContentScenesOpenBesideTheBase) {
  // This base has no loader of its own, so the test can add one after the content scene is open.
  world.scenes().registerScene("EmptyBase", 3, [](engine::World& w, engine::Scene& s) { w.createNode("b", nullptr, &s); });
  engine::Scene* base = world.scenes().loadScene("EmptyBase");
  world.scenes().loadScene("Main_Scene");
  // The loader is created while a content scene is open beside the base.
  loader = &world.createNode("loader", nullptr, base).addComponent<SceneLoader>();
  // The loader takes over the name of the content scene it found, even though it closes that
  // scene. No frame has run, so the closing happens during creation.
  EXPECT_EQ(loader->targetScene, "Main_Scene");
  ASSERT_EQ(world.scenes().sceneCount(), 1);
  EXPECT_EQ(world.scenes().sceneAt(0)->name(), "EmptyBase");
}

TEST_F(SceneLoaderTest, ProgressIsZeroBeforeAnyLoadAndTargetMissing) {
  world.scenes().loadScene("Base");
  EXPECT_FLOAT_EQ(loader->progress(), 0.0f);
  EXPECT_FALSE(loader->isLoading());
}

TEST_F(SceneLoaderTest, BackgroundLoadWithOnlyTheBaseWaitsForNinetyPercentThenActivatesLater) {
  world.scenes().loadScene("Base");
  loader->LoadAsync("Main_Scene");
  EXPECT_TRUE(logged("[ Scene Loader ] Request scene load: Main_Scene"));
  EXPECT_EQ(loader->state, SceneLoader::State::AsyncRequested);
  frames(1);
  EXPECT_EQ(loader->state, SceneLoader::State::AsyncWaitForFinishLoading);
  EXPECT_TRUE(loader->scenesToUnload.empty());
  // The cap turns a load that gets stuck into a failed check instead of an endless loop.
  int guard = 0;
  while (loader->isLoading() && ++guard < 100) frames(1);
  // Loading counts as finished once activation is allowed, one frame before the scene is open.
  // Code that needs the scene itself has to ask IsTargetSceneLoaded.
  EXPECT_FLOAT_EQ(loader->progress(), 0.9f);  // activation allowed, not yet complete
  EXPECT_FALSE(loader->IsTargetSceneLoaded());
  frames(1);
  EXPECT_FLOAT_EQ(loader->progress(), 1.0f);
  EXPECT_TRUE(loader->IsTargetSceneLoaded());
}

TEST_F(SceneLoaderTest, BackgroundReloadUnloadsOldSceneBeforeActivatingTheNew) {
  world.scenes().loadScene("Base");
  world.scenes().loadScene("Main_Scene");
  loader->LoadAsync("Other");
  // The list is filled by the request itself, before any frame, and leaves out the base scene.
  EXPECT_EQ(loader->scenesToUnload, std::vector<std::int32_t>{1});
  bool sawBothLoaded = false;
  for (int i = 0; i < 30; ++i) {
    frames(1);
    // Sampled after every frame, so an overlap seen at the end of even a single frame fails the
    // test.
    sawBothLoaded |= loader->IsSceneLoaded("Main_Scene") && loader->IsSceneLoaded("Other");
  }
  EXPECT_FALSE(sawBothLoaded);
  EXPECT_FALSE(loader->IsSceneLoaded("Main_Scene"));
  EXPECT_TRUE(loader->IsSceneLoaded("Other"));
}

TEST_F(SceneLoaderTest, ImmediateLoadOpensTheNewSceneFirstAndUnloadsTheOldOneFrameLater) {
  world.scenes().loadScene("Base");
  world.scenes().loadScene("Main_Scene");
  loader->LoadSync("Other");
  frames(1);
  EXPECT_TRUE(loader->IsSceneLoaded("Other"));
  EXPECT_TRUE(loader->IsSceneLoaded("Main_Scene"));
  // The old scene stays open for this one frame, and the next frame unloads it and returns the
  // loader to Idle.
  EXPECT_EQ(loader->state, SceneLoader::State::SyncFinishLoading);
  frames(1);
  EXPECT_FALSE(loader->IsSceneLoaded("Main_Scene"));
  EXPECT_EQ(loader->state, SceneLoader::State::Idle);
  EXPECT_FLOAT_EQ(loader->progress(), 1.0f);  // no background load: the target is open
}

TEST_F(SceneLoaderTest, SecondRequestWhileBusyIsRefusedWithTheStateName) {
  struct Case {
    bool async;
    const char* state;
  };
  for (Case c : {Case{true, "AsyncRequested"}, Case{false, "SyncRequested"}}) {
    // Otherwise a message from the first case could satisfy the search in the second.
    lines.clear();
    // Closes what the previous case left open: a second base scene's loader would unload
    // its own scene while that scene is still being activated.
    world.scenes().loadFirstScene();
    // No frame runs between the two calls, so the first request is still in its requested state,
    // and that is the name the refusal has to log. The first target must survive the refusal.
    loader->Load("Main_Scene", c.async);
    loader->Load("Other", true);
    EXPECT_EQ(loader->targetScene, "Main_Scene");
    EXPECT_TRUE(logged(std::string("warning: ") + "") && logged(std::string("[ Scene Loader ] Can't load: ") + c.state))
        << c.state;
  }
}

TEST_F(SceneLoaderTest, TweensAreClearedInEveryFrameOfALoad) {
  world.scenes().loadScene("Base");
  auto& target = world.createNode("tweened", nullptr, world.scenes().sceneAt(0));
  auto& tweens = world.service<engine::Tweens>();
  loader->LoadAsync("Main_Scene");
  int cleared = 0, framesLoading = 0;
  while (loader->isLoading() && framesLoading < 100) {
    // Ten seconds is far longer than one frame, so the tween cannot have ended by itself: if it is
    // inactive after the frame, the loader cleared it.
    auto t = tweens.moveTo(target, {5, 0, 0}, 10.0f);
    frames(1);
    ++framesLoading;
    cleared += tweens.isActive(t.handle()) ? 0 : 1;
  }
  // More than one frame is required, so that the count below covers the waiting as well as the
  // first step.
  EXPECT_GT(framesLoading, 1);
  EXPECT_EQ(cleared, framesLoading);
  // The tweens were cleared before they could move the node, since one advanced frame would
  // already have shifted it from 0.
  EXPECT_EQ(target.localPosition.x, 0.0f);
}

// A name that was not registered has to bring the loader back to rest within three frames, with
// progress at 0 because the target is not open.
TEST_F(SceneLoaderTest, UnknownSceneEndsTheRequestInsteadOfWaitingForever) {
  world.scenes().loadScene("Base");
  loader->LoadAsync("Missing");
  frames(3);
  EXPECT_FALSE(loader->isLoading());
  EXPECT_FLOAT_EQ(loader->progress(), 0.0f);
}
