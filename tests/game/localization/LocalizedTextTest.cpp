/*
 * Checks how a LocalizedText turns its key into text: which language supplies it, when it resolves
 * again, what it logs and how replacements alter the result. Several tests go through show(),
 * which sets the language, runs a frame so that it is decided, then activates a text node and runs
 * another frame. The others take these steps themselves, because they change the node before
 * activation or look at it between frames.
 */
#include <gtest/gtest.h>

#include "game/localization/LocalizedTextReplacement.h"
#include "game/localization/LocalizationWorld.h"
#include "game/records/Settings.h"

namespace {

using localization_test::LocalizationWorld;

class LocalizedTextTest : public ::testing::Test {
 protected:
  LocalizedText& show(const std::string& key, const char* lang) {
    Settings::language(std::string(lang));
    w.frame();  // the language is decided before the text first resolves
    engine::Node& node = w.textNode("text", key);
    node.setActive(true);
    w.frame();
    return *node.getComponent<LocalizedText>();
  }
  LocalizationWorld w;
};

TEST_F(LocalizedTextTest, AKeyMissingInTheLanguageFallsBackToTheFallbackLanguageWithoutAWarning) {
  LocalizedText& text = show("only_en", "ja");
  EXPECT_EQ(text.localizedText, "English only");
  // realLang names the language in which the lookup ended and initializedLang the one that was
  // asked for, so the two differ after a fallback.
  EXPECT_EQ(text.realLang, "en");
  EXPECT_EQ(text.initializedLang, "ja");
  EXPECT_TRUE(w.warnings().empty());
}

TEST_F(LocalizedTextTest, AKeyMissingEverywhereWarnsOnceAndChangesOnlyInItsFrame) {
  Settings::language(std::string("ja"));
  w.frame();
  engine::Node& node = w.textNode("text", "nope");
  node.setActive(true);  // enabling resolves at once
  LocalizedText& text = *node.getComponent<LocalizedText>();
  EXPECT_EQ(text.localizedText, "");
  EXPECT_TRUE(text.hasChanged);
  w.frame();
  EXPECT_FALSE(text.hasChanged);
  w.frame();
  // Activation and two frames have passed, yet the missing key is logged a single time.
  EXPECT_EQ(w.warnings(), (std::vector<std::string>{"Item nope not found"}));
}

TEST_F(LocalizedTextTest, IgnoreMissingSilencesTheItemWarning) {
  Settings::language(std::string("ja"));
  engine::Node& node = w.textNode("text", "nope");
  node.getComponent<LocalizedText>()->ignoreMissing = true;
  node.setActive(true);
  w.frame();
  EXPECT_TRUE(w.warnings().empty());
}

TEST_F(LocalizedTextTest, AFallbackLanguageMissingFromTheDataWarnsForTheLanguageAndTheItem) {
  // English does hold this key, but the fallback is now "de", which has no table. The lookup
  // therefore goes from "ja" to "de" and ends with an empty text, while realLang still names "de".
  w.localization->defaultLanguages.defaultLanguage = "de";
  LocalizedText& text = show("only_en", "ja");
  EXPECT_EQ(text.realLang, "de");
  EXPECT_EQ(text.localizedText, "");
  EXPECT_EQ(w.warnings(), (std::vector<std::string>{"Language de not found", "Item only_en not found"}));
}

TEST_F(LocalizedTextTest, ResolvesAgainOnALanguageChangeOrRefreshButNotForTheSameKey) {
  LocalizedText& text = show("hello", "en");
  EXPECT_EQ(text.localizedText, "Hello");

  // Assigning the key it already has is no change, so the next frame does not resolve again.
  text.key = "hello";
  w.frame();
  EXPECT_FALSE(text.hasChanged);

  Settings::language(std::string("ja"));
  w.frame();
  EXPECT_TRUE(text.hasChanged);
  EXPECT_EQ(text.localizedText, "こんにちは");

  w.frame();
  EXPECT_FALSE(text.hasChanged);
  // Neither key nor language has changed here, so the flag in the next frame comes from the
  // refresh alone.
  text.Refresh();
  w.frame();
  EXPECT_TRUE(text.hasChanged);
}

TEST_F(LocalizedTextTest, ATextWithBracesIsShownAsStored) { EXPECT_EQ(show("braces", "ja").localizedText, "{0}回"); }

TEST_F(LocalizedTextTest, ReplacementsApplyInListOrderEachToTheResultOfTheOneBefore) {
  Settings::language(std::string("en"));
  engine::Node& node = w.textNode("text", "hello");
  // "Hello" becomes "Jello", then "Yello". The pair with an empty search text changes nothing, and
  // the last one doubles each of the two l's without scanning its own output again, which gives
  // "Yellllo".
  node.addComponent<LocalizedTextReplacement>().replacements = {{"Hel", "Jel"}, {"Je", "Ye"}, {"", "never"}, {"l", "ll"}};
  node.setActive(true);
  w.frame();
  EXPECT_EQ(node.getComponent<LocalizedText>()->localizedText, "Yellllo");
}

}  // namespace
