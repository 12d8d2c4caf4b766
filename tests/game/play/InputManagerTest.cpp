/*
 * Feeds scripted device states to the InputManager and checks its answers frame by frame in two
 * forms: the ordinary one, where the interface hides a press that begins on it, and the one that
 * ignores the interface. Each Scenario is one parameterized run, whose platform and arguments lead
 * to either the keyboard or the pointer as the button. Devices are set before a frame and the
 * static queries read after it, since they answer for the frame just run. Separate tests cover the
 * static instance and the choice of key.
 */
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "game/play/GamePlatform.h"
#include "game/play/InputManager.h"

using engine::RuntimePlatform;
using play_test::FakeRaycaster;
using play_test::PlatformWorld;

namespace {
// The fake button covers x below 100, so these are 50, on the button, and 500, well clear of it.
constexpr float kOverUI = FakeRaycaster::kButtonRight / 2;
constexpr float kOffUI = FakeRaycaster::kButtonRight * 5;

// One frame: what the devices report, then what the queries answer, written as pressed,
// down and up ("PD-" is pressed and down, not up).
struct Frame {
  bool key, pointer;
  float pointerX;
  const char* ordinary;
  const char* ignoreUI;
};

// running and args are what the mode follows from; mode is the expected outcome and is compared in
// each frame.
struct Scenario {
  const char* name;
  RuntimePlatform running;
  std::vector<std::string> args;
  InputMode mode;
  std::vector<Frame> frames;
};

// GoogleTest finds this by argument-dependent lookup and prints the scenario's name for a
// parameter instead of its raw bytes.
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

// Builds the notation of Frame from three characters; a button that is merely held gives "P--".
std::string answers(bool pressed, bool down, bool up) {
  return {pressed ? 'P' : '-', down ? 'D' : '-', up ? 'U' : '-'};
}

// In the first scenario the press begins at 50, so only the form that ignores the interface sees
// it. When the pointer reaches 500 in the third frame, the ordinary form reports its own down
// edge, two frames after the other. In the second scenario the press begins at 500 and moving to
// 50 does not end it: the interface can hold back the start of a press but not cut one short.
const Scenario kScenarios[] = {
    {"a touch begun on the interface is invisible until it slides off",
     RuntimePlatform::Android, {}, InputMode::Pointer,
     {{false, true, kOverUI, "---", "PD-"},
      {false, true, kOverUI, "---", "P--"},
      {false, true, kOffUI, "PD-", "P--"},
      {false, true, kOffUI, "P--", "P--"},
      {false, false, kOffUI, "--U", "--U"}}},
    {"a press that moves over the interface stays pressed until lifted",
     RuntimePlatform::IPhonePlayer, {}, InputMode::Pointer,
     {{false, true, kOffUI, "PD-", "PD-"},
      {false, true, kOverUI, "P--", "P--"},
      {false, false, kOverUI, "--U", "--U"},
      {false, false, kOverUI, "---", "---"}}},
    {"keyboard: a key held in the first frame is down then, and both forms agree",
     RuntimePlatform::LinuxPlayer, {}, InputMode::Keyboard,
     {{true, false, kOverUI, "PD-", "PD-"},
      {true, false, kOverUI, "P--", "P--"},
      {false, false, kOverUI, "--U", "--U"},
      {false, false, kOffUI, "---", "---"},
      {true, false, kOffUI, "PD-", "PD-"}}},
    {"on a desktop platform the mouse does not press the button",
     RuntimePlatform::WindowsPlayer, {}, InputMode::Keyboard,
     {{false, true, kOffUI, "---", "---"},
      {true, true, kOffUI, "PD-", "PD-"}}},
    {"on a phone the key is not read",
     RuntimePlatform::Android, {}, InputMode::Pointer,
     {{true, false, kOffUI, "---", "---"},
      {true, true, kOffUI, "PD-", "PD-"}}},
    {"-platform Android on a desktop build makes the pointer the button",
     RuntimePlatform::LinuxPlayer, {"-platform", "Android"}, InputMode::Pointer,
     {{true, false, kOffUI, "---", "---"},
      {false, true, kOverUI, "---", "PD-"},
      {false, true, kOffUI, "PD-", "P--"}}},
    {"-platform followed by another switch changes nothing",
     RuntimePlatform::LinuxPlayer, {"-platform", "-x"}, InputMode::Keyboard,
     {{false, true, kOffUI, "---", "---"},
      {true, false, kOffUI, "PD-", "PD-"}}},
};

class InputManagerTest : public ::testing::TestWithParam<Scenario> {};
}  // namespace

