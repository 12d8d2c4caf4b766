/*
 * Draws puppet portraits straight into a draw list, with no layout or renderer, by calling the
 * shape function that puppetPortrait puts on the image. The first test measures the box of the
 * recorded points against the element and looks at the paint colours. The second swaps the
 * platform's log sink to see how an unreadable puppet is reported.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/scenes/screens/PuppetPortrait.h"
#include "content/scenes/screens/VisitorPortraits.h"
#include "engine/core/Node.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Image.h"

namespace {

struct Box {
  // The box starts inside out, so the first point sets all four sides. A list without points gives
  // it back that way, which is why the caller checks for commands before measuring.
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
};

Box drawnBox(const engine::render::DrawList& list) {
  Box b;
  for (const engine::render::Point& p : list.contours().allPoints()) {
    b.x0 = std::min(b.x0, p.x), b.x1 = std::max(b.x1, p.x);
    b.y0 = std::min(b.y0, p.y), b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

// A portrait draws the visitor's own puppet as large as the element allows less its margin,
// centred, upright (the head above the feet is the puppet's business; the box must not be
// mirrored off the element), and tinted by the image's colour: black is a silhouette.
TEST(PuppetPortrait, DrawsThePuppetCentredAsLargeAsFitsAndTinted) {
  struct Case {
    const char* name;
    screens::PortraitPose pose;
    engine::render::Rect rect;
    engine::render::Color color;
  };
  const Case cases[] = {
      {"mouse, wide element", screens::visitorPortrait(CharacterType::Mouse), {0, 0, 300, 100}, {1, 1, 1, 1}},
      {"elephant, tall element away from the origin", screens::visitorPortrait(CharacterType::Elephant),
       {40, 60, 100, 300}, {1, 1, 1, 1}},
      {"buddha as a silhouette", screens::buddhaPortrait(), {0, 0, 160, 160}, {0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World world;
    engine::Scene& scene = world.scenes().createScene("Portraits");
    engine::Node& node = world.createNode("Portrait", nullptr, &scene);
    const float margin = c.pose.margin;
    engine::ui::Image& image = screens::puppetPortrait(world, node, c.pose);
    ASSERT_TRUE(image.shape);
    engine::render::DrawList list;
    image.shape(list, c.rect, c.color);
    ASSERT_FALSE(list.commands().empty()) << "the puppet draws";

    const Box b = drawnBox(list);
    // The margin is a share of the element's side and is taken off both ends: at 0.1, an element
    // of 300 by 100 would leave 240 by 80.
    const float roomX = c.rect.width * (1 - 2 * margin), roomY = c.rect.height * (1 - 2 * margin);
    // The centre is compared in the element's own place, so an offset that got lost shows up: the
    // elephant's element at 40, 60 has its centre at 90, 210.
    EXPECT_NEAR((b.x0 + b.x1) / 2, c.rect.x + c.rect.width / 2, 1.0f);
    EXPECT_NEAR((b.y0 + b.y1) / 2, c.rect.y + c.rect.height / 2, 1.0f);
    EXPECT_LE(b.x1 - b.x0, roomX + 1);
    EXPECT_LE(b.y1 - b.y0, roomY + 1);
    // The scale is the same both ways, so only the tighter side has to be filled. A drawing of 60
    // by 80 in a room of 240 by 80 gives 0.25 and 1, and the larger is what counts.
    EXPECT_NEAR(std::max((b.x1 - b.x0) / roomX, (b.y1 - b.y0) / roomY), 1.0f, 0.01f) << "as large as fits";

    bool tinted = true;
    for (const engine::render::DrawCommand& command : list.commands()) {
      const engine::render::Color& paint = command.paint.color;
      // Only the silhouette case has red at 0, so the two white cases pass this loop untested.
      if (c.color.r == 0 && (paint.r != 0 || paint.g != 0 || paint.b != 0)) tinted = false;
    }
    EXPECT_TRUE(tinted) << "a black image draws every part black";
  }
}

// A portrait whose puppet cannot be read draws nothing, says which file, and leaves the rest of
// the screen to draw.
TEST(PuppetPortrait, APuppetThatCannotBeReadLeavesTheBadgeEmptyAndSaysSo) {
  std::string logged;
  const auto previous = engine::PlatformLog::setSink(
      [&](engine::LogLevel level, std::string_view, std::string_view text) {
        // One line break per error lets the count at the end tell how many were logged.
        if (level == engine::LogLevel::Error) logged += std::string(text) + "\n";
      });
  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Portraits");
  engine::Node& node = world.createNode("Portrait", nullptr, &scene);
  engine::ui::Image& image = screens::puppetPortrait(world, node, {"art/no_such_visitor.puppet.json", "idle", 0});
  engine::render::DrawList list;
  EXPECT_NO_THROW(image.shape(list, {0, 0, 100, 100}, {1, 1, 1, 1}));
  // The second drawing is there to show that the failure is not reported again.
  EXPECT_NO_THROW(image.shape(list, {0, 0, 100, 100}, {1, 1, 1, 1}));
  // The sink writes to a local string, so the previous one must be back before this function ends.
  engine::PlatformLog::setSink(previous);
  EXPECT_TRUE(list.commands().empty());
  EXPECT_NE(logged.find("no_such_visitor.puppet.json"), std::string::npos) << logged;
  EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << "said once, not at every drawing";
}

}  // namespace
