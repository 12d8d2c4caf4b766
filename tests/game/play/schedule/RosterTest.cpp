#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "game/play/CharacterManager.h"
#include "game/play/PlayFixture.h"
#include "game/records/GameSession.h"
#include "game/records/Progress.h"

namespace {

using C = CharacterType;

// The start-up scene's part that the roster needs: the two records and the manager.
struct RosterWorld {
  explicit RosterWorld(std::uint64_t seed = 1) : world(engine::WorldOptions{seed}) {
    world.provide<engine::KeyValueStore>(&store);
    engine::Node& records = world.createNode("Records", nullptr, &scene);
    records.setActive(false);
    records.addComponent<GameSession>().fileName = "GameSession";
    records.addComponent<Progress>().fileName = "Progress";
    records.setActive(true);
    manager = &world.createNode("CharacterManager", nullptr, &scene).addComponent<CharacterManager>();
  }
  // How many draws Refresh made: the world's source against a copy taken before it.
  int drawsSince(engine::Random before) {
    for (int draws = 0; draws < 8; ++draws) {
      engine::Random probe = before;
      if (probe.nextU32() == engine::Random(world.random()).nextU32()) return draws;
      before.value();
    }
    return -1;
  }

  play_test::LogCapture log;
  engine::MemoryKeyValueStore store;
  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Startup");
  CharacterManager* manager = nullptr;
};

// The visitor the latest finish unlocked always comes; the earlier ones come by chance, one
// draw each, in unlock order. With probability 1 every chance comes, with -1 none does.
struct RosterRow {
  int finishes;
  std::vector<C> allChances;
  std::vector<C> noChances;
  int draws;
};

TEST(Roster, RefreshDrawsTheRosterForEachNumberOfFinishes) {
  const RosterRow rows[] = {
      {0, {}, {}, 0},
      {1, {C::Mouse}, {C::Mouse}, 0},
      {2, {C::Mouse, C::Bird}, {C::Bird}, 1},
      {3, {C::Mouse, C::Bird, C::Dwarf}, {C::Dwarf}, 2},
      {4, {C::Mouse, C::Bird, C::Dwarf, C::Elephant}, {C::Elephant}, 3},
      {5, {C::Mouse, C::Bird, C::Dwarf, C::Elephant}, {}, 4},
      {6, {C::Mouse, C::Bird, C::Dwarf, C::Elephant}, {}, 4},
  };
  for (const RosterRow& row : rows) {
    SCOPED_TRACE("finishes " + std::to_string(row.finishes));
    for (float probability : {1.0f, -1.0f}) {
      RosterWorld w;
      Progress::numOfFinish(row.finishes);
      GameSession::AddCharacter(C::Elephant);  // a stale roster is cleared first
      w.manager->probability = probability;
      const engine::Random before = w.world.random();
      w.manager->Refresh();
      EXPECT_EQ(GameSession::characters(), probability > 0 ? row.allChances : row.noChances);
      EXPECT_EQ(w.drawsSince(before), row.draws);
    }
  }
}

// With the default chance of a quarter, from the fifth finish on each visitor comes in about
// a quarter of the sessions, independently of the others.
TEST(Roster, EachEarlierVisitorComesInAQuarterOfTheSessions) {
  RosterWorld w(20240611);
  Progress::numOfFinish(5);
  constexpr int kSessions = 4000;
  int seen[4] = {};
  int none = 0;
  for (int i = 0; i < kSessions; ++i) {
    w.manager->Refresh();
    for (C c : GameSession::characters()) ++seen[static_cast<int>(c)];
    none += GameSession::characters().empty();
  }
  for (int count : seen) EXPECT_NEAR(count, kSessions / 4, kSessions / 25);
  EXPECT_NEAR(none, kSessions * 81 / 256, kSessions / 25);  // (3/4)^4 of the sessions
}

TEST(Roster, AfterTwoFinishesTheBirdAlwaysComesAndTheMouseSometimes) {
  RosterWorld w(7);
  Progress::numOfFinish(2);
  int mice = 0;
  for (int i = 0; i < 400; ++i) {
    w.manager->Refresh();
    ASSERT_TRUE(GameSession::HasCharacter(C::Bird));
    mice += GameSession::HasCharacter(C::Mouse);
  }
  EXPECT_GT(mice, 60);
  EXPECT_LT(mice, 140);
}

// A session that has left GameScene::Game counts as finished one step before the fold.
TEST(Roster, UnlocksCountTheRunningSessionOnceItHasLeftThePlay) {
  struct Case {
    int folded;
    GameScene scene;
    bool birdUnlocked, birdNew, elephantUnlocked;
  };
  const Case cases[] = {{0, GameScene::Game, false, false, false},  {1, GameScene::Game, false, false, false},
                        {1, GameScene::EndScore, true, true, false}, {1, GameScene::Finished, true, true, false},
                        {2, GameScene::EndUnlock, true, false, false}, {3, GameScene::EndVideo, true, false, true}};
  for (const Case& c : cases) {
    RosterWorld w;
    Progress::numOfFinish(c.folded);
    GameSession::gameScene(c.scene);
    SCOPED_TRACE(std::to_string(c.folded) + " folded, scene " + std::to_string(static_cast<int>(c.scene)));
    EXPECT_EQ(CharacterManager::IsUnlocked(C::Bird), c.birdUnlocked);
    EXPECT_EQ(CharacterManager::IsNewlyUnlocked(C::Bird), c.birdNew);
    EXPECT_EQ(CharacterManager::IsUnlocked(C::Elephant), c.elephantUnlocked);
  }
}

TEST(Roster, UnlockFinishCountIsTheTableAndRejectsOtherValues) {
  EXPECT_EQ(CharacterManager::UnlockFinishCount(C::Mouse), 1);
  EXPECT_EQ(CharacterManager::UnlockFinishCount(C::Bird), 2);
  EXPECT_EQ(CharacterManager::UnlockFinishCount(C::Dwarf), 3);
  EXPECT_EQ(CharacterManager::UnlockFinishCount(C::Elephant), 4);
  for (int bad : {-1, 4, 1000}) {
    try {
      CharacterManager::UnlockFinishCount(static_cast<C>(bad));
      ADD_FAILURE() << bad << " was accepted";
    } catch (const std::out_of_range& e) {
      EXPECT_NE(std::string(e.what()).find("character"), std::string::npos) << e.what();
    }
  }
}

TEST(Roster, TheLastManagerCreatedIsTheInstanceUntilItIsDestroyed) {
  RosterWorld w;
  EXPECT_EQ(CharacterManager::Instance, w.manager);
  auto& second = w.world.createNode("Second", nullptr, &w.scene).addComponent<CharacterManager>();
  EXPECT_EQ(CharacterManager::Instance, &second);
  w.world.destroy(second.node());
  w.world.frame(0.1f);
  EXPECT_EQ(CharacterManager::Instance, nullptr);
}

}  // namespace