TEST_P(InputManagerTest, AnswersFrameByFrame) {
  const Scenario& s = GetParam();
  PlatformWorld w(s.running, s.args);
  engine::Node& button = w.node("button");
  FakeRaycaster raycaster(&button);
  w.world.provide<engine::PointerRaycaster>(&raycaster);
  // Added before the manager, so that an override from the arguments is already applied when the
  // manager comes to choose its mode.
  w.node("platform").addComponent<GamePlatform>();
  InputManager& manager = w.node("input").addComponent<InputManager>();
  // The static queries answer through this instance, so the frames below would say nothing about
  // this manager if another one held it.
  ASSERT_EQ(InputManager::instance, &manager);

  for (std::size_t i = 0; i < s.frames.size(); ++i) {
    const Frame& f = s.frames[i];
    // These calls state what is held, not what changed. The down and up answers come from
    // comparing one frame with the one before.
    w.world.input().setKey(engine::KeyCode::Space, f.key);
    w.world.input().setPointerButton(f.pointer);
    w.world.input().setPointerPosition({f.pointerX, 10});
    w.world.frame(1 / 60.f);
    SCOPED_TRACE(std::string(s.name) + ", frame " + std::to_string(i));
    EXPECT_EQ(manager.currentMode(), s.mode);
    EXPECT_EQ(answers(InputManager::GetInputPressed(), InputManager::GetInputDown(), InputManager::GetInputUp()),
              f.ordinary);
    EXPECT_EQ(answers(InputManager::GetInputPressedIgnoreUI(), InputManager::GetInputDownIgnoreUI(),
                      InputManager::GetInputUpIgnoreUI()),
              f.ignoreUI);
  }
  // Keyboard mode never asks the interface.
  EXPECT_EQ(raycaster.calls > 0, s.mode == InputMode::Pointer);
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, InputManagerTest, ::testing::ValuesIn(kScenarios));

TEST(InputManagerLifetimeTest, QueriesAreFalseOnceTheManagerIsGone) {
  {
    PlatformWorld w(RuntimePlatform::LinuxPlayer, {});
    w.node("input").addComponent<InputManager>();
    w.world.input().setKey(engine::KeyCode::Space, true);
    w.world.frame(1 / 60.f);
    EXPECT_TRUE(InputManager::GetInputPressed());
  }
  EXPECT_EQ(InputManager::instance, nullptr);
  // The key was never released, so this false comes from the missing manager and not from the
  // device.
  EXPECT_FALSE(InputManager::GetInputPressed());
  EXPECT_FALSE(InputManager::GetInputDownIgnoreUI());
}

TEST(InputManagerLifetimeTest, TheKeyComesFromSceneDataAndTheLastManagerCreatedWins) {
  PlatformWorld w(RuntimePlatform::LinuxPlayer, {});
  w.node("first").addComponent<InputManager>();
  InputManager& second = w.node("second").addComponent<InputManager>();
  // Replaces the key before the first frame. Space alone must then give nothing, which shows that
  // the new key is read instead of the old one and not beside it.
  second.key = engine::KeyCode::Return;
  EXPECT_EQ(InputManager::instance, &second);
  w.world.input().setKey(engine::KeyCode::Space, true);
  w.world.frame(1 / 60.f);
  EXPECT_FALSE(InputManager::GetInputPressed());
  w.world.input().setKey(engine::KeyCode::Return, true);
  w.world.frame(1 / 60.f);
  EXPECT_TRUE(InputManager::GetInputDown());
}
