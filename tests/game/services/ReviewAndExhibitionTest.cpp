/*
 * Tests two components that act on elapsed time: one records a review request when it is disabled,
 * the other restarts the scene of an unattended stand. The first compares a stored date with a
 * fixed wall clock, so no frames are needed. The second counts frame time since the last input, so
 * its world offers helpers that step idle frames and press a key.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "game/records/RecordWorld.h"
#include "game/services/ExhibitionMode.h"
#include "game/services/RequestReviewOnDisable.h"

namespace {

using namespace std::chrono_literals;

// The review gate: a request at most once a day, the first always; nothing stored reads as
// 1970, and a time that does not parse as well.
TEST(RequestReviewOnDisable, RecordsARequestOnlyADayAfterTheLast) {
  // Noon of a fixed day, which lets stored times one hour apart fall on either side of the 24 hour
  // limit.
  const auto now = std::chrono::sys_days(std::chrono::year{2026} / 12 / 25) + 12h;
  const struct {
    const char* stored;  // the PlatformData text, or null for nothing stored
    bool records;
  } cases[] = {
      {nullptr, true},
      {R"({"lastReviewDateTime":"2026-12-24T13:00:00.0000000Z"})", false},  // 23 h ago
      {R"({"lastReviewDateTime":"2026-12-24T12:00:00.0000000Z"})", true},   // exactly a day
      {R"({"lastReviewDateTime":"2026-12-01T00:00:00.0000000Z"})", true},
      {R"({"lastReviewDateTime":"later"})", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(nothing stored)");
    testing_records::RecordWorld w;
    testing_records::FixedClock clock;
    clock.moment = now;
    w.world.provide<WallClock>(&clock);
    // The clock and the stored text are in place before addAll creates the records that use them.
    if (c.stored) w.store.set("PlatformData", c.stored);
    w.addAll();
    auto& gate = w.world.createNode("gate", nullptr, &w.scene).addComponent<RequestReviewOnDisable>();
    const DateTime before = PlatformData::lastReviewDateTime();
    // Disabling is what triggers the gate; no frame has to run.
    gate.setEnabled(false);
    const DateTime after = PlatformData::lastReviewDateTime();
    if (c.records)
      EXPECT_EQ(after, DateTime::fromUtc(now));
    else
      EXPECT_EQ(after, before);
  }
}

// The setting is chosen before the component is added, so the component finds it from its first
// frame.
struct StandWorld : testing_records::RecordWorld {
  ExhibitionMode* mode = nullptr;
  bool restarted = false;
  explicit StandWorld(bool exhibition) {
    addAll();
    Settings::exhibitionMode(exhibition);
    mode = &world.createNode("stand", nullptr, &scene).addComponent<ExhibitionMode>();
  }
  // Seconds of frames; true once the stand's scene was replaced.
  bool idle(float seconds) {
    // Adding 0.5 before the cut rounds to whole frames of 0.1 s: 150 s gives 1500 frames and 0.2 s
    // gives 2.
    for (int i = 0; i < int(seconds * 10 + 0.5f); ++i) {
      world.frame(0.1f);
      // Only the address of the old scene is compared. Once this returns true, the scene's nodes
      // may be gone, so mode must not be read afterwards.
      if (world.scenes().sceneCount() == 0 || world.scenes().sceneAt(0) != &scene) return true;
    }
    return false;
  }
  // Takes one frame itself. The release is seen in the next frame and must not count as input, or
  // the timeout would start later than the press.
  void press() {
    world.input().setKey(engine::KeyCode::Space, true);
    world.frame(0.1f);
    world.input().setKey(engine::KeyCode::Space, false);
  }
};

TEST(ExhibitionMode, RestartsOnlyAfterMoreThanTheTimeoutSinceSomebodyPlayed) {
  {
    StandWorld untouched(true);
    EXPECT_FALSE(untouched.idle(150)) << "nobody played: no restart";
  }
  {
    StandWorld off(false);
    off.press();
    EXPECT_FALSE(off.idle(150));
    EXPECT_TRUE(off.mode->hasInteracted) << "input is tracked with the setting off";
  }
  StandWorld on(true);
  // Idle time before the press, so a timeout counted from the start of the world instead of from
  // the press would end 30 s too early and fail below.
  on.idle(30);
  on.press();
  const float pressedAt = on.mode->lastInputTime;
  EXPECT_FALSE(on.idle(100 - 0.05f)) << "not at 100 s";
  EXPECT_FLOAT_EQ(on.mode->lastInputTime, pressedAt);
  EXPECT_TRUE(on.idle(0.2f)) << "in the first frame past 100 s";
}

}  // namespace
