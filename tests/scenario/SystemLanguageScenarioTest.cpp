#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "InProcessGame.h"
#include "engine/core/Node.h"
#include "engine/host/headless/ScratchFolderTest.h"
#include "game/localization/Localization.h"
#include "game/localization/LocalizedText.h"

// With no language chosen, a run headless (a test, a bot, a player without a display) speaks
// the language of the user's locale, as the window does.
namespace {

// The locale variables as a user's shell would set them, for the test's lifetime.
class LocaleEnvironment {
 public:
  explicit LocaleEnvironment(const char* lang) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
      const char* value = std::getenv(kNames[i]);
      if (value) saved_[i] = value;
      unsetenv(kNames[i]);
    }
    if (lang) setenv("LANG", lang, 1);
  }
  ~LocaleEnvironment() {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
      if (saved_[i])
        setenv(kNames[i], saved_[i]->c_str(), 1);
      else
        unsetenv(kNames[i]);
    }
  }
  LocaleEnvironment(const LocaleEnvironment&) = delete;
  LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

 private:
  static constexpr std::array<const char*, 4> kNames = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::array<std::optional<std::string>, 4> saved_;
};

using SystemLanguageScenarioTest = headless_test::ScratchFolderTest;

TEST_F(SystemLanguageScenarioTest, TheTitleSpeaksTheLocalesLanguageUntilThePlayerChoosesOne) {
  struct Case {
    const char* lang;
    const char* settings;  // the stored Settings record, or null for a first start
    const char* language;
  } cases[] = {
      {"ja_JP.UTF-8", nullptr, "ja"},
      {"en_GB.UTF-8", nullptr, "en"},
      {nullptr, nullptr, "en"},
      // A language the game does not offer falls back to English.
      {"de_DE.UTF-8", nullptr, "en"},
      {"ja_JP.UTF-8", R"({"exhibitionMode":false,"language":"en"})", "en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang ? c.lang : "no locale");
    const std::string data = path(std::string("data_") + (c.lang ? c.lang : "none") + (c.settings ? "_chosen" : ""));
    if (c.settings) {
      std::filesystem::create_directories(data);
      nlohmann::json prefs{{"Settings", c.settings}};
      std::ofstream(data + "/prefs.json") << prefs.dump();
    }
    LocaleEnvironment locale(c.lang);
    std::string language, titleLanguage;
    runGameInProcess({"--seconds", "2", "--data-dir", data}, [&](engine::World& world) {
      if (Localization::Instance) language = Localization::Instance->currentLanguage;
      if (engine::Node* title = world.find("GameName"))
        if (auto* text = title->getComponent<LocalizedText>()) titleLanguage = text->realLang;
    });
    EXPECT_EQ(language, c.language);
    EXPECT_EQ(titleLanguage, c.language) << "the title card's text";
  }
}

}  // namespace
