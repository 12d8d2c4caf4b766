/*
 * Tests the script parser alone, without a host or a world: text goes in, and either a list of
 * steps or an error comes out. The file name passed to parse is only a label here, used in
 * messages and in where().
 */
#include <gtest/gtest.h>

#include "engine/host/headless/InputScript.h"

using engine::InputScript;
using Kind = engine::ScriptStep::Kind;

TEST(InputScriptTest, ReadsEveryStepSkippingCommentsAndBlankLines) {
  std::string error;
  auto script = InputScript::parse(
      "# warm up\n"
      "\n"
      "down   # hold\n"
      "up\n"
      "pointer 12.5 -3\n"
      "key Enter down\n"
      "wait 0.5\n"
      "frames 3\n"
      "until count >= 10 within 4\n"
      "until state dog hukkin >= 0.4\n"
      "until screen Title\n"
      "focus lost\n"
      "pause on\n"
      "quit\r\n",
      "s.txt", error);
  ASSERT_TRUE(script) << error;
  const auto& s = script->steps();
  ASSERT_EQ(s.size(), 12u);
  EXPECT_EQ(s[0].kind, Kind::Button);
  EXPECT_TRUE(s[0].on);
  EXPECT_EQ(s[0].line, 3);
  EXPECT_FALSE(s[1].on);
  EXPECT_EQ(s[2].pointer, (engine::Vec2{12.5f, -3}));
  // Enter is the script's word for the Return key, and keyName keeps the spelling that was
  // written.
  EXPECT_EQ(s[3].key, engine::KeyCode::Return);
  EXPECT_EQ(s[3].keyName, "Enter");
  EXPECT_DOUBLE_EQ(s[4].seconds, 0.5);
  EXPECT_EQ(s[5].number, 3);
  EXPECT_EQ(s[6].kind, Kind::UntilCount);
  EXPECT_EQ(s[6].number, 10);
  EXPECT_DOUBLE_EQ(s[6].within, 4);
  EXPECT_EQ(s[7].node, "dog");
  EXPECT_EQ(s[7].state, "hukkin");
  // The fallback of -1 turns a missing value into a failed comparison.
  EXPECT_DOUBLE_EQ(s[7].minNormalizedTime.value_or(-1), 0.4);
  // An until without a within gets a limit of 120 seconds.
  EXPECT_DOUBLE_EQ(s[7].within, 120);
  EXPECT_EQ(s[8].kind, Kind::UntilScreen);
  EXPECT_EQ(s[8].screen, "Title");
  EXPECT_FALSE(s[9].on);
  EXPECT_TRUE(s[10].on);
  EXPECT_EQ(s[11].kind, Kind::Quit);
  EXPECT_EQ(script->where(s[11]), "s.txt:14");
}

TEST(InputScriptTest, SyntaxErrorsNameFileAndLine) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"jump\n", "s.txt:1: unknown step \"jump\""},
      {"# ok\nwait\n", "s.txt:2: wait:"},
      {"wait -1\n", "s.txt:1: wait:"},
      {"frames 2.5\n", "s.txt:1: frames:"},
      {"down now\n", "s.txt:1: down:"},
      {"pointer 1\n", "s.txt:1: pointer:"},
      {"pointer a b\n", "s.txt:1: pointer:"},
      {"key Hyper down\n", "s.txt:1: key: unknown key \"Hyper\""},
      {"key Space pressed\n", "s.txt:1: key:"},
      {"until\n", "s.txt:1: until:"},
      {"until count > 3\n", "s.txt:1: until:"},
      {"until count >= many\n", "s.txt:1: until:"},
      {"until state dog\n", "s.txt:1: until:"},
      {"until state dog stay > 0.5\n", "s.txt:1: until:"},
      {"until screen\n", "s.txt:1: until:"},
      {"until weather sunny\n", "s.txt:1: until:"},
      {"until count >= 3 within 0\n", "s.txt:1: until: within:"},
      {"focus maybe\n", "s.txt:1: focus:"},
      {"pause\n", "s.txt:1: pause:"},
      {"down\n\n\nquit now\n", "s.txt:4: quit:"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(InputScript::parse(c.text, "s.txt", error)) << c.text;
    // rfind from position 0 finds only a match at the very start, so each expected text is a
    // prefix and most leave the rest of the wording free.
    EXPECT_EQ(error.rfind(c.expected, 0), 0u) << c.text << " gave: " << error;
  }
}
