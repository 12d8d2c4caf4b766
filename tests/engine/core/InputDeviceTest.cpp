/*
 * Feeds key reports to an input device and checks that anyKey answers from the keys held, not from
 * a count of reports. A table runs short press and release sequences, and a second test presses
 * again after releaseAll.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/InputDevice.h"

namespace {

using engine::KeyCode;

struct KeyStep {
  KeyCode key;
  bool down;
};

struct AnyKeyCase {
  const char* name;
  std::vector<KeyStep> steps;
  bool releaseAllAfter;
  bool anyKey;
};

// anyKey must follow the keys held however the host reports them: repeated reports of the
// same state (key repeat, a lost release re-sent) must not leave a phantom key held.
TEST(InputDeviceTest, AnyKeyFollowsTheKeysHeld) {
  const std::vector<AnyKeyCase> cases = {
      {"nothing pressed", {}, false, false},
      {"one key held", {{KeyCode::Space, true}}, false, true},
      {"pressed and released", {{KeyCode::Space, true}, {KeyCode::Space, false}}, false, false},
      {"down reported twice, one release", {{KeyCode::Space, true}, {KeyCode::Space, true}, {KeyCode::Space, false}},
       false, false},
      {"release of a key never pressed", {{KeyCode::Escape, false}}, false, false},
      {"two held, one released", {{KeyCode::Space, true}, {KeyCode::Escape, true}, {KeyCode::Space, false}}, false,
       true},
      {"held keys dropped at once", {{KeyCode::Space, true}, {KeyCode::Escape, true}}, true, false},
      {"no key code", {{KeyCode::None, true}}, false, false},
  };
  for (const AnyKeyCase& c : cases) {
    // A fresh device for each case, so a key left held in one can't decide the next.
    engine::InputDevice input;
    for (const KeyStep& step : c.steps) input.setKey(step.key, step.down);
    if (c.releaseAllAfter) input.releaseAll();
    EXPECT_EQ(input.anyKey(), c.anyKey) << c.name;
  }
}

TEST(InputDeviceTest, KeysPressedAfterReleaseAllCountAgain) {
  engine::InputDevice input;
  input.setKey(KeyCode::Space, true);
  input.releaseAll();
  // Space was down when releaseAll ran; if the device still remembered it as down, this press
  // would pass for a repeat and anyKey would stay false.
  input.setKey(KeyCode::Space, true);
  EXPECT_TRUE(input.anyKey());
  input.setKey(KeyCode::Space, false);
  EXPECT_FALSE(input.anyKey());
}

}  // namespace
