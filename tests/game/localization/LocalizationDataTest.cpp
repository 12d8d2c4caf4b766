/*
 * Tests the lookup and formatting of localized texts, the key and value lists they are loaded
 * from, and the choice of a default language and font. The tests work on small tables built in
 * memory and run no frames.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/localization/DefaultLanguagesUtils.h"
#include "game/localization/LocalizationDataUtils.h"
#include "game/localization/LocalizedFontsUtils.h"
#include "game/localization/LocalizationWorld.h"

namespace {

using localization_test::language;

// "two" and "raw" are left out of the Japanese table to give the tests missing items, and its
// "count" text swaps the placeholders to show that arguments go by number.
LocalizationData tables() {
  LocalizationData data;
  data.languagesSerialized.keys = {"en", "ja"};
  data.languagesSerialized.values = {language({{"count", "{0} of {1}"}, {"one", "1"}, {"two", "2"}, {"raw", "{curly}"}}),
                                     language({{"count", "{1}の{0}"}, {"one", "一"}})};
  // The lookups use the dictionaries, which are built from the two lists only here.
  data.OnAfterDeserialize();
  return data;
}

TEST(LocalizationDataUtilsGet, ReturnsTheTextOrEmptyWhenTheItemOrLanguageIsMissing) {
  const LocalizationData data = tables();
  const struct {
    const char *item, *lang, *expected;
  } cases[] = {
      {"one", "en", "1"},   {"one", "ja", "一"}, {"two", "ja", ""},  {"one", "fr", ""},
      {"", "en", ""},       {"one", "", ""},     {"One", "en", ""},  {"one", "EN", ""},
      {"raw", "en", "{curly}"},  // no arguments: braces stay literal
  };
  for (const auto& c : cases) EXPECT_EQ(LocalizationDataUtils::Get(data, c.item, c.lang), c.expected) << c.item << "/" << c.lang;
  EXPECT_FALSE(LocalizationDataUtils::LanguageExists(data, ""));
  EXPECT_TRUE(LocalizationDataUtils::LanguageExists(data, "ja"));
  EXPECT_FALSE(LocalizationDataUtils::ItemExists(data, "two", "ja"));
}

TEST(LocalizationDataUtilsGet, FormatsArgumentsAndLocalizesThemInPlaceWhenAsked) {
  const LocalizationData data = tables();
  std::vector<std::string> args{"one", "two"};
  EXPECT_EQ(LocalizationDataUtils::Get(data, "count", "en", &args), "one of two");
  // With the last argument true, each argument is itself looked up as a key and overwritten in the
  // caller's vector, as the next check shows.
  EXPECT_EQ(LocalizationDataUtils::Get(data, "count", "en", &args, true), "1 of 2");
  EXPECT_EQ(args, (std::vector<std::string>{"1", "2"}));
  // An argument that is no key of the language becomes empty.
  std::vector<std::string> ja{"one", "two"};
  // "one" becomes "一" and "two" becomes empty, so "{1}の{0}" yields just "の一".
  EXPECT_EQ(LocalizationDataUtils::Get(data, "count", "ja", &ja, true), "の一");
}

TEST(LocalizationDataUtilsFormat, FollowsCompositeFormatting) {
  const std::vector<std::string> args{"a", "bc"};
  const struct {
    // Doubled braces give one literal brace. A width of 4 pads "bc" on the left and -4 on the
    // right. A number format such as D2 has no effect on a text.
    const char *format, *expected;
  } cases[] = {{"{0}{1}{0}", "abca"}, {"{{0}}", "{0}"}, {"[{1,4}]", "[  bc]"}, {"[{1,-4}]", "[bc  ]"}, {"{0:D2}", "a"}};
  for (const auto& c : cases) EXPECT_EQ(LocalizationDataUtils::Format(c.format, args), c.expected) << c.format;
  // An index beyond the two arguments, a lone brace, an index that is no number and a missing
  // width must each throw rather than give a partial text.
  for (const char* bad : {"{2}", "{", "}", "{x}", "{0,}"})
    EXPECT_THROW(LocalizationDataUtils::Format(bad, args), std::invalid_argument) << bad;
}

TEST(SerializedDictTest, PairsTheListsUpToTheShorterOneAndRejectsRepeatedKeys) {
  SerializedDict<std::string, std::string> dict;
  // Five keys meet four values, so "e" has no partner and is dropped; writing the lists back then
  // yields four pairs.
  dict.keys = {"a", "b", "c", "d", "e"};
  dict.values = {"1", "2", "3", "4"};
  dict.OnAfterDeserialize();
  EXPECT_EQ(dict.dictionary.size(), 4u);
  EXPECT_EQ(dict.dictionary.count("e"), 0u);

  dict.OnBeforeSerialize();
  EXPECT_EQ(dict.keys, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(dict.values, (std::vector<std::string>{"1", "2", "3", "4"}));

  dict.keys = {"a", "a"};
  dict.values = {"1", "2"};
  EXPECT_THROW(dict.OnAfterDeserialize(), std::invalid_argument);
}

TEST(DefaultLanguagesUtilsTest, TakesTheFirstMatchingEntryElseTheFallback) {
  DefaultLanguages defaults;
  defaults.defaultLanguage = "en";
  // "ja" is listed twice with different results, so the test can tell that the first entry wins.
  // The "JA" check below shows that case matters.
  defaults.defaultLanguages = {{"ja", "ja"}, {"pt", "pt-BR"}, {"ja", "en"}};
  EXPECT_EQ(DefaultLanguagesUtils::GetDefaultLanguage(defaults, "ja"), "ja");
  EXPECT_EQ(DefaultLanguagesUtils::GetDefaultLanguage(defaults, "pt"), "pt-BR");
  EXPECT_EQ(DefaultLanguagesUtils::GetDefaultLanguage(defaults, "de"), "en");
  EXPECT_EQ(DefaultLanguagesUtils::GetDefaultLanguage(defaults, "JA"), "en");
}

TEST(LocalizedFontsUtilsTest, PicksTheLanguagesFontElseTheStylesDefault) {
  engine::render::FontList latin, japanese, other;
  // The fonts are compared by address, so three empty lists are enough to tell them apart. The
  // second "ja" entry must never be picked.
  LocalizedFontStyle style{{&latin}, {{"ja", {&japanese}}, {"ja", {&other}}}};
  EXPECT_EQ(LocalizedFontsUtils::GetFont(style, "ja").font, &japanese);
  EXPECT_EQ(LocalizedFontsUtils::GetFont(style, "en").font, &latin);
  EXPECT_EQ(LocalizedFontsUtils::GetFont(style, "").font, &latin);
}

}  // namespace
