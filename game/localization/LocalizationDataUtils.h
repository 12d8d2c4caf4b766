#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/localization/LocalizationData.h"

// Lookups in the tables. Codes and keys compare exactly (ordinal, case-sensitive).
class LocalizationDataUtils {
 public:
  static bool LanguageExists(const LocalizationData& data, std::string_view language);
  static bool ItemExists(const LocalizationData& data, std::string_view item, std::string_view language);
  // The text of `item` in `lang`, empty when either is missing. Without `args` the text comes
  // back as stored, braces and all. With them, each {n} is replaced by args[n] (composite
  // formatting: {{ and }} are literal braces, {n,width} pads); with `localizeArgs` each
  // argument is first replaced, in place, by its own text in `lang`. A malformed format or an
  // index past the arguments throws std::invalid_argument.
  static std::string Get(const LocalizationData& data, std::string_view item, std::string_view lang,
                         std::vector<std::string>* args = nullptr, bool localizeArgs = false);
  static std::string Format(std::string_view format, const std::vector<std::string>& args);

 private:
  static const std::string* find(const LocalizationData& data, std::string_view item, std::string_view language);
};
