/*
 * Clicks language buttons and opens a language menu to check how the stored setting, the running
 * language and the menu's selection follow one another. A click changes only the setting, and the
 * localization takes it over one frame later. The menu goes the other way: on opening, it reads
 * the current language and preselects the matching button. Each button gets its language from its
 * node's name.
 */
#include <gtest/gtest.h>

#include "PressNextFrame.h"

#include "game/localization/LanguageFromObjectName.h"
#include "game/localization/LocalizationWorld.h"
#include "game/records/Settings.h"
#include "game/records/UIButtonState.h"
#include "game/ui/UISelectActiveLanguageButton.h"
#include "game/ui/UISelectButton.h"
#include "game/ui/UISetLanguageButton.h"

namespace {

using localization_test::LocalizationWorld;

// The code is passed on only as the node's name, which LanguageFromObjectName reads. Press is left
// to the caller, since only the click test needs it.
engine::Node& languageButton(LocalizationWorld& w, const char* code, engine::Node* parent = nullptr) {
  engine::Node& node = w.world.createNode(code, parent, &w.scene);
  node.addComponent<Language>();
  node.addComponent<LanguageFromObjectName>();
  node.addComponent<UISetLanguageButton>();
  UIButtonState::require(node);
  return node;
}

using ui_test::Press;

TEST(UISetLanguageButtonTest, AClickStoresAnOfferedLanguageAndTheGameSwitchesInTheNextFrame) {
  LocalizationWorld w;
  Settings::language(std::string("en"));
  engine::Node& ja = languageButton(w, "ja");
  engine::Node& fr = languageButton(w, "fr");
  ja.addComponent<Press>();
  fr.addComponent<Press>();
  w.frame();

  // "fr" is not among the offered languages, so the click must leave the stored "en" alone.
  fr.getComponent<Press>()->armed = true;
  w.frame();
  EXPECT_EQ(Settings::language(), std::optional<std::string>("en"));

  ja.getComponent<Press>()->armed = true;
  w.frame();
  EXPECT_EQ(Settings::language(), std::optional<std::string>("ja"));
  // The setting already says "ja" here while the game still runs in "en"; the switch needs the
  // next frame.
  EXPECT_EQ(w.localization->currentLanguage, "en");
  w.frame();
  EXPECT_EQ(w.localization->currentLanguage, "ja");
}

TEST(UISelectActiveLanguageButtonTest, PresetsTheMenuOnTheCurrentLanguageOrLeavesTheSelection) {
  LocalizationWorld w;
  Settings::language(std::string("ja"));
  w.frame();
  engine::Node& menu = w.world.createNode("LanguageMenu", nullptr, &w.scene);
  // Kept inactive until both buttons exist, because the menu gathers its languages and presets the
  // selection during activation, before any frame runs.
  menu.setActive(false);
  auto& select = menu.addComponent<UISelectButton>();
  auto& preset = menu.addComponent<UISelectActiveLanguageButton>();
  languageButton(w, "en", &menu);
  engine::Node& ja = languageButton(w, "ja", &menu);
  menu.setActive(true);
  EXPECT_EQ(preset.languages.size(), 2u);
  EXPECT_EQ(select.selectedObject.get(), &ja);

  menu.setActive(false);
  engine::Node& other = w.world.createNode("elsewhere", nullptr, &w.scene);
  select.selectedObject = &other;
  // No button in the menu stands for "de", so reopening finds no match and must keep the selection
  // set by hand, even though that node lies outside the menu.
  w.localization->currentLanguage = "de";
  menu.setActive(true);
  EXPECT_EQ(select.selectedObject.get(), &other);
}

}  // namespace
