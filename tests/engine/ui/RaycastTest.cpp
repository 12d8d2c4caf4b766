/*
 * Checks which elements lie under a screen point and in which order, topmost first. The fixture
 * builds three nested images; each table case alters that tree through a callback and lists the
 * hits expected at the screen centre. Every case runs twice, once on a tree that was never raycast
 * and once after an earlier raycast, so stale kept state would show. hitNames lays out before it
 * raycasts, because hits depend on placed rectangles. The remaining tests cover mask clipping,
 * edges and finding the raycaster as a world service.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/PointerRaycaster.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiRaycaster.h"

using namespace ui_test;
using engine::ui::Image;

namespace {

// back (400 x 400) holds front (100 x 100) which holds label (50 x 50), all centred; a second
// canvas may cover them.
struct RaycastTest : UiFixture {
  // Members initialise in declaration order, so each parent must be declared before its child.
  // Around the centre (400, 300), back spans x 200..600, front 350..450 and label 375..425.
  engine::Node& back = image("back", nullptr, {0, 0}, {400, 400});
  engine::Node& front = image("front", &back, {0, 0}, {100, 100});
  engine::Node& label = image("label", &front, {0, 0}, {50, 50});
  std::vector<engine::Node*> hits;

  engine::Node& image(const char* name, engine::Node* parent, Vec2 centre, Vec2 size) {
    engine::Node& n = element(name, parent, centre, size);
    n.addComponent<Image>();
    return n;
  }
  // The hits vector is not cleared here, so raycastAll has to replace its old contents; tests that
  // call this twice rely on that.
  std::vector<std::string> hitNames(Vec2 p) {
    layout();
    engine::ui::UiRaycaster::raycastAll(world, p, hits);
    std::vector<std::string> names;
    for (engine::Node* n : hits) names.push_back(n->name());
    return names;
  }
};

using Names = std::vector<std::string>;

struct RaycastCase {
  const char* name;
  std::function<void(RaycastTest&)> change;
  Names expected;  // at the screen centre
};

const RaycastCase kCases[] = {
    {"topmost first", [](RaycastTest&) {}, {"label", "front", "back"}},
    {"raycast target off", [](RaycastTest& t) { t.front.getComponent<Image>()->raycastTarget = false; },
     {"label", "back"}},
    {"disabled graphic", [](RaycastTest& t) { t.front.getComponent<Image>()->setEnabled(false); }, {"label", "back"}},
    {"group not blocking hides its subtree",
     [](RaycastTest& t) { t.front.addComponent<engine::ui::CanvasGroup>().blocksRaycasts = false; }, {"back"}},
    {"a lower group that ignores its parents blocks again",
     [](RaycastTest& t) {
       // The group on label ends the walk up before it reaches this one, so label is hit while
       // front itself is not.
       t.front.addComponent<engine::ui::CanvasGroup>().blocksRaycasts = false;
       t.label.addComponent<engine::ui::CanvasGroup>().ignoreParentGroups = true;
     },
     {"label", "back"}},
    {"two groups on one node, the second not blocking",
     [](RaycastTest& t) {
       // The first group blocks by default, so the case fails if only one group per node is read.
       t.front.addComponent<engine::ui::CanvasGroup>();
       t.front.addComponent<engine::ui::CanvasGroup>().blocksRaycasts = false;
     },
     {"back"}},
    {"the second of two groups ignores the parents",
     [](RaycastTest& t) {
       // Alone, this group would silence the whole tree; the second group on front cuts it off for
       // front and label.
       t.back.addComponent<engine::ui::CanvasGroup>().blocksRaycasts = false;
       t.front.addComponent<engine::ui::CanvasGroup>();
       t.front.addComponent<engine::ui::CanvasGroup>().ignoreParentGroups = true;
     },
     {"label", "front"}},
    {"destroyed graphic",
     [](RaycastTest& t) {
       // Only the Image goes, not the node, so label stays. The frame is needed because
       // destruction takes effect at a frame's end.
       t.world.destroy(*t.front.getComponent<Image>());
       t.frame();
     },
     {"label", "back"}},
    {"invisible group still blocks", [](RaycastTest& t) { t.front.addComponent<engine::ui::CanvasGroup>().alpha = 0; },
     {"label", "front", "back"}},
    {"inactive node", [](RaycastTest& t) { t.front.setActive(false); }, {"back"}},
    {"raycaster disabled",
     [](RaycastTest& t) { t.canvasNode.getComponent<engine::ui::GraphicRaycaster>()->setEnabled(false); }, {}},
    {"canvas disabled", [](RaycastTest& t) { t.canvasNode.getComponent<engine::ui::Canvas>()->setEnabled(false); },
     {}},
    {"higher canvas on top",
     [](RaycastTest& t) {
       engine::Node& top = t.makeCanvas("Top", 5);
       t.image("cover", &top, {0, 0}, {10, 10});
     },
     {"cover", "label", "front", "back"}},
    {"lower canvas below",
     [](RaycastTest& t) {
       // Created last yet expected last in the hits: the -5 decides the place, not the creation
       // order.
       engine::Node& under = t.makeCanvas("Under", -5);
       t.image("under", &under, {0, 0}, {10, 10});
     },
     {"label", "front", "back", "under"}},
    {"later sibling over earlier",
     [](RaycastTest& t) { t.image("sibling", &t.back, {2, 0}, {10, 10}); }, {"sibling", "label", "front", "back"}},
};

struct RaycastCaseTest : RaycastTest, ::testing::WithParamInterface<RaycastCase> {};

TEST_P(RaycastCaseTest, HitsAtTheCentre) {
  GetParam().change(*this);
  EXPECT_EQ(hitNames({400, 300}), GetParam().expected);
}

// The walks keep each element's interface components between frames: a change made after a
// raycast counts at the next one.
TEST_P(RaycastCaseTest, HitsAtTheCentreAfterAnEarlierRaycast) {
  // ASSERT ends the test if the untouched tree is already wrong, as the second result would then
  // say nothing about kept state.
  ASSERT_EQ(hitNames({400, 300}), (Names{"label", "front", "back"}));
  GetParam().change(*this);
  EXPECT_EQ(hitNames({400, 300}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Raycast, RaycastCaseTest, ::testing::ValuesIn(kCases), CaseName());

TEST_F(RaycastTest, AMaskClipsWhatLiesOutsideItOnly) {
  // At x 460 the point is inside label but past front's right edge, so the mask drops label and
  // front misses by its own bounds.
  front.addComponent<engine::ui::RectMask>();
  rectOf(label).anchoredPosition = {60, 0};  // label spans 435..485, front ends at 450
  EXPECT_EQ(hitNames({440, 300}), (Names{"label", "front", "back"}));
  EXPECT_EQ(hitNames({460, 300}), (Names{"back"}));
}

TEST_F(RaycastTest, EdgesAndMisses) {
  // The top and right edges count as inside: 50 from the centre hits, 51 misses.
  EXPECT_EQ(hitNames({450, 350}), (Names{"front", "back"}));  // the top-right corner of front
  EXPECT_EQ(hitNames({451, 300}), (Names{"back"}));
  EXPECT_EQ(hitNames({10, 10}), (Names{}));
}

TEST_F(RaycastTest, TheEventSystemIsTheWorldsPointerRaycaster) {
  EXPECT_EQ(world.tryService<engine::PointerRaycaster>(), nullptr);
  engine::Node& events = world.createNode("EventSystem", nullptr, &scene);
  auto& system = events.addComponent<engine::ui::EventSystem>();
  auto* raycaster = world.tryService<engine::PointerRaycaster>();
  ASSERT_EQ(raycaster, static_cast<engine::PointerRaycaster*>(&system));
  // This test bypasses hitNames, so it has to run the layout itself before raycasting.
  layout();
  raycaster->raycastAll({400, 300}, hits);
  EXPECT_EQ(hits.size(), 3u);
  // Deactivating the node must withdraw both lookups, by interface and by concrete type.
  events.setActive(false);
  EXPECT_EQ(world.tryService<engine::PointerRaycaster>(), nullptr);
  EXPECT_EQ(world.tryService<engine::ui::EventSystem>(), nullptr);
}

}  // namespace
