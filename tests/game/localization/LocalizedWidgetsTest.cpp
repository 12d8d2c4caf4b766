/*
 * Exercises the components that carry a decided language or a resolved text on to other objects:
 * widget text and font, scale, the visibility of a language row, languages and keys taken from
 * node names, and subtitles. Most tests set the language through Settings, run a frame and then
 * read the result. The subtitle needs a second frame, because it works from the decision of the
 * frame before. Components that depend on a field are given it before the frame or activation that
 * uses it.
 */
#include <gtest/gtest.h>

#include "game/localization/DisableIfLanguageNotEnabled.h"
#include "game/localization/LanguageFromObjectName.h"
#include "game/localization/LocalizationWorld.h"
#include "game/localization/LocalizedTextKeyFromObjectName.h"
#include "game/localization/UILocalizedFont.h"
#include "game/localization/UILocalizedSubtitle.h"
#include "game/localization/UILocalizedText.h"
#include "game/localization/UIScaleIfLanguageMatches.h"
#include "game/records/Settings.h"

namespace {

using localization_test::LocalizationWorld;

class LocalizedWidgets : public ::testing::Test {
 protected:
  // Names the node after its key and adds the text and font components while the node is inactive,
  // so the style is already set when they first become active. The returned Text leads back to the
  // other components through node().
  engine::ui::Text& widget(const std::string& key, UILocalizedFont::Style style = UILocalizedFont::Style::Default) {
    engine::Node& node = w.textNode(key, key);
    node.addComponent<UILocalizedText>();
    node.addComponent<UILocalizedFont>().style = style;
    node.setActive(true);
    return *node.getComponent<engine::ui::Text>();
  }
  LocalizationWorld w;
};

TEST_F(LocalizedWidgets, SwitchingLanguageChangesTextsAndFontsInTheSameFrame) {
  Settings::language(std::string("ja"));
  engine::ui::Text& hello = widget("hello");
  engine::ui::Text& fallback = widget("only_en");
  engine::ui::Text& title = widget("hello", UILocalizedFont::Style::Title);
  w.frame();
  EXPECT_EQ(hello.text(), "こんにちは");
  EXPECT_EQ(hello.font, &w.japanese);
  EXPECT_EQ(title.font, &w.japaneseTitle);
  // A text shown in the fallback language gets the fallback language's font.
  EXPECT_EQ(fallback.text(), "English only");
  EXPECT_EQ(fallback.font, &w.latin);

  Settings::language(std::string("en"));
  w.frame();
  EXPECT_EQ(hello.text(), "Hello");
  EXPECT_EQ(hello.font, &w.latin);
  EXPECT_EQ(title.font, &w.latinTitle);
}

TEST_F(LocalizedWidgets, TheWidgetIsWrittenOnlyWhenTheResolvedTextChangesEvenToEmpty) {
  Settings::language(std::string("en"));
  engine::ui::Text& text = widget("hello");
  w.frame();
  // The resolved text is still "Hello", so the next frame has no reason to write the widget and
  // the foreign text survives.
  text.setText("written by other code");
  w.frame();
  EXPECT_EQ(text.text(), "written by other code");

  // An empty result is still a change from "Hello", so it has to be written and clears the widget.
  text.node().getComponent<LocalizedText>()->key = "empty";
  w.frame();
  EXPECT_EQ(text.text(), "");
}

TEST_F(LocalizedWidgets, ScaleFollowsTheLanguageAndIsNotRewrittenWhileItMatches) {
  engine::Node& node = w.world.createNode("label", nullptr, &w.scene);
  auto& scaler = node.addComponent<UIScaleIfLanguageMatches>();
  scaler.language = "ja";
  // The third step returns to "ja" to show that the scale is applied again after it went back to
  // 1. The 0.8 is not set in this test; it is what the component uses by default for a match.
  const struct {
    const char* language;
    float scale;
  } steps[] = {{"ja", 0.8f}, {"en", 1}, {"ja", 0.8f}};
  for (const auto& s : steps) {
    Settings::language(std::string(s.language));
    w.frame();
    EXPECT_FLOAT_EQ(node.localScale.x, s.scale) << s.language;
    EXPECT_FLOAT_EQ(node.localScale.z, s.scale) << s.language;
  }
  // Within 1e-5 per axis counts as already matching: left as it is.
  node.localScale = {0.800001f, 0.8f, 0.8f};
  w.frame();
  // Compared exactly, because a rewrite would put 0.8 here. The x axis is off by only 0.000001,
  // which is below the tolerance of 0.00001.
  EXPECT_EQ(node.localScale.x, 0.800001f);
}

TEST_F(LocalizedWidgets, ALanguageButtonNotOfferedHidesItsTargetUntilEnabledAnew) {
  engine::Node& target = w.world.createNode("fr-row", nullptr, &w.scene);
  engine::Node& button = w.world.createNode("fr", &target);
  // The button stays inactive until its target is set, since the check is made on activation. It
  // is also a child of that target, so hiding the target takes the button out of the active
  // hierarchy with it.
  button.setActive(false);
  button.addComponent<Language>();
  button.addComponent<LanguageFromObjectName>();
  button.addComponent<DisableIfLanguageNotEnabled>().targetObject = &target;
  button.setActive(true);
  EXPECT_EQ(button.getComponent<Language>()->language, "fr");
  EXPECT_FALSE(target.activeSelf());

  // Offering "fr" later does not bring the row back: the list is not looked at again while the
  // button is inactive beneath its hidden target.
  w.localization->enabledLanguages.languages.push_back("fr");
  w.frame();
  EXPECT_FALSE(target.activeSelf());
  // Showing the target makes the button active again as well. Its check now finds "fr" in the list
  // and leaves the target visible.
  target.setActive(true);
  EXPECT_TRUE(target.activeSelf());
}

TEST_F(LocalizedWidgets, NamesGiveLanguagesAndKeysAndSubtitlesTakeTheOtherLanguage) {
  engine::Node& code = w.world.createNode("ja", nullptr, &w.scene);
  engine::Node& button = w.world.createNode("button", nullptr, &w.scene);
  button.addComponent<Language>();
  // With a target the language comes from that node's name, "ja", and not from "button". The key
  // component below has no target set and takes the name of its own node.
  button.addComponent<LanguageFromObjectName>().target = &code;
  engine::Node& keyed = w.world.createNode("hello", nullptr, &w.scene);
  keyed.addComponent<LocalizedText>();
  keyed.addComponent<LocalizedTextKeyFromObjectName>();
  engine::Node& subtitle = w.world.createNode("subtitle", nullptr, &w.scene);
  subtitle.addComponent<Language>();
  subtitle.addComponent<UILocalizedSubtitle>();

  const struct {
    const char *current, *subtitle;
  } cases[] = {{"ja", "en"}, {"en", "ja"}};
  for (const auto& c : cases) {
    Settings::language(std::string(c.current));
    w.frame();
    w.frame();  // the subtitle follows the decision of the frame before
    EXPECT_EQ(subtitle.getComponent<Language>()->language, c.subtitle) << c.current;
  }
  // The current language ended as "en", so this value comes from the node name and does not follow
  // the setting.
  EXPECT_EQ(button.getComponent<Language>()->language, "ja");
  EXPECT_EQ(keyed.getComponent<LocalizedText>()->key, "hello");
}

}  // namespace
