// Dialog buttons acting on the one-frame click flag.
#include <gtest/gtest.h>

#include "PressNextFrame.h"

#include "engine/core/World.h"
#include "game/play/GamePlatform.h"
#include "game/records/UIButtonState.h"
#include "game/ui/dialogs/UIButtonOpenUrl.h"
#include "game/ui/dialogs/UICloseDialogButton.h"
#include "game/ui/dialogs/UIDialog.h"
#include "game/ui/dialogs/UIPlatformSpecificUrl.h"
#include "game/ui/dialogs/UIShowDialogButton.h"

namespace {

using ui_test::Press;

// A fresh world and scene for a test. Members are initialised in declaration order, so `world` has
// to stand before `scene`, whose initialiser already uses it.
struct DialogWorld {
  engine::Node& node(const char* name, engine::Node* parent = nullptr) { return world.createNode(name, parent, &scene); }
  // Adds Press on the first click of a button, arms it and runs one frame. The flag is raised and
  // acted on within that frame, so a test can check the result right after the call.
  void click(engine::Node& button) {
    if (!button.getComponent<Press>()) button.addComponent<Press>();
    button.getComponent<Press>()->armed = true;
    world.frame(1.0f / 60);
  }
  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Test");
};

TEST(DialogsTest, ACloseButtonClosesOnlyTheInnermostDialogHoldingIt) {
  DialogWorld w;
  engine::Node& outer = w.node("Outer");
  outer.addComponent<UIDialog>();
  engine::Node& inner = w.node("Inner", &outer);
  inner.addComponent<UIDialog>();
  inner.setActive(false);
  engine::Node& open = w.node("OpenInner", &outer);
  // The opening button sits in the outer dialog, outside the inner one, so it is active while the
  // inner dialog is still hidden.
  open.addComponent<UIShowDialogButton>().dialog = &inner;
  engine::Node& close = w.node("Close", &inner);
  close.addComponent<UICloseDialogButton>();

  w.click(open);
  EXPECT_TRUE(inner.activeSelf());
  // Both dialogs are ancestors of this button. Only the nearer one may close, so the outer one has
  // to be active still.
  w.click(close);
  EXPECT_FALSE(inner.activeSelf());
  EXPECT_TRUE(outer.activeSelf());
}

TEST(DialogsTest, ALinkPerPlatformGroupAndTheDefaultElsewhere) {
  struct Case {
    engine::RuntimePlatform platform;
    // The url expected on the button after activation. LinuxPlayer is in neither platform list, so
    // that case keeps the default.
    const char* url;
  } cases[] = {{engine::RuntimePlatform::Android, "https://a.example/"},
               {engine::RuntimePlatform::IPhonePlayer, "https://i.example/"},
               {engine::RuntimePlatform::LinuxPlayer, "https://default.example/"}};
  for (const Case& c : cases) {
    DialogWorld w;
    w.node("GamePlatform").addComponent<GamePlatform>().platform = c.platform;
    engine::Node& button = w.node("Link");
    // The node stays inactive until both platform entries are filled in. The url is checked
    // straight after activation with no frame run, so the choice must be made while the node is
    // being activated.
    button.setActive(false);
    button.addComponent<UIButtonOpenUrl>().url = "https://default.example/";
    auto& android = button.addComponent<UIPlatformSpecificUrl>();
    android.platforms = {engine::RuntimePlatform::Android};
    android.url = "https://a.example/";
    auto& iphone = button.addComponent<UIPlatformSpecificUrl>();
    iphone.platforms = {engine::RuntimePlatform::IPhonePlayer};
    iphone.url = "https://i.example/";
    button.setActive(true);
    EXPECT_EQ(button.getComponent<UIButtonOpenUrl>()->url, c.url) << c.url;
  }
}

}  // namespace
