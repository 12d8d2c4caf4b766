#pragma once
#include <optional>
#include <string>

// The player's settings. Stored in this field order.
struct SettingsData {
  bool exhibitionMode = false;
  std::optional<std::string> language;  // absent until a language is chosen

  template <class Self, class Visitor>
  static void visitFields(Self& self, Visitor& v) {
    v("exhibitionMode", self.exhibitionMode);
    v("language", self.language);
  }
};
