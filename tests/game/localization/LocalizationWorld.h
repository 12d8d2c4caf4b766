/*
 * Builds a small world with two languages, so that localization tests can choose a language,
 * advance frames and read what the components made of it. The constructor assembles one node while
 * it is inactive and activates it as its last step. textNode() hands its nodes back still
 * inactive, so a test can add components or change fields before activating them. frame() advances
 * the world by a sixtieth of a second, and warnings() filters the log of the base world.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/FontList.h"
#include "engine/ui/Text.h"
#include "game/localization/Language.h"
#include "game/localization/LanguageFromCurrent.h"
#include "game/localization/LocalizationFonts.h"
#include "game/localization/LocalizationLanguageFromSettings.h"
#include "game/localization/Localization.h"
#include "game/localization/LocalizedText.h"
#include "game/records/RecordWorld.h"

namespace localization_test {

using Table = std::vector<std::pair<std::string, std::string>>;

// Stores the pairs as two parallel lists, where the text at an index belongs to the key at the
// same index. Order and duplicates are kept as given.
inline LocalizationLanguageData language(const Table& items) {
  LocalizationLanguageData data;
  for (const auto& [key, text] : items) {
    data.itemsSerialized.keys.push_back(key);
    data.itemsSerialized.values.push_back(text);
  }
  return data;
}

// Records, a Localization with English and Japanese tables (fallback "en", both offered), the
// language decision, and font styles with two stand-in font lists.
struct LocalizationWorld : testing_records::RecordWorld {
  LocalizationWorld() {
    addAll();
    engine::Node& node = world.createNode("Localization", nullptr, &scene);
    // Inactive while the components are added and filled, so that they first become active with
    // their data in place.
    node.setActive(false);
    localization = &node.addComponent<Localization>();
    localization->enabledLanguages.languages = {"en", "ja"};
    localization->defaultLanguages.defaultLanguages = {{"ja", "ja"}, {"en", "en"}};
    localization->data.languagesSerialized.keys = {"en", "ja"};
    // The tables stand in the order of the keys above. "only_en" is absent from the Japanese one,
    // so looking it up there has to fall back, whereas "empty" is present in both with an empty
    // text, which is not the same as a missing key.
    localization->data.languagesSerialized.values = {
        language({{"hello", "Hello"}, {"only_en", "English only"}, {"empty", ""}, {"braces", "{0} sit-ups"}}),
        language({{"hello", "こんにちは"}, {"empty", ""}, {"braces", "{0}回"}})};
    // The serialized lists were filled by hand, so the step that follows deserialization is run by
    // hand too, once they are complete.
    localization->data.OnAfterDeserialize();
    decision = &node.addComponent<LocalizationLanguageFromSettings>();
    fonts = &node.addComponent<LocalizationFonts>();
    LocalizedFontStyle standard{{&latin}, {{"ja", {&japanese}}}};
    LocalizedFontStyle title{{&latinTitle}, {{"ja", {&japaneseTitle}}}};
    fonts->fontStyles.styles = {standard, title};
    node.setActive(true);
  }

  // A text node showing `key` in the current language.
  engine::Node& textNode(const std::string& name, const std::string& key) {
    engine::Node& node = world.createNode(name, nullptr, &scene);
    node.setActive(false);
    node.addComponent<engine::ui::Text>();
    node.addComponent<Language>();
    node.addComponent<LanguageFromCurrent>();
    node.addComponent<LocalizedText>().key = key;
    return node;
  }

  void frame() { world.frame(1.0f / 60); }
  std::vector<std::string> warnings() const {
    std::vector<std::string> out;
    // Lines that name a channel are skipped, so a warning counts only when it was logged without
    // one.
    for (const auto& line : log.lines)
      if (line.level == engine::LogLevel::Warning && line.channel.empty()) out.push_back(line.text);
    return out;
  }

  // The font styles hold the addresses of these members, and tests compare a widget's font with
  // them by pointer.
  engine::render::FontList latin, japanese, latinTitle, japaneseTitle;
  Localization* localization = nullptr;
  LocalizationLanguageFromSettings* decision = nullptr;
  LocalizationFonts* fonts = nullptr;
};

}  // namespace localization_test
