/*
 * Resolves the default language once at start, then writes the current language into the shared
 * Localization on every update. A change to the stored setting therefore takes effect at the next
 * update, without a restart.
 */
#include "game/localization/LocalizationLanguageFromSettings.h"

#include <algorithm>

#include "engine/core/DeviceInfo.h"
#include "engine/core/World.h"
#include "game/localization/DefaultLanguagesUtils.h"
#include "game/localization/Localization.h"
#include "game/records/Settings.h"

void LocalizationLanguageFromSettings::start() {
  // Leaving early keeps the preset `defaultLanguage`, which update then falls back to.
  if (!useSystemLanguageAsDefault || !Localization::Instance) return;
  // A host that reports no device facts is taken as the defaults a device reports.
  const engine::DeviceInfo* device = world().tryService<engine::DeviceInfo>();
  const std::string systemLanguage = device ? device->systemLanguage : engine::DeviceInfo{}.systemLanguage;
  defaultLanguage = DefaultLanguagesUtils::GetDefaultLanguage(Localization::Instance->defaultLanguages, systemLanguage);
}

void LocalizationLanguageFromSettings::update() {
  Localization* localization = Localization::Instance;
  if (!localization) return;
  const auto& stored = Settings::language();
  const auto& offered = localization->enabledLanguages.languages;
  // An unset, empty or no longer enabled choice counts as no choice.
  const bool useStored = stored && !stored->empty() && std::find(offered.begin(), offered.end(), *stored) != offered.end();
  localization->currentLanguage = useStored ? *stored : defaultLanguage;
}
