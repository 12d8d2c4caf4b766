#include <gtest/gtest.h>

#include "engine/ui/UiFixture.h"
#include "game/ui/UIScaleToFitParent.h"

namespace {

using ui_test::UiFixture;
using ui_test::Vec2;

struct ScaleToFitTest : UiFixture {};

// A card keeps its size in an area of the height it was made for, grows in a taller one as far
// as it still fits, and shrinks in one too small for it.
TEST_F(ScaleToFitTest, ACardGrowsWithATallAreaAsFarAsItFitsAndShrinksInASmallOne) {
  struct Case {
    const char* name;
    Vec2 area, card;
    float scale;
  } cases[] = {
      {"landscape", {1280, 720}, {640, 600}, 1},
      {"upright phone band", {1280, 1024}, {640, 600}, 1024.0f / 720},
      {"wide card in the band", {1280, 1024}, {1040, 640}, 0.94f * 1280 / 1040},
      {"as tall as the area", {1280, 720}, {640, 720}, 0.94f},
      {"taller than allowed", {1280, 2000}, {400, 300}, 1.6f},
  };
  for (const Case& c : cases) {
    engine::Node& area = element(c.name, nullptr, {}, c.area);
    engine::Node& card = element("card", &area, {}, c.card);
    card.addComponent<UIScaleToFitParent>();
    layout();
    frame();
    EXPECT_NEAR(card.localScale.x, c.scale, 1e-3f) << c.name;
    area.setActive(false);
  }
}

}  // namespace
