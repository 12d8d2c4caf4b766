#include <gtest/gtest.h>

#include "engine/core/PrintableText.h"
#include "engine/core/Trace.h"

namespace {

TEST(PrintableTextTest, EscapesControlsAndBrokenUtf8KeepsLetters) {
  struct Case {
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain text", "plain text"},
      {"two\nlines\tand a tab", "two\nlines\tand a tab"},
      {"\x1b[31mred", "\\x1B[31mred"},
      {"carriage\rreturn", "carriage\\x0Dreturn"},
      {std::string("nul\0byte", 8), "nul\\x00byte"},
      {"del\x7f", "del\\x7F"},
      {"ja: \xE3\x81\x93\xE3\x82\x93", "ja: \xE3\x81\x93\xE3\x82\x93"},
      {"\xC5\x9B", "\xC5\x9B"},            // a letter whose second byte is 0x9B
      {"csi \xC2\x9B", "csi \\xC2\\x9B"},  // U+009B, the one-character escape
      {"lone \x9B", "lone \\x9B"},
      {"cut \xE3\x81", "cut \\xE3\\x81"},
      {"overlong \xC0\xAF", "overlong \\xC0\\xAF"},
      {"surrogate \xED\xA0\x80", "surrogate \\xED\\xA0\\x80"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::printable(c.text), c.shown) << c.shown;
    // The shortcut for plain lines must agree: a line it lets through is shown unchanged.
    EXPECT_EQ(engine::isPrintable(c.text), c.text == c.shown) << c.shown;
  }
}

}  // namespace

namespace {

// The trace is JSON and may be read on a terminal (--trace -): every string in it is valid
// JSON text and steers no terminal.
TEST(TraceStringTest, EscapesEveryControlAndReplacesWhatIsNotUtf8) {
  struct Case {
    std::string text;
    std::string json;
  } cases[] = {
      {"plain", "\"plain\""},
      {"quote \" and \\", "\"quote \\\" and \\\\\""},
      {"\x1b[2J\n", "\"\\u001b[2J\\n\""},
      {"del\x7f", "\"del\\u007f\""},
      {"csi \xC2\x9B", "\"csi \\u009b\""},
      {"ja \xE3\x81\x93", "\"ja \xE3\x81\x93\""},
      {"lone \x9B end", "\"lone \\ufffd end\""},
      {"cut \xE3\x81", "\"cut \\ufffd\\ufffd\""},
  };
  for (const Case& c : cases) {
    std::string out;
    engine::Trace::appendJsonString(out, c.text);
    EXPECT_EQ(out, c.json) << c.json;
  }
}

}  // namespace
