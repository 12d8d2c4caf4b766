#pragma once
#include <map>
#include <string>

#include "game/localization/LocalizationLanguageData.h"
#include "game/localization/SerializedDict.h"

// The tables of every language by language code ("en", "ja").
class LocalizationData {
 public:
  SerializedDict<std::string, LocalizationLanguageData> languagesSerialized;

  const std::map<std::string, LocalizationLanguageData, std::less<>>& languages() const {
    return languagesSerialized.dictionary;
  }
  // Rebuilds every language's items, then the map of languages.
  void OnAfterDeserialize() {
    for (LocalizationLanguageData& language : languagesSerialized.values) language.OnAfterDeserialize();
    languagesSerialized.OnAfterDeserialize();
  }
};
