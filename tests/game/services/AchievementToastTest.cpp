/*
 * Runs the achievement toast in a services world with a fake backend, stepping frames by hand. A
 * new unlock shows the panel at once, with a text key made from the achievement's id; unlocks that
 * arrive meanwhile wait until it has left, and repeated ones are ignored.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/localization/LocalizedText.h"
#include "game/services/AchievementToast.h"
#include "game/services/PlatformServices.h"
#include "game/services/ServicesWorld.h"

namespace {

using services_test::FakeBackend;

// Made before the world that attaches it.
struct BackendHolder {
  FakeBackend backend;
};

// Bases are built in the order listed, so the backend exists before ServicesWorld takes its
// address.
struct ToastWorld : BackendHolder, services_test::ServicesWorld {
  ToastWorld() : ServicesWorld(&backend) {
    engine::Node& root = world.createNode("Services", nullptr, &scene);
    PlatformServices::buildNodes(world, root);
    toast = root.getComponentInChildren<AchievementToast>(true);
    frame();
  }
  bool shown() const { return toast->panel->activeSelf(); }
  float y() const { return toast->panel->getComponent<engine::ui::RectTransform>()->anchoredPosition.y; }
  const std::string& key() const { return toast->label->key; }
  // The small allowance keeps rounding in the summed steps from adding a frame: run(1) makes ten.
  void run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.1f) frame(0.1f);
  }

  AchievementToast* toast = nullptr;
};

TEST(AchievementToastTest, SlidesInNamingTheAchievementAndLeavesOnUnscaledTime) {
  ToastWorld w;
  ASSERT_TRUE(w.toast);
  EXPECT_FALSE(w.shown());
  w.world.time().timeScale = 0;  // unlocks happen while paused too
  w.achievements->UnlockAchievement("rub");
  EXPECT_TRUE(w.shown());
  EXPECT_EQ(w.key(), "achievement_rub");
  w.run(1);
  EXPECT_FLOAT_EQ(w.y(), 88 + AchievementToast::kMargin) << "up from the bottom edge, clear of the count";
  w.run(1.6f);
  EXPECT_FALSE(w.shown());
}

TEST(AchievementToastTest, UnlocksDuringAToastWaitTheirTurnAndRepeatsShowNothing) {
  ToastWorld w;
  w.achievements->UnlockAchievement("rub");
  w.achievements->UnlockAchievement("one_set");
  w.achievements->UnlockAchievement("rub");  // already unlocked: no toast
  w.run(1);
  EXPECT_EQ(w.key(), "achievement_rub");
  w.run(1.6f);
  EXPECT_TRUE(w.shown());
  EXPECT_EQ(w.key(), "achievement_one_set");
  // As long as the first toast had, 1 + 1.6 seconds. A queued repeat of rub would be showing now.
  w.run(2.6f);
  EXPECT_FALSE(w.shown());
}

}  // namespace
