/*
 * Follows a platform override from the raw arguments to the game's platform value: finding the
 * data behind a switch, turning its text into a RuntimePlatform, and letting GamePlatform put it
 * in place of the host's platform. The first two steps are tested as plain functions, the last one
 * in a PlatformWorld that supplies platform and arguments and captures the log.
 * GamePlatform::instance and the editor flag live outside that world, so the tests also take care
 * of their state afterwards.
 */
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "engine/core/RuntimePlatform.h"
#include "game/play/CommandlineParseUtils.h"
#include "game/play/GamePlatform.h"

using engine::RuntimePlatform;
using Args = std::vector<std::string>;
using play_test::PlatformWorld;

// The switch has to match as a whole, and when it is given twice with data the first one counts,
// so "8" wins over "Android". A following argument that starts with a dash is not data. An empty
// argument is, which is why "" and nullopt are separate results.
TEST(CommandlineParseUtilsTest, ArgumentDataIsTheNextArgumentUnlessItIsASwitch) {
  struct Case {
    Args args;
    std::optional<std::string> data;
  } cases[] = {
      {{"-platform", "Android"}, "Android"},
      {{"-a", "-platform", "8", "-platform", "Android"}, "8"},
      {{"-platform"}, std::nullopt},
      {{"-platform", "-x"}, std::nullopt},
      {{"-platformX", "Android"}, std::nullopt},
      {{"Android", "-platform", ""}, ""},
      {{}, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CommandlineParseUtils::GetArgumentData(c.args, "-platform"), c.data) << ::testing::PrintToString(c.args);
  EXPECT_TRUE(CommandlineParseUtils::HasArgument({"-x", "-platform"}, "-platform"));
  EXPECT_FALSE(CommandlineParseUtils::HasArgument({"-platform2", "platform"}, "-platform"));
}

// Names are case sensitive and are not trimmed, so "android" and "Android " both fail. A number
// has to be plain digits that belong to a known platform: "8" and "11" do, "5" does not, and a
// sign makes the text invalid.
TEST(RuntimePlatformTest, ParsedByExactNameOrNumber) {
  struct Case {
    const char* text;
    std::optional<RuntimePlatform> platform;
  } cases[] = {
      {"Android", RuntimePlatform::Android},  {"11", RuntimePlatform::Android},
      {"IPhonePlayer", RuntimePlatform::IPhonePlayer}, {"8", RuntimePlatform::IPhonePlayer},
      {"LinuxPlayer", RuntimePlatform::LinuxPlayer},   {"android", std::nullopt},
      {"Android ", std::nullopt},  {"+8", std::nullopt}, {"-8", std::nullopt}, {"5", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::runtimePlatformFromString(c.text), c.platform) << c.text;
  for (RuntimePlatform p : {RuntimePlatform::OSXEditor, RuntimePlatform::WindowsPlayer, RuntimePlatform::LinuxEditor,
                            RuntimePlatform::WebGLPlayer})
    EXPECT_EQ(engine::runtimePlatformFromString(engine::runtimePlatformName(p)), p);
}

TEST(GamePlatformTest, CommandLineOverridesTheRunningPlatformAndSaysSo) {
  struct Case {
    Args args;
    RuntimePlatform expected;
    std::vector<std::string> logs;
  } cases[] = {
      {{}, RuntimePlatform::LinuxPlayer, {}},
      {{"-platform", "Android"}, RuntimePlatform::Android, {"Platform override found: \"-platform Android\""}},
      {{"-platform", "8"}, RuntimePlatform::IPhonePlayer, {"Platform override found: \"-platform 8\""}},
      {{"-platform", "Amiga"},
       RuntimePlatform::LinuxPlayer,
       {"Platform override found: \"-platform Amiga\"", "Platform Amiga unknown."}},
      {{"-platform", "-x"}, RuntimePlatform::LinuxPlayer, {}},
      {{"-x", "-platform"}, RuntimePlatform::LinuxPlayer, {}},
  };
  for (const Case& c : cases) {
    // A fresh world for each case keeps the log down to the lines of that case.
    PlatformWorld w(RuntimePlatform::LinuxPlayer, c.args);
    auto& gp = w.node("platform").addComponent<GamePlatform>();
    EXPECT_EQ(GamePlatform::instance, &gp);
    EXPECT_EQ(gp.platform, c.expected) << ::testing::PrintToString(c.args);
    // Stops the test on a mismatch, because the loop below indexes the captured lines by the
    // expected count.
    ASSERT_EQ(w.log.lines.size(), c.logs.size()) << ::testing::PrintToString(c.args);
    for (std::size_t i = 0; i < c.logs.size(); ++i) {
      const std::string& text = w.log.lines[i].text;
      EXPECT_EQ(w.log.lines[i].channel, "Game Platform");
      // Only the end of the line is compared, so text in front of the message is allowed. The size
      // is tested first because the unsigned subtraction would wrap around for a shorter line.
      EXPECT_TRUE(text.size() >= c.logs[i].size() && text.compare(text.size() - c.logs[i].size(), std::string::npos,
                                                                  c.logs[i]) == 0)
          << text;
    }
  }
  EXPECT_EQ(GamePlatform::instance, nullptr);  // the worlds are gone
}

TEST(GamePlatformTest, InsideTheEditorTheSceneValueStands) {
  engine::PlatformLog::setInsideEditor(true);
  PlatformWorld w(RuntimePlatform::LinuxPlayer, {"-platform", "Android"});
  auto& n = w.node("platform");
  // Inactive while the platform is assigned, so that the component becomes active with the scene's
  // value already in it.
  n.setActive(false);
  auto& gp = n.addComponent<GamePlatform>();
  gp.platform = RuntimePlatform::WebGLPlayer;
  n.setActive(true);
  // The flag is not part of the world and would carry over into later tests, so it is cleared as
  // soon as the activation that has to see it is done.
  engine::PlatformLog::setInsideEditor(false);
  EXPECT_EQ(gp.platform, RuntimePlatform::WebGLPlayer);
  EXPECT_TRUE(w.log.lines.empty());
}
