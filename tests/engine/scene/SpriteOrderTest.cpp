#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestKit.h"
#include "engine/scene/SortingLayers.h"

namespace {

using scene_test::SceneWorld;

// Sprites that write their name when drawn, so the test reads the drawing order.
struct OrderScene : SceneWorld {
  std::vector<std::string> drawn;

  engine::SpriteRenderer& sprite(const std::string& name, const char* layer, int order, engine::Node* parent = nullptr,
                                 engine::Scene* in = nullptr) {
    engine::Node& node = world.createNode(name, parent, in ? in : &scene);
    auto& s = node.addComponent<engine::SpriteRenderer>();
    s.sortingLayerName = layer;
    s.sortingOrder = order;
    s.setShape([this, name](engine::render::DrawList&, engine::render::Color) { drawn.push_back(name); });
    return s;
  }
  std::vector<std::string> draw() {
    drawn.clear();
    render();
    return drawn;
  }
};

using Names = std::vector<std::string>;

// Sorting layer first, then order in layer, then hierarchy order: depth first within a scene
// (a child created last still draws right after its parent), scenes in the order they opened.
TEST(SpriteOrderTest, LayerThenOrderThenHierarchy) {
  OrderScene s;
  s.camera();
  engine::SortingLayers::of(s.world).setLayers({"Background", "Default", "Front"});
  s.sprite("front", "Front", -50);
  engine::SpriteRenderer& x = s.sprite("x", "Default", 3);
  s.sprite("y", "Default", 3);
  s.sprite("low", "Default", -1);
  s.sprite("wall", "Background", 100);
  s.sprite("stray", "no such layer", 3);  // sorts as "Default"
  s.sprite("x1", "Default", 3, &x.node());
  engine::Scene& other = s.world.scenes().createScene("Other");
  s.sprite("later scene", "Default", 3, nullptr, &other);
  EXPECT_EQ(s.draw(), (Names{"wall", "low", "x", "x1", "y", "stray", "later scene", "front"}));

  // The order is read every frame: the game raises the dog above a visitor mid-play.
  x.sortingOrder = 4;
  EXPECT_EQ(s.draw(), (Names{"wall", "low", "x1", "y", "stray", "later scene", "x", "front"}));
}

TEST(SpriteOrderTest, OnlyLiveSpritesThatACameraSeesAreDrawn) {
  OrderScene s;
  engine::Camera& camera = s.camera();
  s.sprite("shown", "Default", 0);
  s.sprite("disabled", "Default", 0).setEnabled(false);
  s.sprite("hidden node", "Default", 0).node().setActive(false);
  engine::SpriteRenderer& parent = s.sprite("parent", "Default", 0);
  s.sprite("child of inactive", "Default", 0, &parent.node());
  parent.node().setActive(false);
  s.sprite("layer 3", "Default", 0).renderLayer = 3;
  s.sprite("transparent", "Default", 0).setAlpha(0);
  EXPECT_EQ(s.draw(), (Names{"shown", "layer 3"}));
  camera.cullingMask = ~(1u << 3);
  EXPECT_EQ(s.draw(), (Names{"shown"}));
  camera.setEnabled(false);
  EXPECT_EQ(s.draw(), (Names{}));
}

}  // namespace
