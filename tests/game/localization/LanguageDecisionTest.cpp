/*
 * Checks which language wins among the stored choice, the device's language and the default. The
 * parameterized cases cover the choice itself within one frame; the last test covers what happens
 * when the inputs change between frames.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/DeviceInfo.h"
#include "game/localization/LocalizationWorld.h"
#include "game/records/Settings.h"

namespace {

struct Decision {
  std::optional<std::string> stored;
  const char* systemLanguage;
  bool useSystemLanguageAsDefault;
  const char* expected;
};

class LanguageDecision : public ::testing::TestWithParam<Decision> {};

TEST_P(LanguageDecision, StoredChoiceIfOfferedElseTheSystemLanguagesDefault) {
  localization_test::LocalizationWorld w;
  w.world.addService<engine::DeviceInfo>().systemLanguage = GetParam().systemLanguage;
  w.decision->useSystemLanguageAsDefault = GetParam().useSystemLanguageAsDefault;
  // All inputs are set before the first frame, because the system language is read only once.
  Settings::language(GetParam().stored);
  w.frame();
  EXPECT_EQ(w.localization->currentLanguage, GetParam().expected);
}

// "fr" is stored but not offered, so the system's "ja" wins. "de" has no table and ends at "en".
// With the flag off, the system language is ignored, yet a stored "ja" still counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageDecision,
    ::testing::Values(Decision{std::nullopt, "ja", true, "ja"}, Decision{std::nullopt, "de", true, "en"},
                      Decision{"fr", "ja", true, "ja"},  // stored but not offered
                      Decision{"", "ja", true, "ja"}, Decision{"en", "ja", true, "en"}, Decision{"ja", "en", true, "ja"},
                      Decision{std::nullopt, "ja", false, "en"}, Decision{"ja", "de", false, "ja"}));

TEST(LanguageDecisionTiming, TheSystemLanguageIsReadOnceAndAStoredChoiceCountsFromTheNextFrame) {
  localization_test::LocalizationWorld w;
  auto& device = w.world.addService<engine::DeviceInfo>();
  device.systemLanguage = "ja";
  w.frame();
  device.systemLanguage = "en";
  w.frame();
  EXPECT_EQ(w.localization->currentLanguage, "ja");

  Settings::language("en");
  w.frame();
  EXPECT_EQ(w.localization->currentLanguage, "en");
  // Without a stored choice the language read in the first frame applies again, although the
  // device now reports "en".
  Settings::language(std::nullopt);
  w.frame();
  EXPECT_EQ(w.localization->currentLanguage, "ja");
}

}  // namespace
