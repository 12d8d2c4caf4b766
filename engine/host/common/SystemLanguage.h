#pragma once
#include <string>

#include "engine/store/DataDirectory.h"

namespace engine {

// The user's language as an ISO 639-1 code ("ja_JP.UTF-8" -> "ja"), from the variables the C
// library's message catalogues consult, in their order: LANGUAGE (a colon-separated list),
// LC_ALL, LC_MESSAGES, LANG. The "C" and "POSIX" locales, and a locale naming no language,
// say nothing; "en" when nothing says anything.
std::string systemLanguageFromLocale(const EnvironmentLookup& getenv);

}  // namespace engine
