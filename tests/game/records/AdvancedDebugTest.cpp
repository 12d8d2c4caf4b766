/*
 * Tests the logging channels: who sees a message in each mode, how a message is prefixed, and how
 * colours are written. The output depends on a process-wide editor switch, which the tests set and
 * the fixture resets, and on a clock that the tests fix. Messages are caught in the fixture's log
 * or built directly with GetPrefixed.
 */
#include <gtest/gtest.h>

#include "RecordWorld.h"
#include "game/records/AdvancedDebug.h"
#include "game/records/StringLogExtensions.h"

using testing_records::FixedClock;
using testing_store::LogCapture;
using Mode = AdvancedDebug::Mode;

namespace {

struct AdvancedDebugTest : ::testing::Test {
  // The switch is static and would leak into later tests. Two tests here never set it and rely on
  // being outside the editor.
  void TearDown() override { engine::PlatformLog::setInsideEditor(false); }
  LogCapture log;
  FixedClock clock;
};

}  // namespace

TEST_F(AdvancedDebugTest, ModesDecideWhereMessagesAppear) {
  const struct {
    Mode mode;
    bool inGame;
    bool inEditor;
  } cases[] = {{Mode::Always, true, true},
               {Mode::RuntimeOnly, true, false},
               {Mode::EditorOnly, false, true},
               {Mode::Disabled, false, false},
               {static_cast<Mode>(7), false, false}};
  // Five modes times two places give ten runs. The last mode, 7, is no named value of the enum and
  // must behave as hidden in both places.
  for (const auto& c : cases) {
    for (bool editor : {false, true}) {
      SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << (editor ? " in the editor" : " in the game"));
      engine::PlatformLog::setInsideEditor(editor);
      // The log is shared by all runs of the loop, so the exact line counts below hold only if it
      // is emptied first.
      log.lines.clear();
      AdvancedDebug channel("Stats", c.mode, clock);
      channel.Log("info");
      channel.LogWarning("warning");
      const bool visible = editor ? c.inEditor : c.inGame;
      EXPECT_EQ(AdvancedDebug::IsVisible(c.mode), visible);
      // An assertion rather than an expectation, because the lines are indexed next.
      ASSERT_EQ(log.lines.size(), visible ? 2u : 0u);
      if (!visible) continue;
      EXPECT_EQ(log.lines[0].level, engine::LogLevel::Info);
      EXPECT_EQ(log.lines[1].level, engine::LogLevel::Warning);
      EXPECT_EQ(log.lines[1].channel, "Stats");
    }
  }
}

TEST_F(AdvancedDebugTest, AModeGivenWithTheMessageOverridesTheChannelsOwn) {
  AdvancedDebug channel("Achievements", Mode::Disabled, clock);
  channel.Log("shown", Mode::Always);
  // Hidden because the test runs outside the editor, so the overriding mode is judged by the same
  // rule as a channel's own.
  channel.LogWarning("hidden", Mode::EditorOnly);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].text.find("shown"), std::string::npos);
}

TEST_F(AdvancedDebugTest, OutsideTheEditorTheLocalTimeComesFirst) {
  const struct {
    WallClock::TimeOfDay time;
    const char* expected;
  } cases[] = {
      {{14, 7, 9}, "14:07:09 \xE2\x80\x93 [ Persistent Data ] Loading Settings"},
      {{9, 7, 9}, "9:07:09 \xE2\x80\x93 [ Persistent Data ] Loading Settings"},
      {{0, 0, 5}, "0:00:05 \xE2\x80\x93 [ Persistent Data ] Loading Settings"},
  };
  // The hour is written without padding, minutes and seconds with two digits: 9, 7, 9 gives
  // 9:07:09. The three escaped bytes are the UTF-8 form of an en dash.
  for (const auto& c : cases) {
    clock.timeOfDay = c.time;
    AdvancedDebug channel("Persistent Data", Mode::RuntimeOnly, clock);
    EXPECT_EQ(channel.GetPrefixed("Loading Settings"), c.expected);
  }
}

TEST_F(AdvancedDebugTest, InsideTheEditorMessagesAreColouredWhenTheChannelHasAColour) {
  engine::PlatformLog::setInsideEditor(true);
  AdvancedDebug plain("Scene Loader", Mode::Always, clock);
  AdvancedDebug coloured("Scene Loader", LogColor{1, 0, 0.2f, 1}, Mode::Always, clock);
  // In the editor the time is left out, even though the channel has a clock.
  EXPECT_EQ(plain.GetPrefixed("Request scene load: Main_Scene"), "[ Scene Loader ] Request scene load: Main_Scene");
  // The blue part 0.2 becomes 0.2 * 255 = 51, which is 33 in hex.
  EXPECT_EQ(coloured.GetPrefixed("Request scene load: Main_Scene"),
            "<color=#FF0033FF>[ Scene Loader ] Request scene load: Main_Scene</color>");
}

TEST(StringLogExtensions, ColoredWritesTheColourAsEightHexDigits) {
  EXPECT_EQ(StringLogExtensions::Colored("m", LogColor{0, 1, 0, 0}), "<color=#00FF0000>m</color>");
  // Parts outside 0 to 1 are clamped: 2 gives FF and -1 gives 00. The alpha of 0.6 becomes 153,
  // which is 99 in hex.
  EXPECT_EQ(StringLogExtensions::Colored("m", LogColor{2, -1, 0.2f, 0.6f}), "<color=#FF003399>m</color>");
}
