#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/host/common/SystemLanguage.h"

namespace {

TEST(SystemLanguageTest, TheFirstLocaleVariableThatIsSetGivesTheLanguage) {
  using Env = std::map<std::string, std::string>;
  struct Case {
    Env env;
    std::string language;
  } cases[] = {
      {{{"LANG", "ja_JP.UTF-8"}}, "ja"},
      {{{"LANG", "de_DE@euro"}}, "de"},
      {{{"LANG", "FR"}}, "fr"},
      {{{"LC_MESSAGES", "ko_KR.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "ko"},
      {{{"LC_ALL", "es_ES.UTF-8"}, {"LC_MESSAGES", "ko_KR"}, {"LANG", "ja_JP"}}, "es"},
      {{{"LANGUAGE", "zh_CN:en"}, {"LC_ALL", "es_ES.UTF-8"}}, "zh"},
      // A LANGUAGE list is read until an entry names a language.
      {{{"LANGUAGE", "C:pt_BR"}, {"LANG", "ja_JP"}}, "pt"},
      {{{"LANGUAGE", ""}, {"LANG", "ja_JP"}}, "ja"},
      // An empty variable counts as unset; a set one decides, even when it names no language.
      {{{"LC_ALL", ""}, {"LANG", "it_IT"}}, "it"},
      {{{"LC_ALL", "C.UTF-8"}, {"LANG", "ja_JP"}}, "en"},
      {{{"LANG", "POSIX"}}, "en"},
      {{{"LANG", "fil_PH"}}, "en"},
      {{}, "en"},
  };
  for (const Case& c : cases) {
    const std::string language = engine::systemLanguageFromLocale([&](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    });
    EXPECT_EQ(language, c.language) << ::testing::PrintToString(c.env);
  }
}

}  // namespace
