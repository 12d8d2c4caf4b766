#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

// A world with an 800 x 600 screen and one root canvas that takes the pointer, plus helpers
// to place elements by their rect transform fields.
namespace ui_test {

using engine::Vec2;

constexpr float kDt = 1.0f / 60;

// A test name from a case's description: letters and digits kept, the rest '_'.
struct CaseName {
  template <class Info>
  std::string operator()(const Info& info) const {
    std::string s = info.param.name;
    for (char& ch : s)
      if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return s;
  }
};

struct UiFixture : ::testing::Test {
  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Test");
  engine::ui::Screen& screen = engine::ui::screenOf(world);
  engine::Node& canvasNode = makeCanvas("Canvas", 0);

  UiFixture() {
    screen.screenWidth = 800;
    screen.screenHeight = 600;
  }

  engine::Node& makeCanvas(const char* name, int sortOrder) {
    engine::Node& n = world.createNode(name, nullptr, &scene);
    n.addComponent<engine::ui::Canvas>().sortOrder = sortOrder;
    n.addComponent<engine::ui::GraphicRaycaster>();
    return n;
  }

  // An element with point anchors at the parent's centre: `centre` and `size` in parent units.
  engine::Node& element(const std::string& name, engine::Node* parent = nullptr, Vec2 centre = {}, Vec2 size = {100, 100}) {
    engine::Node& n = world.createNode(name, parent ? parent : &canvasNode, &scene);
    auto& rt = engine::ui::RectTransform::require(n);
    rt.anchoredPosition = centre;
    rt.sizeDelta = size;
    return n;
  }
  static engine::ui::RectTransform& rectOf(engine::Node& n) { return *n.getComponent<engine::ui::RectTransform>(); }

  void layout() { engine::ui::UiSystem::of(world).layout(); }
  void frame() { world.frame(kDt); }
};

}  // namespace ui_test
