#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "ArtTestKit.h"
#include "VisitorArtKit.h"
#include "content/scenes/visitors/Monkeys.h"
#include "content/scenes/visitors/VisitorArt.h"
#include "content/scenes/visitors/VisitorPlaces.h"

namespace {

using art_test::DogWorld;
namespace places = visitor_places;

// What a visitor draws of itself on the stage over some states: the pixels of its body (not its
// soft shadow, which over the magenta backdrop stays magenta in hue) at each state's start,
// middle and end, and their bounds for the messages.
struct Body {
  std::vector<bool> pixels;
  int count = 0;
  art_test::Coverage box{0, 1e9f, -1e9f, 1e9f, -1e9f};
};

Body bodyOf(const VisitorArt& art, const std::vector<const char*>& states) {
  auto graph = visitor_art::graph(art.graph);
  DogWorld w(visitor_art::stillGraphJson(*graph));
  drawVisitor(w.world, w.dog, art);
  Body b;
  b.pixels.assign(DogWorld::kWidth * DogWorld::kHeight, false);
  for (const char* s : states)
    for (float t : {0.05f, 0.5f, 1.0f}) {
      const auto& frame = w.show(s, t);
      for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
          const auto p = frame.pixel(x, y);
          if (p.g > 40 || std::abs(int(p.r) - int(p.b)) > 40) b.pixels[y * frame.width() + x] = true;
        }
      const art_test::Coverage c = DogWorld::coverage(frame);
      if (c.pixels == 0) continue;
      b.box.left = std::min(b.box.left, c.left), b.box.right = std::max(b.box.right, c.right);
      b.box.bottom = std::min(b.box.bottom, c.bottom), b.box.top = std::max(b.box.top, c.top);
    }
  b.count = int(std::count(b.pixels.begin(), b.pixels.end(), true));
  return b;
}

int shared(const Body& a, const Body& b) {
  int n = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] && b.pixels[i];
  return n;
}

std::string describe(const char* name, const Body& b) {
  return std::string(name) + " [" + std::to_string(b.box.left) + ", " + std::to_string(b.box.right) + "] x [" +
         std::to_string(b.box.bottom) + ", " + std::to_string(b.box.top) + "]";
}

VisitorArt monkey(const char* graph, engine::Vec3 place, int order) {
  return {graph, monkeys_scene::kPuppet, order, place, monkeys_scene::kScale};
}

// Late in a session, in automatic mode, every visitor is in the room at once. Neighbours that
// the full room crowds together keep clear of each other in all their automatic poses: the
// bear sitting behind the mat's left end and sheep B doing its sit-ups beside it, and the otter
// (waiting to be slapped, then pulled) and the two monkeys right of it. Touching is allowed:
// at most a sliver of either may lie under the other.
TEST(LateStageLayout, InAutomaticModeTheCrowdedNeighboursKeepClearOfEachOther) {
  VisitorArt sheepB = places::kSheepB;
  sheepB.place = {-5.3f, -1.39f, 0};  // the end of its walk
  const Body bear = bodyOf(places::kBear, {"game_bear_01_auto", "game_bear_03_auto"});
  const Body sheep = bodyOf(sheepB, {"game_hitsuji_stay_auto", "game_hitsuji_auto_situp"});
  const Body otterWaiting = bodyOf(places::kOtter, {"game_otter_03_00", "game_otter_04_00", "game_otter_04", "game_otter_05"});
  const Body otterPulled = bodyOf(places::kOtter, {"game_otter_06_00", "game_otter_07", "game_otter_07_end_boil",
                                                   "game_otter_06_00_2", "game_otter_09", "game_otter_10"});
  const Body firstMonkey = bodyOf(monkey(monkeys_scene::kNoseMonkeyGraph, monkeys_scene::kNoseMonkeyPlace, monkeys_scene::kOrder),
                                  {"game_monkey_new_A_stay"});
  const Body secondMonkey = bodyOf(monkey(monkeys_scene::kFollowerGraph, monkeys_scene::kFollowerPlace, monkeys_scene::kOrder - 1),
                                   {"game_monkey_B_in"});
  const struct {
    const char* a;
    const Body& bodyA;
    const char* b;
    const Body& bodyB;
  } pairs[] = {
      {"bear", bear, "sheep B", sheep},
      {"waiting otter", otterWaiting, "first monkey", firstMonkey},
      {"pulled otter", otterPulled, "first monkey", firstMonkey},
      {"waiting otter", otterWaiting, "second monkey", secondMonkey},
      {"pulled otter", otterPulled, "second monkey", secondMonkey},
  };
  for (const auto& p : pairs) {
    SCOPED_TRACE(describe(p.a, p.bodyA) + " / " + describe(p.b, p.bodyB));
    ASSERT_GT(p.bodyA.count, 0);
    ASSERT_GT(p.bodyB.count, 0);
    EXPECT_LE(shared(p.bodyA, p.bodyB), std::min(p.bodyA.count, p.bodyB.count) / 50);
  }
}

}  // namespace
