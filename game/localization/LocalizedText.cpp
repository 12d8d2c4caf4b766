/*
 * Turns a key and the node's language into display text, caching the pair it last resolved. Each
 * step clears `hasChanged` and sets it again only after resolving, so readers see a change until
 * the next step.
 */
#include "game/localization/LocalizedText.h"

#include "engine/core/Node.h"
#include "engine/core/PlatformLog.h"
#include "game/localization/Language.h"
#include "game/localization/LocalizationDataUtils.h"
#include "game/localization/Localization.h"
#include "game/localization/LocalizedTextReplacement.h"

void LocalizedText::awake() {
  if (!node().getComponent<Language>()) node().addComponent<Language>();
}

void LocalizedText::onEnable() {
  // Without this, an empty key and language would equal the initial cached values and never be
  // resolved.
  forceRefresh = true;
  step();
}

void LocalizedText::step() {
  hasChanged = false;
  const Language* language = node().getComponent<Language>();
  static const std::string kNoLanguage;
  const std::string& lang = language ? language->language : kNoLanguage;
  if (key == initializedKey && lang == initializedLang && !forceRefresh) return;
  const Localization* localization = Localization::Instance;
  if (!localization) return;  // nothing to resolve against yet; forceRefresh stays set
  const LocalizationData& data = localization->data;

  realLang = lang;
  forceRefresh = false;
  // The fallback is per item: a key missing in "ja" but present in "en" gives `realLang` "en" when
  // "en" is the default.
  if (!LocalizationDataUtils::ItemExists(data, key, realLang)) realLang = localization->defaultLanguages.defaultLanguage;
  if (!LocalizationDataUtils::LanguageExists(data, realLang)) engine::PlatformLog::warning("Language " + realLang + " not found");
  if (!ignoreMissing && !LocalizationDataUtils::ItemExists(data, key, realLang))
    engine::PlatformLog::warning("Item " + key + " not found");
  initializedKey = key;
  // Caches the requested language, not `realLang`; otherwise a text that fell back would look
  // changed on every step.
  initializedLang = lang;
  localizedText = LocalizationDataUtils::Get(data, key, realLang);
  if (const auto* replacement = node().getComponent<LocalizedTextReplacement>()) replacement->apply(localizedText);
  hasChanged = true;
}
