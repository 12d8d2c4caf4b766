/*
 * Follows a click from its source to the flag that button actions read. A source, such as the
 * toolkit button, a key or a toggle, raises isClicked on the node's UIButtonState; the flag is
 * cleared early in the next frame, before sources and readers run. The helper components are
 * placed by kFrameOrder: Clicker clicks early in a frame and FlagReader notes the flag late in it.
 * So a click lasts for one frame, and the expected lists hold one entry per frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/UIButtonFromKeyPress.h"
#include "game/ui/UIButtonFromUIEvent.h"
#include "game/records/UIButtonState.h"
#include "game/ui/UIButtonStateFromUIToggle.h"
#include "game/ui/UIIsVisible.h"

namespace {

// Clicks the node's button, as the event system would, once armed: after the flags are
// cleared and before anyone reads them.
class Clicker : public engine::Component {
  CP_COMPONENT(Clicker)
 public:
  // Has to lie between the clearing of the flags and FlagReader's 100. Any earlier and the click
  // would be wiped before it is read.
  static constexpr int kFrameOrder = -9000;
  bool armed = false;
  void update() override {
    if (!armed) return;
    // Disarmed before the click, so one arming gives one click however many frames follow.
    armed = false;
    if (auto* button = node().getComponent<engine::ui::Button>()) button->click();
  }
};

// What a button action sees each frame.
class FlagReader : public engine::Component {
  CP_COMPONENT(FlagReader)
 public:
  static constexpr int kFrameOrder = 100;
  std::vector<bool> seen;
  void update() override { seen.push_back(UIButtonState::clicked(node())); }
};

struct ButtonWorld {
  ButtonWorld() {
    canvas.addComponent<engine::ui::Canvas>();
  }
  engine::Node& button(engine::Node* parent = nullptr) {
    engine::Node& node = world.createNode("Button", parent ? parent : &canvas, &scene);
    auto& rect = engine::ui::RectTransform::require(node);
    // A known size for the test that moves the button out of view.
    rect.sizeDelta = {200, 60};
    node.addComponent<engine::ui::Button>();
    node.addComponent<UIButtonFromUIEvent>();
    node.addComponent<Clicker>();
    node.addComponent<FlagReader>();
    return node;
  }
  void frame() {
    // Laid out first, so that visibility checks in this frame work with current rectangles.
    engine::ui::UiSystem::of(world).layout();
    world.frame(1.0f / 60);
  }
  // Must stay the first member: the scene and the canvas below are created from it, and members
  // are initialized in the order they are declared.
  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Test");
  engine::Node& canvas = world.createNode("Canvas", nullptr, &scene);
};

TEST(ClickFlag, AToolkitClickIsSeenByReadersInExactlyOneFrame) {
  ButtonWorld w;
  engine::Node& button = w.button();
  w.frame();
  button.getComponent<Clicker>()->armed = true;
  w.frame();
  w.frame();
  // Clicked in the second frame and already cleared in the third, so each reader sees it once.
  EXPECT_EQ(button.getComponent<FlagReader>()->seen, (std::vector<bool>{false, true, false}));
  EXPECT_NE(button.getComponent<UIButtonState>(), nullptr);  // added for the source
}

TEST(ClickFlag, DisablingTheNodeClearsTheFlag) {
  ButtonWorld w;
  engine::Node& button = w.button();
  w.frame();
  // Raised by hand after the frame. No further frame runs, so the clearing must come from the
  // deactivation itself.
  button.getComponent<UIButtonState>()->isClicked = true;
  button.setActive(false);
  EXPECT_FALSE(button.getComponent<UIButtonState>()->isClicked);
}

// Position matters only when the node has a UIIsVisible: at 2000 the click counts without it and
// is ignored with it. At 590 the button, 200 wide, is only partly outside, and that is enough to
// ignore the click.
TEST(ClickFlag, AClickOnAButtonPartlyOffScreenIsIgnored) {
  const struct {
    bool withVisibility;
    engine::Vec2 position;
    bool counts;
  } cases[] = {{false, {2000, 0}, true}, {true, {0, 0}, true}, {true, {590, 0}, false}, {true, {2000, 0}, false}};
  for (const auto& c : cases) {
    ButtonWorld w;
    engine::Node& button = w.button();
    button.getComponent<engine::ui::RectTransform>()->anchoredPosition = c.position;
    if (c.withVisibility) button.addComponent<UIIsVisible>();
    // A frame before the click, so the visibility component has run with a laid out button.
    w.frame();
    button.getComponent<Clicker>()->armed = true;
    w.frame();
    EXPECT_EQ(button.getComponent<FlagReader>()->seen.back(), c.counts) << c.position.x << " " << c.withVisibility;
  }
}

TEST(ClickFlag, AKeyCountsUnlessTheNearestCanvasGroupIsNotInteractableWhileToolkitClicksAlwaysCount) {
  const struct {
    bool group, interactable, keyCounts;
  } cases[] = {{false, false, true}, {true, true, true}, {true, false, false}};
  for (const auto& c : cases) {
    ButtonWorld w;
    // The group sits on the parent, not on the button, so the key source has to search upwards for
    // it.
    engine::Node& panel = w.world.createNode("Panel", &w.canvas, &w.scene);
    engine::ui::RectTransform::require(panel);
    if (c.group) panel.addComponent<engine::ui::CanvasGroup>().interactable = c.interactable;
    engine::Node& button = w.button(&panel);
    button.addComponent<UIButtonFromKeyPress>().key = engine::KeyCode::Escape;
    w.frame();
    w.world.input().setKey(engine::KeyCode::Escape, true);
    // The key goes down in this frame and stays down in the next. A source that tested for a held
    // key would give true twice.
    w.frame();
    w.frame();  // held, not pressed again
    w.world.input().setKey(engine::KeyCode::Escape, false);
    // The toolkit's click reaches the flag whatever the group says.
    button.getComponent<engine::ui::Button>()->onClick.invoke();
    auto& seen = button.getComponent<FlagReader>()->seen;
    EXPECT_EQ(seen, (std::vector<bool>{false, c.keyCounts, false})) << c.group << c.interactable;
    // The click was raised after the last frame, so nothing has cleared it yet and the flag can be
    // read directly.
    EXPECT_TRUE(button.getComponent<UIButtonState>()->isClicked);
  }
}

TEST(ClickFlag, AToggleValueChangeRaisesTheFlagButASilentSetDoesNot) {
  ButtonWorld w;
  engine::Node& node = w.world.createNode("Toggle", &w.canvas, &w.scene);
  engine::ui::RectTransform::require(node);
  auto& toggle = node.addComponent<engine::ui::Toggle>();
  node.addComponent<UIButtonStateFromUIToggle>();
  w.frame();
  // Leaves the toggle on without raising the flag, so the setIsOn(false) below is a real change
  // whatever the toggle started as.
  toggle.setIsOnWithoutNotify(true);
  EXPECT_FALSE(UIButtonState::clicked(node));
  toggle.setIsOn(false);
  EXPECT_TRUE(UIButtonState::clicked(node));
  w.frame();
  EXPECT_FALSE(UIButtonState::clicked(node));
}

}  // namespace
