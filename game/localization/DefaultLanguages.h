#pragma once
#include <string>
#include <vector>

#include "game/localization/DefaultLanguage.h"

// The global fallback language, and the language to start in for each system language.
struct DefaultLanguages {
  std::string defaultLanguage = "en";
  std::vector<DefaultLanguage> defaultLanguages;
};
