// Text: decoding, font fallback, measuring, wrapping and where the ink lands.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/FontList.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Utf8.h"

namespace engine::render {
namespace {

// The font list is loaded once for the suite and shared, while each test gets its own
// TextRenderer. SetUpTestSuite runs before a fixture is constructed, so fonts_ is set by the time
// text_ binds to it.
class Text : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fonts_ = new FontList();
    std::string error;
    ASSERT_TRUE(fonts_->addDefaults(error, test::fontsDir())) << error;
  }
  static void TearDownTestSuite() {
    delete fonts_;
    fonts_ = nullptr;
  }
  static FontList* fonts_;
  TextRenderer text_{*fonts_};
};
FontList* Text::fonts_ = nullptr;

struct Ink {
  // Bounds are inclusive and start inverted, so the first inked pixel sets all four. A frame
  // without ink keeps these values and has pixels == 0.
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  int pixels = 0;
};
Ink inkOf(const Framebuffer& frame) {
  Ink ink;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x)
      if (frame.pixel(x, y).a > 0) {
        ink.x0 = std::min(ink.x0, x), ink.y0 = std::min(ink.y0, y);
        ink.x1 = std::max(ink.x1, x), ink.y1 = std::max(ink.y1, y);
        ++ink.pixels;
      }
  return ink;
}

// A sequence cut off after a valid start gives a single U+FFFD, as E3 81 at the end does. A byte
// that cannot follow its lead ends the sequence at once and is then read anew, so E0 80 AF gives
// three.
TEST(Utf8, MalformedSequencesBecomeOneReplacementEach) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
  } cases[] = {
      {"ascii and two-byte", "A\xC3\xA9", U"A\u00E9"},
      {"three and four bytes", "\xE3\x81\x82\xF0\x9F\x98\x80", U"\u3042\U0001F600"},
      {"truncated at the end", "a\xE3\x81", U"a\uFFFD"},
      {"bad continuation starts the next char", "\xC3(", U"\uFFFD("},
      {"stray continuation", "\x80z", U"\uFFFDz"},
      {"overlong", "\xC0\xAF", U"\uFFFD\uFFFD"},
      {"overlong three-byte", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"invalid lead", "\xFF", U"\uFFFD"},
  };
  for (const Case& c : cases) {
    std::u32string decoded;
    // The loop has no increment of its own: decode moves pos forward, and must do so on malformed
    // bytes too or the loop would not end.
    for (std::size_t pos = 0; pos < c.bytes.size();) decoded.push_back(utf8::decode(c.bytes, pos));
    EXPECT_EQ(decoded, c.expected) << c.name;
  }
}

