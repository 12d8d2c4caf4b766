#pragma once
#include <map>
#include <string>

#include "game/localization/SerializedDict.h"

// The texts of one language by item key. A text may be a format with placeholders {0}, {1}.
class LocalizationLanguageData {
 public:
  SerializedDict<std::string, std::string> itemsSerialized;

  const std::map<std::string, std::string, std::less<>>& items() const { return itemsSerialized.dictionary; }
  void OnAfterDeserialize() { itemsSerialized.OnAfterDeserialize(); }
};
