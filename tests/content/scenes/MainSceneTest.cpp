/*
 * Loads Main_Scene whole into a fresh world per test and reads back what the load and a few frames
 * made of it: hooks on the dog's graph, the schedule's references, which nodes are switched on,
 * and sorting layers. The session's count and roster go in through the fixture's constructor,
 * before the scene is built. The world starts paused, so a test that wants the schedule to act
 * clears isPaused first and then runs frames. Nodes are found by name, so renaming one in the
 * scene breaks these tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "MainSceneWorld.h"
#include "content/scenes/MainScene.h"
#include "content/sound/GameSound.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/World.h"
#include "engine/scene/SortingLayers.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "game/play/InputManager.h"
#include "game/play/MeltCount.h"
#include "game/play/PlayFixture.h"
#include "game/play/PlayHooks.h"
#include "game/visitors/GameplayManager.h"
#include "game/records/GameSession.h"
#include "game/records/GameUIStateShared.h"
#include "game/records/Progress.h"
#include "game/visitors/hukkin.h"

namespace {

using engine::Node;

// Main_Scene as the game loads it, with a way to reach the count keeper.
struct MainSceneWorld : scene_test::MainSceneWorld {
  using scene_test::MainSceneWorld::MainSceneWorld;
  // The lookup is not checked: it needs a loaded scene with a game_igaguri node that carries a
  // hukkin. The component belongs to the world, so the reference must not outlive this fixture.
  hukkin& schedule() const { return *named("game_igaguri")->getComponent<hukkin>(); }
};

// A hook class missing from the graph would leave its part of the count undone without stopping
// the scene, so both the log and the graph itself are searched.
TEST(MainScene, BuildsWithTheDogsGraphAndEveryHookTheCountNeedsOnOneStateEach) {
  MainSceneWorld w;
  ASSERT_NE(w.scene, nullptr);
  w.flags->isPaused = false;
  for (int i = 0; i < 3; ++i) w.world.frame(1.0f / 60);
  for (const auto& line : w.log.lines)
    for (const char* problem : {"failed", "is not set", "hook; those"})
      EXPECT_EQ(line.text.find(problem), std::string::npos) << line.text;
  const engine::AnimationGraph& graph = w.named("game_igaguri")->getComponent<engine::AnimationController>()->graph();
  for (const char* hook : {"visibleCount", "visibleCount_ke1", "visibleCount_ke2", "visibleCount_auto",
                           "girl_stay_counter", "girl_stay_counter_ke1", "girl_stay_counter_ke2"}) {
    // The sum counts hook entries, not states: a class listed twice on one state gives 2 and
    // fails, just as a class on two states does, and a missing one gives 0.
    int states = 0;
    for (const auto& state : graph.states())
      for (const auto& h : state.hooks) states += h.className == hook;
    EXPECT_EQ(states, 1) << hook;
  }
}

// The schedule reaches every node it names; the hooks find theirs by name.
TEST(MainScene, WiresTheScheduleToItsNodesAndHidesTheVisitorsUntilTheirCounts) {
  MainSceneWorld w;
  hukkin& s = w.schedule();
  // Pointers to members let one loop test each field against its node. The pairs are spelled out
  // because the names do not always agree: money_add holds game_monkey_add, and hukkin_02 holds
  // game_igaguri, the node the schedule itself sits on.
  const std::pair<engine::Ref<Node> hukkin::*, const char*> references[] = {
      {&hukkin::game_otter, "game_otter"},         {&hukkin::game_elephant, "game_elephant"},
      {&hukkin::game_dwarf, "game_dwarf"},         {&hukkin::game_bird, "game_bird"},
      {&hukkin::game_mouse, "game_mouse"},         {&hukkin::game_girl, "game_girl"},
      {&hukkin::game_bear, "game_bear_01"},        {&hukkin::game_ashika, "game_ashika"},
      {&hukkin::game_ashika_add1, "game_ashika_add1"}, {&hukkin::game_hitsujiA, "game_hitsuji_addA_01"},
      {&hukkin::game_hitsujiB, "game_hitsuji_addB_01"}, {&hukkin::game_100_movie, "game_100_movie"},
      {&hukkin::newdogs, "game_newdogs"},          {&hukkin::money_add, "game_monkey_add"},
      {&hukkin::game_monkey, "game_monkey"},       {&hukkin::game_turtle, "game_turtle_01"},
      {&hukkin::game_turtle_add, "game_turtle_add"}, {&hukkin::game_200_movie, "game_200_movie"},
      {&hukkin::hukkin_02, "game_igaguri"},        {&hukkin::meltCount, "game_melt"},
      {&hukkin::dogVision_all, "dogVision_all"},   {&hukkin::hotoke, "game_hotoke"},
      {&hukkin::all, "all"}};
  for (const auto& [field, name] : references) {
    // This has to be an assertion that ends the test, because the next line reads the name through
    // the reference.
    ASSERT_TRUE((s.*field)) << name;
    EXPECT_EQ((s.*field)->name(), name);
  }
  // Only whether these are set is tested here, not which component each one holds.
  EXPECT_TRUE(s.animator && s.otter && s.elephant_ani && s.ashika_anim && s.hitsujiB_anim && s.sprite);
  // No frame has run yet, so these are the switches as loading at count 0 leaves them.
  for (const char* shown : {"game_igaguri", "game_otter", "game_hotoke", "game_melt", "game_turtle_parent",
                            "game_monkey_new_A_1", "GameplayManager", "GameScenes", "EndVideo"})
    EXPECT_TRUE(w.named(shown)->activeSelf()) << shown;
  for (const char* hidden : {"game_elephant", "game_dwarf", "game_bird", "game_mouse", "game_girl", "game_bear_01",
                             "game_ashika", "game_ashika_add1", "game_hitsuji_addA_01", "game_hitsuji_addB_01",
                             "game_newdogs", "game_monkey_add", "game_monkey", "game_turtle_add", "game_turtle_01",
                             "game_100_movie", "game_200_movie", "game_melt_movie", "dogVision_all"})
    EXPECT_FALSE(w.named(hidden)->activeSelf()) << hidden;
  auto* manager = w.named("GameplayManager")->getComponent<GameplayManager>();
  EXPECT_TRUE(manager->melt && manager->igaguri && manager->hitsuji_A && manager->hitsuji_B && manager->ashika);
  auto* melt = w.named("game_melt")->getComponent<MeltCount>();
  EXPECT_TRUE(melt->game_melt_movie && melt->igaguri && melt->hitsujiB && melt->bird_poop_1 && melt->bird_poop_2 &&
              melt->hotoke);
}

// A session resumed at a count, once the game runs unpaused, shows what the schedule keys to
// that count through the whole scene: roster, pause switches, schedule and nodes.
TEST(MainScene, AResumedSessionShowsItsCountsVisitors) {
  struct Case {
    std::int64_t count;
    std::vector<CharacterType> roster;
    const char* shown;
  };
  // Only the case at 70 puts a visitor in the roster; the other three show theirs with an empty
  // one.
  const Case cases[] = {{65, {}, "game_hitsuji_addB_01"},
                        {70, {CharacterType::Elephant}, "game_elephant"},
                        {101, {}, "game_newdogs"},
                        {146, {}, "game_monkey"}};
  for (const Case& c : cases) {
    MainSceneWorld w(c.count, c.roster);
    // One frame while still paused must leave the node hidden. Without this check, a node that was
    // simply built active would pass the test.
    w.world.frame(1.0f / 60);
    EXPECT_FALSE(w.named(c.shown)->activeSelf()) << "paused: " << c.shown;
    w.flags->isPaused = false;
    for (int i = 0; i < 3; ++i) w.world.frame(1.0f / 60);
    EXPECT_TRUE(w.named(c.shown)->activeSelf()) << c.shown;
    // Three frames last only 0.05 s, and the count must not have moved in them; otherwise the
    // visitor might have been shown for a later count than the resumed one.
    EXPECT_EQ(GameSession::currentScore(), c.count);
  }
}

// At 230 the change to automatic running is looked for in three places: the schedule's own flag,
// the melt node being switched off, and the state the dog's controller has reached.
TEST(MainScene, PastTwoHundredTheSceneRunsByItself) {
  MainSceneWorld w(230);
  w.flags->isPaused = false;
  for (int i = 0; i < 3; ++i) w.world.frame(1.0f / 60);
  EXPECT_TRUE(w.schedule().bool_automode);
  EXPECT_FALSE(w.named("game_melt")->activeSelf());
  EXPECT_EQ(w.named("game_igaguri")->getComponent<engine::AnimationController>()->currentStateName(), "stay_auto");
}

}  // namespace

// The views that take over the whole stage (the otter's close-up, the dog's own view) draw
// over every character, whatever order a character is given: they sit on a sorting layer of
// their own above the room's.
TEST(MainScene, TheViewsDrawOverEveryCharacterOfTheStage) {
  MainSceneWorld w;
  for (const char* shown : {"otter_closeup", "dogVision_all"}) w.named(shown)->setActive(true);
  w.world.frame(1.0f / 60);
  std::vector<engine::SpriteRenderer*> sprites;
  // Visitors such as game_elephant are hidden at count 0, so leaving out inactive nodes would miss
  // the very characters the views must cover.
  w.world.findObjectsOfType(sprites, /*includeInactive=*/true);
  auto& layers = engine::SortingLayers::of(w.world);
  // The walk starts at the sprite's own node and climbs to the root, so a sprite nested deep
  // inside a view still counts as part of it.
  auto isView = [](const engine::SpriteRenderer* s) {
    for (const engine::Node* n = &s->node(); n; n = n->parent())
      if (n->name() == "otter_closeup" || n->name() == "dogVision_all") return true;
    return false;
  };
  // Each extreme starts at the far end of the range, so the first sprite of its kind replaces it.
  int lowestView = INT32_MAX;
  int highestCharacter = INT32_MIN;
  std::string highestName;
  for (engine::SpriteRenderer* s : sprites) {
    const int layer = layers.indexOf(s->sortingLayerName);
    if (isView(s)) {
      lowestView = std::min(lowestView, layer);
    } else if (layer > highestCharacter) {
      highestCharacter = layer;
      highestName = s->node().name();
    }
  }
  // Without view sprites the lowest would still be INT32_MAX and the comparison below would pass
  // without having tested a view.
  ASSERT_NE(lowestView, INT32_MAX) << "no view sprites";
  // Comparing the two extremes covers each pair of view and character. Sharing a layer fails too:
  // a lowest view on 3 needs the highest character on 2 or below.
  EXPECT_GT(lowestView, highestCharacter) << highestName << " is on a view's layer";
}