TEST(Fonts, MissingFileIsAnErrorNamingIt) {
  std::string error;
  EXPECT_EQ(Font::load("/no/such/dir/Missing.ttf", error), nullptr);
  EXPECT_NE(error.find("/no/such/dir/Missing.ttf"), std::string::npos) << error;
  FontList list;
  EXPECT_FALSE(list.addDefaults(error, "/no/such/dir"));
  EXPECT_NE(error.find("/no/such/dir/DejaVuSans.ttf"), std::string::npos) << error;
  // A file that exists but is no font.
  const std::string notFont = ::testing::TempDir() + "not-a-font.ttf";
  FILE* f = std::fopen(notFont.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("hello", f);
  // Closing flushes the buffered text, so the load below meets a file with contents rather than an
  // empty one.
  std::fclose(f);
  EXPECT_EQ(Font::load(notFont, error), nullptr);
  EXPECT_NE(error.find(notFont), std::string::npos) << error;
}

TEST_F(Text, JapaneseComesFromTheFallbackFont) {
  EXPECT_EQ(fonts_->resolve(U'A').font, &fonts_->at(0));
  EXPECT_EQ(fonts_->resolve(U'\u3042').font, &fonts_->at(1));         // hiragana a
  EXPECT_EQ(fonts_->resolve(U'\u8179').font, &fonts_->at(1));         // kanji for belly
  const FontList::Resolved nowhere = fonts_->resolve(U'\U000E0100');  // no font has it
  EXPECT_EQ(nowhere.font, &fonts_->at(0));
  // A character found in no font resolves to the first font's glyph for the replacement character,
  // so the caller still gets a font and a glyph to draw.
  EXPECT_EQ(nowhere.glyph, fonts_->at(0).glyphIndex(utf8::kReplacement));

  DrawList list;
  TextStyle style;
  style.size = 24;
  style.color = {0, 0, 0, 1};
  text_.draw(list, "\xE8\x85\xB9\xE7\xAD\x8B", {4, 4, 200, 40}, style);  // 腹筋
  const Ink ink = inkOf(test::render(list, 80, 40));
  EXPECT_GT(ink.pixels, 60);
  // One character at size 24 is about 24 pixels wide, so ink spanning more than 30 shows that both
  // were drawn.
  EXPECT_GT(ink.x1 - ink.x0, 30);
}

TEST_F(Text, WidthGrowsWithSize) {
  TextStyle style;
  float previous = 0;
  for (float size : {8.0f, 12.0f, 16.0f, 24.0f, 48.0f}) {
    style.size = size;
    const TextMetrics m = text_.measure("Crunch Pup 100", style);
    EXPECT_GT(m.width, previous);
    // The string has 14 characters, and 14 * 0.5 em gives the 7 expected here.
    EXPECT_NEAR(m.width / size, 7.0f, 1.0f);  // about 0.5 em per character
    EXPECT_EQ(m.lines, 1);
    EXPECT_FLOAT_EQ(m.height, size * style.lineHeight);
    previous = m.width;
  }
}

TEST_F(Text, WrapsAtSpacesWithinTheWidth) {
  TextStyle style;
  style.size = 20;
  const std::string text = "one two three four";
  const float oneTwo = text_.measure("one two", style).width;
  // The extra pixel keeps rounding from pushing "one two" itself over the limit.
  const TextMetrics m = text_.measure(text, style, oneTwo + 1);
  ASSERT_EQ(m.lines, 3);
  // lines() describes the latest measure call, so read it before measuring anything else. begin
  // and end are byte offsets into the measured text.
  const auto& lines = text_.lines();
  EXPECT_EQ(text.substr(lines[0].begin, lines[0].end - lines[0].begin), "one two");
  EXPECT_EQ(text.substr(lines[1].begin, lines[1].end - lines[1].begin), "three");
  EXPECT_EQ(text.substr(lines[2].begin, lines[2].end - lines[2].begin), "four");
  for (const auto& line : lines) EXPECT_LE(line.width, oneTwo + 1);
  // The result is the width of the widest line, and the space swallowed at the break does not
  // count towards it.
  EXPECT_FLOAT_EQ(m.width, oneTwo);
}

// A newline at the end opens one more, empty line, so "ab\n\ncd\n" gives four. A word is split
// between characters only when it cannot fit a line by itself, and a line takes at least one
// character however narrow the box, so wrapping moves on even at width 1.
TEST_F(Text, BreaksWhereItMustOrMay) {
  TextStyle style;
  style.size = 20;
  const std::string a = "\xE3\x81\x82", i = "\xE3\x81\x84", u = "\xE3\x81\x86", e = "\xE3\x81\x88";
  // This measures with the same text_ and so replaces its lines(). The table calls it only while
  // being built, before the loop reads any lines.
  auto width = [&](const std::string& s) { return text_.measure(s, style).width; };
  struct Case {
    const char* name;
    std::string text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"explicit newlines", "ab\n\ncd\n", 1000, {"ab", "", "cd", ""}},
      {"word wider than the line", "abcdefgh", width("abcd") + 0.5f, {"abcd", "efgh"}},
      {"between Japanese characters", a + i + u + e, width(a + i) + 0.5f, {a + i, u + e}},
      {"Latin word before Japanese", "go" + a + i, std::max(width("go"), width(a + i)) + 0.5f, {"go", a + i}},
      {"spaces swallowed at the break", "aa   bb", width("aa  b"), {"aa", "bb"}},
      {"nothing fits: one character a line", "xyz", 1, {"x", "y", "z"}},
  };
  for (const Case& c : cases) {
    text_.measure(c.text, style, c.width);
    std::vector<std::string> got;
    for (const auto& line : text_.lines()) got.push_back(c.text.substr(line.begin, line.end - line.begin));
    EXPECT_EQ(got, c.lines) << c.name;
  }
}

// Japanese breaks between characters, but never before small kana, the long-vowel mark or
// closing punctuation, never after an opening bracket, and never leaves one character alone
// on the last line; Latin words stay whole.
TEST_F(Text, JapaneseBreaksOnlyWhereCustomAllows) {
  TextStyle style;
  style.size = 20;
  // The half pixel lets the named text itself fit despite rounding, yet is too little to admit
  // another character.
  auto width = [&](const std::string& s) { return text_.measure(s, style).width + 0.5f; };
  struct Case {
    const char* name;
    std::string text;
    std::string widest;  // the longest first line the box allows
    std::vector<std::string> lines;
  } cases[] = {
      {"not before a small kana", "あいうっか", "あいう", {"あい", "うっか"}},
      {"not before the long-vowel mark", "スタート", "スター", {"ス", "タート"}},
      {"not before closing punctuation", "あいう。え", "あいう", {"あい", "う。え"}},
      {"not before a closing bracket", "あ「いう」えお", "あ「いう", {"あ「い", "う」えお"}},
      {"not after an opening bracket", "あい「うえ」", "あい「", {"あい", "「う", "え」"}},
      {"not before the middle dot", "クランチ・パップ", "クランチ", {"クラン", "チ・", "パップ"}},
      {"after the middle dot", "クランチ・パップ", "クランチ・", {"クランチ・", "パップ"}},
      {"no character alone on the last line", "ふっきんわんこ", "ふっきんわん", {"ふっきんわ", "んこ"}},
      {"no word alone of one letter", "go to a", "go to", {"go", "to a"}},
      {"a Latin word stays whole beside kana", "あいword", "あいwo", {"あい", "word"}},
      {"not before a percent sign", "あいう％", "あいう", {"あい", "う％"}},
  };
  // Two rules can push a break back together. For "スタート" in a box that holds "スター", breaking after
  // three characters would leave ト alone, and breaking after two would start a line with the
  // long-vowel mark, so the first line keeps only ス.
  for (const Case& c : cases) {
    const TextMetrics m = text_.measure(c.text, style, width(c.widest));
    std::vector<std::string> got;
    for (const auto& line : text_.lines()) got.push_back(c.text.substr(line.begin, line.end - line.begin));
    EXPECT_EQ(got, c.lines) << c.name;
    // Breaks at permitted places do not count as splitting a word, even between two kana.
    EXPECT_FALSE(m.brokeWord) << c.name;
  }
}

