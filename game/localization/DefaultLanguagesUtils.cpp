/*
 * Scans the list in order for an exact match. The returned reference points into defaultLanguages,
 * so it must not outlive that object.
 */
#include "game/localization/DefaultLanguagesUtils.h"

const std::string& DefaultLanguagesUtils::GetDefaultLanguage(const DefaultLanguages& defaultLanguages,
                                                             std::string_view systemLanguage) {
  for (const DefaultLanguage& entry : defaultLanguages.defaultLanguages)
    if (entry.systemLanguage == systemLanguage) return entry.localizationLanguage;
  return defaultLanguages.defaultLanguage;
}
