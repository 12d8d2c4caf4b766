// Language tables: any file either loads or fails with the localization's own error.
#include "FuzzSupport.h"
#include "game/localization/LocalizationFiles.h"
#include "game/localization/LocalizationLanguageData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& folder = fuzz::freshFolder();
  const auto file = folder / "xx.json";
  fuzz::writeFile(file, fuzz::text(data, size));
  try {
    LocalizationFiles::loadLanguage(file);
  } catch (const LocalizationFiles::Error&) {
  }
  return 0;
}
