/*
 * Gives interface tests buttons that log their clicks and input that takes effect through whole
 * frames. Key and pointer helpers set the device state and then run a frame, after which a test
 * reads clicks or selectedName().
 */
#pragma once
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

// A UiFixture with an event system and helpers that drive the input device frame by frame.
namespace ui_test {

struct InputFixture : UiFixture {
  engine::ui::EventSystem& events = world.createNode("EventSystem", nullptr, &scene).addComponent<engine::ui::EventSystem>();
  std::vector<std::string> clicks;

  engine::ui::Button& button(const std::string& name, engine::Node* parent, Vec2 centre, Vec2 size = {100, 100}) {
    engine::Node& n = element(name, parent, centre, size);
    n.addComponent<engine::ui::Image>();
    auto& b = n.addComponent<engine::ui::Button>();
    b.onClick.addListener([this, name] { clicks.push_back(name); });
    return b;
  }
  // The release gets a frame of its own, so a second press of the same key counts as new.
  void press(engine::KeyCode key) {
    world.input().setKey(key, true);
    frame();
    world.input().setKey(key, false);
    frame();
  }
  // The button state lasts until the next call, so a click takes two calls, down and then up.
  void pointerAt(Vec2 p, bool down) {
    world.input().setPointerPosition(p);
    world.input().setPointerButton(down);
    frame();
  }
  std::string selectedName() const {
    engine::Node* n = events.currentSelected();
    return n ? n->name() : "";
  }
};

}  // namespace ui_test
