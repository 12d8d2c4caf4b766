#include <gtest/gtest.h>

#include <vector>

#include "TestMenu.h"
#include "bench/alloc_counter.h"
#include "engine/render/DrawList.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Rasterizer.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiRenderer.h"

using namespace ui_test;

namespace {

// An unchanged menu, with the pointer moving over it and the keyboard moving the selection,
// lays out, hit-tests, eases its transitions and draws without touching the heap once warm.
TEST_F(TestMenu, ASteadyFrameAllocatesNothing) {
  build();
  engine::render::DrawList list;
  engine::render::Framebuffer target(800, 600);
  engine::render::Rasterizer rasterizer;
  std::vector<engine::Node*> hits;
  auto step = [&](int i) {
    world.input().setPointerPosition({300.0f + static_cast<float>(i % 7) * 10, 300});
    world.input().setKey(engine::KeyCode::DownArrow, i % 20 == 0);
    world.input().setKey(engine::KeyCode::UpArrow, i % 20 == 10);
    frame();
    engine::ui::UiRaycaster::raycastAll(world, {650, 120}, hits);
    list.clear();
    engine::ui::UiRenderer::draw(world, list);
    rasterizer.render(list, target);
  };
  for (int i = 0; i < 60; ++i) step(i);
  const std::uint64_t before = bench::allocationCount();
  ASSERT_GT(before, 0u);  // the counter is live: building the menu allocated
  for (int i = 0; i < 120; ++i) step(i);
  EXPECT_EQ(bench::allocationCount() - before, 0u);
  EXPECT_FALSE(hits.empty());
}

}  // namespace
