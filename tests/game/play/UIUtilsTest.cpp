/*
 * Checks that a screen position counts as over the interface only when the world's raycaster
 * reports a live node there, and that repeated queries do not allocate. The fixture provides the
 * raycaster in SetUp(), and a test varies its hits or takes it away.
 */
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "bench/alloc_counter.h"
#include "game/play/UIUtils.h"

using play_test::FakeRaycaster;

namespace {
struct UIUtilsTest : ::testing::Test {
  engine::World world;
  engine::Node& button = world.createNode("button", nullptr, &world.scenes().createScene("Test"));
  FakeRaycaster raycaster{&button};
  void SetUp() override { world.provide<engine::PointerRaycaster>(&raycaster); }
};
}  // namespace

TEST_F(UIUtilsTest, OnlyALiveHitCountsAndNothingWithoutARaycaster) {
  EXPECT_TRUE(UIUtils::IsPositionOverUI(world, {10, 10}));
  EXPECT_FALSE(UIUtils::IsPositionOverUI(world, {FakeRaycaster::kButtonRight + 1, 10}));
  // A hit without a node (its object is gone) does not count; a live one behind it does.
  raycaster.hits = {nullptr};
  EXPECT_FALSE(UIUtils::IsPositionOverUI(world, {10, 10}));
  raycaster.hits = {nullptr, &button};
  EXPECT_TRUE(UIUtils::IsPositionOverUI(world, {10, 10}));
  world.provide<engine::PointerRaycaster>(nullptr);
  EXPECT_FALSE(UIUtils::IsPositionOverUI(world, {10, 10}));
}

TEST_F(UIUtilsTest, AllocatesNothingAfterTheFirstTest) {
  // Left out of the count, since the first query may set up storage that later ones reuse.
  UIUtils::IsPositionOverUI(world, {10, 10});
  std::uint64_t before = bench::allocationCount();
  // x runs from 0 to 297, so both outcomes are measured: 99 is still on the button and 102 is past
  // it.
  for (int i = 0; i < 100; ++i) UIUtils::IsPositionOverUI(world, {static_cast<float>(i * 3), 10});
  EXPECT_EQ(bench::allocationCount(), before);
}
