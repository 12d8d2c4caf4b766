#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/display/UIEnableLayoutElementOnLargeScreen.h"

namespace {

// A list of two 50-unit lines with a 30-unit gap between them that only a large screen opens:
// where the second line lands, in canvas units from the list's top, after a frame at each of
// `screenHeights` in turn (a window resized between frames).
float secondLineDepth(std::initializer_list<int> screenHeights) {
  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Test");
  engine::ui::screenOf(world).screenWidth = 1280;
  engine::Node& canvas = world.createNode("canvas", nullptr, &scene);
  engine::ui::RectTransform::require(canvas);
  canvas.addComponent<engine::ui::Canvas>();

  engine::Node& list = world.createNode("list", &canvas, &scene);
  auto& listRect = engine::ui::RectTransform::require(list);
  listRect.sizeDelta = {200, 400};
  auto& layout = list.addComponent<engine::ui::VerticalLayoutGroup>();
  layout.childControlWidth = layout.childControlHeight = true;
  auto line = [&](const char* name, float height) -> engine::Node& {
    engine::Node& n = world.createNode(name, &list, &scene);
    engine::ui::RectTransform::require(n);
    n.addComponent<engine::ui::LayoutElement>().preferredHeight = height;
    return n;
  };
  line("first", 50);
  line("gap", 30).addComponent<UIEnableLayoutElementOnLargeScreen>();
  engine::Node& second = line("second", 50);

  for (int height : screenHeights) {
    engine::ui::screenOf(world).screenHeight = height;
    world.frame(1.0f / 60);
    engine::ui::UiSystem::of(world).layout();
  }
  const engine::ui::Rect top = listRect.screenRect();
  const engine::ui::Rect r = second.getComponent<engine::ui::RectTransform>()->screenRect();
  return (top.y + top.height) - (r.y + r.height);
}

// The gap opens only on a screen taller than 1000 pixels; a disabled one takes no room.
TEST(UIEnableLayoutElementOnLargeScreen, OpensTheGapOnlyOnScreensTallerThanTheThreshold) {
  const struct {
    std::initializer_list<int> heights;
    float depth;
  } cases[] = {
      {{720}, 50},         // a small window: the lines sit together
      {{1000}, 50},        // exactly the threshold is not larger
      {{1001}, 80},        // one pixel more opens the gap
      {{2340}, 80},        // a phone held upright
      {{2340, 720}, 50},   // a window made smaller closes it again
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(*(c.heights.end() - 1));
    EXPECT_FLOAT_EQ(secondLineDepth(c.heights), c.depth);
  }
}

}  // namespace
