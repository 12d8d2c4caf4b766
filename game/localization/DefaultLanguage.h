#pragma once
#include <string>

// Maps one of the platform's system-language values to a language code of the tables.
struct DefaultLanguage {
  std::string systemLanguage;
  std::string localizationLanguage;
};
