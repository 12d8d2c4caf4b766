#include "engine/host/common/SystemLanguage.h"

#include <cctype>
#include <string_view>

namespace engine {
namespace {

// The language of one locale name (language[_territory][.codeset][@modifier]), or empty.
std::string languageOf(std::string_view locale) {
  const std::size_t end = locale.find_first_of("_-.@");
  const std::string_view language = locale.substr(0, end);
  if (language.size() != 2) return {};  // "C", "POSIX", and names that are not ISO 639-1
  std::string code;
  for (char c : language) {
    const auto u = static_cast<unsigned char>(c);
    if (!std::isalpha(u)) return {};
    code += static_cast<char>(std::tolower(u));
  }
  return code;
}

}  // namespace

std::string systemLanguageFromLocale(const EnvironmentLookup& getenv) {
  if (const char* list = getenv("LANGUAGE")) {
    std::string_view rest = list;
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      if (std::string code = languageOf(rest.substr(0, colon)); !code.empty()) return code;
      rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    }
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getenv(name);
    if (!value || !*value) continue;
    // The first variable that is set decides, as in the C library: a "C" there means no
    // language rather than "look further".
    std::string code = languageOf(value);
    return code.empty() ? "en" : code;
  }
  return "en";
}

}  // namespace engine
