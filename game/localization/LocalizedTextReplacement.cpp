#include "game/localization/LocalizedTextReplacement.h"

void LocalizedTextReplacement::apply(std::string& text) const {
  for (const Replacement& r : replacements) {
    if (r.original.empty()) continue;
    // The search resumes after the inserted text, so replacing "a" with "aa" in "aa" ends at
    // "aaaa" instead of looping forever.
    for (std::size_t at = text.find(r.original); at != std::string::npos; at = text.find(r.original, at + r.replaced.size()))
      text.replace(at, r.original.size(), r.replaced);
  }
}
