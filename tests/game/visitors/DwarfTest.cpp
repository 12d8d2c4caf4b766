#include <gtest/gtest.h>

#include <set>
#include <string>

#include "UnlockableWorld.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/audio/Sounds.h"
#include "game/visitors/dwarf_controller.h"

namespace {

using unlockable_test::kFrameTime;
using unlockable_test::UnlockableWorld;

struct DwarfWorld : UnlockableWorld {
  explicit DwarfWorld(std::int64_t count) : UnlockableWorld(count, {CharacterType::Dwarf}) {
    node = named("game_dwarf");
    dwarf = node->getComponent<dwarf_controller>();
  }
  float alpha() const { return node->getComponent<engine::SpriteRenderer>()->alpha(); }
  std::string_view state() const { return controllerOf("game_dwarf").currentStateName(); }
  static bool playing(SoundEvent e) { return Sounds::Get(e).isPlaying(); }

  engine::Node* node = nullptr;
  dwarf_controller* dwarf = nullptr;
};

// Shown as the seal shows it, the dwarf fades in, copies the dog's sit-ups with its laugh, fades
// out after its stay and hides; the schedule brings it back 30 counts after it left.
TEST(Dwarf, FadesInCopiesTheSitUpsFadesOutAndReturnsThirtyCountsLater) {
  DwarfWorld w(30);
  w.runUntilCount(31, 10);
  w.node->setActive(true);  // the seal's part
  w.world.frame(kFrameTime);
  EXPECT_LT(w.alpha(), 0.05f);
  std::set<std::string> states;
  bool laughed = false;
  float shownFor = 0, heldFor = 0;  // held idle by another episode the player plays meanwhile
  ASSERT_TRUE(w.runUntil([&] {
    shownFor += kFrameTime;
    if (w.dwarf->timerStop) heldFor += kFrameTime;
    states.emplace(w.state());
    laughed = laughed || w.playing(SoundEvent::dwarf_koshi_loop);
    return !w.node->activeSelf();
  }, 120));
  EXPECT_NEAR(shownFor - heldFor, 30, 0.5f) << "10 s in, 10 s of stay, 10 s out";
  for (const char* s : {"dwarf_1_transition", "dwarf_2_loop", "dwarf_3_transition"}) EXPECT_TRUE(states.count(s)) << s;
  EXPECT_TRUE(laughed);
  EXPECT_FALSE(w.playing(SoundEvent::dwarf_koshi_loop)) << "its loops end with it";
  const std::int64_t leftAt = w.count();
  EXPECT_TRUE(w.runUntil([&] { return w.node->activeSelf(); }, 120));
  EXPECT_EQ(w.count(), leftAt + 30 == 100 ? 101 : leftAt + 30);
  EXPECT_LT(w.alpha(), 0.05f) << "fading in again";
}

// While a monkey visit (or a film, or the dog vision) is shown the dwarf idles and its stay
// does not run out; it goes on once the visit has gone.
TEST(Dwarf, AnotherEpisodeHoldsItIdleAndStopsItsStay) {
  DwarfWorld w(30);
  engine::Node& visit = w.world.createNode("a monkey visit", nullptr, w.scene);
  visit.setActive(false);
  w.dwarf->monkey = &visit;
  w.node->setActive(true);
  ASSERT_TRUE(w.runUntil([&] { return !w.dwarf->entering; }, 12));
  visit.setActive(true);
  const float stayed = w.dwarf->countTime;
  w.runUntil([] { return false; }, 15);
  EXPECT_EQ(w.dwarf->countTime, stayed);
  EXPECT_TRUE(w.dwarf->timerStop);
  EXPECT_EQ(w.state(), "dwarf_0_loop");
  EXPECT_TRUE(w.node->activeSelf());
  visit.setActive(false);
  EXPECT_TRUE(w.runUntil([&] { return !w.node->activeSelf(); }, 25));
}

// In automatic mode it shows at once, follows the automatic sit-ups and stays; the 200 film's
// mute keeps its laugh silent until automatic mode gives it back.
TEST(Dwarf, InAutomaticModeItStaysAndFollowsTheAutomaticSitUps) {
  DwarfWorld w(201);
  w.node->setActive(true);
  w.dwarf->dwaft_soundKill();
  w.dwarf->dwarf_autoMode();
  EXPECT_EQ(w.alpha(), 1.0f);
  int loops = 0;
  bool wasLooping = false, laughed = false;
  ASSERT_TRUE(w.runUntil([&] {
    const bool looping = w.state() == "dwarf_2_loop";
    if (looping && !wasLooping) ++loops;
    wasLooping = looping;
    laughed = laughed || w.playing(SoundEvent::dwarf_koshi_loop);
    return loops >= 2;
  }, 60));
  EXPECT_TRUE(laughed) << "automatic mode unmutes it";
  w.dwarf->dwaft_soundKill();
  bool laughedAfterMute = false;
  w.runUntil([&] {
    laughedAfterMute = laughedAfterMute || w.playing(SoundEvent::dwarf_koshi_loop);
    return false;
  }, 15);
  EXPECT_FALSE(laughedAfterMute);
  EXPECT_TRUE(w.node->activeSelf());
  EXPECT_EQ(w.alpha(), 1.0f);
}

}  // namespace
