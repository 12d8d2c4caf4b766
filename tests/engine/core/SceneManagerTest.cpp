/*
 * Checks opening, background loading, unloading and lookup of scenes through the world's scene
 * manager. The fixture registers builders that create nodes with recorders, so the log shows when
 * a scene's components wake, update and are destroyed. Background loads and unloads finish only as
 * frames run, so those tests step the world before checking the result.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

using namespace testing_core;
using Calls = std::vector<std::string>;

namespace {
struct SceneTest : ::testing::Test {
  CallLog log;  // outlives the world, whose teardown still reports
  engine::World world;
  // Registering only stores the builders; each test starts with no scene open and loads what it
  // needs.
  void SetUp() override {
    world.scenes().registerScene("Base", 0, [this](engine::World& w, engine::Scene& s) {
      w.createNode("base", nullptr, &s).addComponent<Recorder>(log, "base");
    });
    world.scenes().registerScene("Game", 1, [this](engine::World& w, engine::Scene& s) {
      auto& root = w.createNode("game", nullptr, &s);
      root.addComponent<Recorder>(log, "late");
      // Built after "late" but runs first: waking follows frame order, not build order.
      w.createNode("records", &root, &s).addComponent<RecorderAt<-8888>>(log, "records");
    });
  }
};
}  // namespace

TEST_F(SceneTest, LoadingAtOnceWakesComponentsInFrameOrder) {
  ASSERT_NE(world.scenes().loadScene("Game"), nullptr);
  EXPECT_EQ(log.take(), (Calls{"records.awake", "records.onEnable", "late.awake", "late.onEnable"}));
  EXPECT_TRUE(world.scenes().sceneByName("Game")->isLoaded());
  EXPECT_NE(world.find("records"), nullptr);
}

TEST_F(SceneTest, BackgroundLoadHaltsAtNinetyPercentUntilActivationIsAllowed) {
  auto op = world.scenes().loadSceneAsync("Game");
  ASSERT_TRUE(op);
  op->allowSceneActivation = false;
  // The scene is listed as open at once, though it isn't loaded and its nodes can't be found yet.
  EXPECT_EQ(world.scenes().sceneCount(), 1);
  EXPECT_FALSE(world.scenes().sceneAt(0)->isLoaded());
  // Two seconds of frames, so that the load is held back by the flag and not by a lack of time.
  for (int i = 0; i < 20; ++i) world.frame(0.1f);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(world.find("game"), nullptr);
  EXPECT_TRUE(log.take().empty());
  op->allowSceneActivation = true;
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);  // activation completes in a later frame
  world.frame(0.1f);
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_TRUE(op->isDone());
  EXPECT_NE(world.find("game"), nullptr);
}

TEST_F(SceneTest, UnloadingDisablesAndDestroysAndClearsReferences) {
  world.scenes().loadScene("Base");
  world.scenes().loadScene("Game");
  engine::Ref<engine::Node> game(world.find("game"));
  log.take();
  auto op = world.scenes().unloadSceneAsync(1);
  ASSERT_TRUE(op);
  // The unload is only requested so far; the nodes live until the next frame.
  EXPECT_TRUE(game);
  world.frame(0.1f);
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(game);
  EXPECT_EQ(world.scenes().sceneCount(), 1);
  auto calls = log.take();
  EXPECT_EQ(only(calls, ".onDestroy"), (Calls{"records.onDestroy", "late.onDestroy"}));
  // The closing scene gets no update in its last frame, unlike a node passed to destroy, which
  // still gets one.
  EXPECT_EQ(only(calls, ".update"), Calls{"base.update"});
}

TEST_F(SceneTest, OpenScenesByPositionNameAndBuildIndex) {
  world.scenes().loadScene("Base");
  world.scenes().loadScene("Game");
  EXPECT_EQ(world.scenes().sceneAt(1)->name(), "Game");
  EXPECT_EQ(world.scenes().sceneByBuildIndex(0)->name(), "Base");
  EXPECT_EQ(world.scenes().sceneByName("Nope"), nullptr);
  EXPECT_EQ(world.scenes().loadScene("Nope"), nullptr);
  // Replaces what is open, where loadScene adds to it: two scenes become one.
  world.scenes().loadFirstScene();
  ASSERT_EQ(world.scenes().sceneCount(), 1);
  EXPECT_EQ(world.scenes().sceneAt(0)->name(), "Base");
}

namespace {
// Closes its own scene from inside awake, while the load is still waking components.
class ClosesItsScene : public engine::Component {
  CP_COMPONENT(ClosesItsScene)
 public:
  void awake() override { world().scenes().unloadScene(node().scene()); }
};
}  // namespace

TEST_F(SceneTest, ASceneClosedByAComponentWakingInItEndsItsLoadSafely) {
  CallLog& shared = log;
  world.scenes().registerScene("Short", 5, [&shared](engine::World& w, engine::Scene& s) {
    auto& n = w.createNode("short", nullptr, &s);
    n.addComponent<ClosesItsScene>();
    n.addComponent<Recorder>(shared, "after");  // would wake after the scene is gone
  });
  // The builder ran, but the scene was closed before the load returned, so the caller gets null
  // and not a dead scene.
  EXPECT_EQ(world.scenes().loadScene("Short"), nullptr);
  EXPECT_EQ(world.scenes().sceneCount(), 0);
  auto op = world.scenes().loadSceneAsync("Short");
  for (int i = 0; i < 6; ++i) world.frame(0.1f);
  // The operation must finish even though its scene is gone, or code waiting for it would wait
  // forever.
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(world.scenes().sceneCount(), 0);
}
