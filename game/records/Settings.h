#pragma once
#include <optional>
#include <string>

#include "game/records/PersistentData.h"
#include "game/records/SettingsData.h"

// The player's settings.
class Settings final : public PersistentData<SettingsData> {
  CP_COMPONENT(Settings)

 public:
  // Absent until a language is chosen; an empty text means the same to every reader.
  static const std::optional<std::string>& language() { return field(&Data::language); }
  static void language(std::optional<std::string> value) { setField(&Data::language, std::move(value)); }
  static bool exhibitionMode() { return field(&Data::exhibitionMode); }
  static void exhibitionMode(bool value) { setField(&Data::exhibitionMode, value); }
};