TEST_F(Text, ReportsAWordSplitForWantOfRoom) {
  TextStyle style;
  style.size = 20;
  // The inner measure finishes before the outer one starts, so sharing text_ is fine. Both texts
  // get the same box, one that holds four letters: the first must be cut inside the word, the
  // second can break at its space.
  EXPECT_TRUE(text_.measure("abcdefgh", style, text_.measure("abcd", style).width + 0.5f).brokeWord);
  EXPECT_FALSE(text_.measure("abcd efgh", style, text_.measure("abcd", style).width + 0.5f).brokeWord);
}

TEST_F(Text, InvalidUtf8DrawsReplacementCharacters) {
  TextStyle style;
  style.size = 20;
  // The literal is in two pieces because a hex escape takes in every hex digit that follows, and b
  // is one. FF and FE should each measure as one U+FFFD, which the text below spells out as EF BF
  // BD.
  const TextMetrics bad = text_.measure(
      "a\xFF\xFE"
      "b",
      style);
  const TextMetrics good = text_.measure(
      "a\xEF\xBF\xBD\xEF\xBF\xBD"
      "b",
      style);
  EXPECT_FLOAT_EQ(bad.width, good.width);
  DrawList list;
  // C3 announces a second byte that never comes, so the ink must be that of the replacement glyph.
  text_.draw(list, "\xC3", {0, 0, 40, 40}, style);
  EXPECT_GT(inkOf(test::render(list, 40, 40)).pixels, 10);
}

// The ink of a capital letter lands where the alignment says: glyph boxes are centred in
// their line slots, so Top, Middle and Bottom place it near the top, middle and bottom.
TEST_F(Text, AlignmentPlacesTheInk) {
  TextStyle style;
  style.size = 30;
  style.color = {0, 0, 0, 1};
  const Rect box{10, 10, 180, 100};
  const float lineWidth = text_.measure("H", style).width;
  struct Case {
    HorizontalAlign h;
    VerticalAlign v;
    float expectX;  // where the pen starts
    float inkCentreY;
  } cases[] = {
      {HorizontalAlign::Left, VerticalAlign::Top, box.x, box.y + 19},
      {HorizontalAlign::Center, VerticalAlign::Middle, box.x + (box.width - lineWidth) / 2, box.y + 50},
      {HorizontalAlign::Right, VerticalAlign::Bottom, box.right() - lineWidth, box.bottom() - 19},
  };
  for (const Case& c : cases) {
    style.align = c.h;
    style.verticalAlign = c.v;
    DrawList list;
    text_.draw(list, "H", box, style);
    const Ink ink = inkOf(test::render(list, 200, 120));
    // x1 is inclusive, so the + 1 gives the right edge of the last column: ink in columns 10 to 19
    // has its centre at 15.
    const float inkCentreX = 0.5f * float(ink.x0 + ink.x1 + 1);
    EXPECT_NEAR(inkCentreX, c.expectX + lineWidth / 2, 1.5f);
    EXPECT_NEAR(0.5f * float(ink.y0 + ink.y1 + 1), c.inkCentreY, 3.0f);
    EXPECT_NEAR(float(ink.y1 - ink.y0 + 1), 0.73f * style.size, 1.5f);  // cap height of DejaVu
  }
}

TEST_F(Text, GlyphCacheIsBoundedAndStillDraws) {
  std::string error;
  std::unique_ptr<Font> font = Font::load(test::fontsDir() + "/DejaVuSans.ttf", error);
  ASSERT_NE(font, nullptr) << error;
  // Asks for 2999 glyphs, more than the 2048 entries allowed below, so the cache cannot keep them
  // all. The byte limit is 2 MiB.
  for (std::uint32_t glyph = 1; glyph < 3000; ++glyph) font->glyphBitmap(glyph, 40);
  EXPECT_LE(font->cache().byteCount(), std::size_t(2) << 20);
  EXPECT_LE(font->cache().entryCount(), 2048u);
  const GlyphBitmap h = font->glyphBitmap(font->glyphIndex(U'H'), 40);
  EXPECT_GT(h.width, 10);
  int ink = 0;
  // The bitmap is read as rows of exactly h.width bytes with no padding; values above 128 count as
  // ink, which leaves out faint edge pixels.
  for (int i = 0; i < h.width * h.height; ++i) ink += h.pixels[i] > 128;
  EXPECT_GT(ink, 50);
}

}  // namespace
}  // namespace engine::render
