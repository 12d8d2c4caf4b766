/*
 * Checks scrolling through inertia, edge behaviour, normalized position and pointer drags. The
 * fixture pins a tall list to the top of a small view, so the list's anchoredPosition.y is the
 * scroll offset: 0 at the top, 800 at the end. Tests set a velocity, an offset or a pointer path,
 * step whole frames and compare that offset, with glide() giving the travel expected when no edge
 * interferes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "InputFixture.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

using namespace ui_test;
using engine::ui::MovementType;
using engine::ui::ScrollRect;

namespace {

// How far a speed decaying per frame by decelerationRate^dt carries the content in n frames.
float glide(float speed, int frames) {
  // r is the decay of one frame, and the result is the sum of speed * kDt * r^k for k = 1..n. The
  // sum starts at r, not 1, because the speed decays before it moves the content in each frame.
  const float r = std::pow(0.135f, kDt);
  return speed * kDt * r * (1 - std::pow(r, static_cast<float>(frames))) / (1 - r);
}

// A 200 x 200 view at the screen centre over a 1000 tall list pinned to its top: 800 units
// can scroll.
struct ScrollRectTest : InputFixture {
  engine::Node& view = element("view", nullptr, {}, {200, 200});
  engine::Node& list = element("list", &view);
  ScrollRect& scroll = view.addComponent<ScrollRect>();
  engine::ui::Button& item(const char* name) {
    engine::ui::Button& b = button(name, &list, {0, -100}, {180, 80});
    // At rest the list's top is at screen y 400, so the item's centre is (400, 300), where the
    // tests press.
    rectOf(b.node()).anchorMin = rectOf(b.node()).anchorMax = {0.5f, 1};  // 100 below the list's top
    return b;
  }
  ScrollRectTest() {
    view.addComponent<engine::ui::Image>();
    view.addComponent<engine::ui::RectMask>();
    auto& rt = rectOf(list);
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    // The anchors stretch across the view, so a zero width delta means the view's width, while
    // 1000 is the full height.
    rt.sizeDelta = {0, 1000};
    scroll.content = &rt;
    scroll.horizontal = false;
    frame();
  }
  float y() { return rectOf(list).anchoredPosition.y; }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) frame();
  }
};

TEST_F(ScrollRectTest, InertiaDecaysByTheDecelerationRatePerSecond) {
  scroll.setVelocity({0, 500});
  run(60);
  EXPECT_NEAR(scroll.velocity().y, 500 * 0.135f, 0.5f);
  EXPECT_NEAR(y(), glide(500, 60), 0.5f);
  run(180);
  // 500 * 0.135^4 is about 0.17 after four seconds, well under the limit. The travel cut off by
  // stopping is about half a unit, within the tolerance of 1 below.
  EXPECT_EQ(scroll.velocity().y, 0);  // below one unit per second it stops
  const float rest = y();
  run(10);
  EXPECT_EQ(y(), rest);
  EXPECT_NEAR(rest, glide(500, 1000), 1.0f);
}

struct MovementCase {
  const char* name;
  MovementType type;
  float start, velocity;
  float expected;  // after two seconds
};

// A start of -100 or 900 lies outside the valid 0..800. A speed of 5000 would carry the list about
// 2400 units in two seconds, so the clamped case is sure to reach the end.
const MovementCase kMovements[] = {
    {"elastic springs back from above the top", MovementType::Elastic, -100, 0, 0},
    {"elastic springs back from past the end", MovementType::Elastic, 900, 0, 800},
    {"clamped stops at the end", MovementType::Clamped, 0, 5000, 800},
    {"unrestricted flies on", MovementType::Unrestricted, 0, 5000, glide(5000, 120)},
};

struct MovementTest : ScrollRectTest, ::testing::WithParamInterface<MovementCase> {};

TEST_P(MovementTest, EdgesFollowTheMovementType) {
  const MovementCase& c = GetParam();
  scroll.movementType = c.type;
  rectOf(list).anchoredPosition.y = c.start;
  scroll.setVelocity({0, c.velocity});
  run(120);
  // The tolerance grows with the distance: 0.5 for an expected 0, but 2.1 for 800.
  EXPECT_NEAR(y(), c.expected, std::fabs(c.expected) * 0.002f + 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Scroll, MovementTest, ::testing::ValuesIn(kMovements), CaseName());

TEST_F(ScrollRectTest, NormalizedPositionRunsFromTheBottomEndToTheTop) {
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-4f);
  // The value is 1 - y / 800, so 0 is the end of the list and 0.25 gives y = 600.
  scroll.setVerticalNormalizedPosition(0);
  EXPECT_NEAR(y(), 800, 1e-3f);
  scroll.setVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(y(), 600, 1e-3f);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.25f, 1e-4f);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentCancelsTheClickAndThrows) {
  item("item");
  frame();
  pointerAt({400, 300}, true);
  for (int i = 1; i <= 10; ++i) pointerAt({400, 300 + 10.0f * static_cast<float>(i)}, true);
  // The content follows the full 100 pixels; the drag threshold is not subtracted from the
  // movement.
  EXPECT_NEAR(y(), 100, 1e-3f);
  pointerAt({400, 400}, false);
  // The item moved along with the pointer and is still under it at the release, so it is the drag
  // that must cancel the click.
  EXPECT_TRUE(clicks.empty());
  EXPECT_GT(scroll.velocity().y, 100);  // it keeps going after the release
  run(30);
  EXPECT_GT(y(), 110);
}

TEST_F(ScrollRectTest, AShortPressOnAnItemStillClicks) {
  item("item");
  frame();
  pointerAt({400, 300}, true);
  // The move is 3 across and 4 up, 5 pixels in all.
  pointerAt({403, 304}, true);  // under the drag threshold
  pointerAt({403, 304}, false);
  EXPECT_EQ(clicks, (std::vector<std::string>{"item"}));
  EXPECT_EQ(y(), 0);
}

}  // namespace
