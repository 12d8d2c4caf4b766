#pragma once
#include <string>
#include <string_view>

#include "game/localization/DefaultLanguages.h"

class DefaultLanguagesUtils {
 public:
  // The code of the first entry for `systemLanguage`, else the fallback code.
  static const std::string& GetDefaultLanguage(const DefaultLanguages& defaultLanguages, std::string_view systemLanguage);
};
