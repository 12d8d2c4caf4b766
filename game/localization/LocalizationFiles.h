#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

class Localization;
class LocalizationLanguageData;

// Reads the language tables from a folder of JSON files into a Localization:
//
//   languages.json  {"defaultLanguage": "en",
//                    "enabledLanguages": ["en", "ja"],
//                    "defaultLanguages": [{"systemLanguage": "ja", "localizationLanguage": "ja"}, ...],
//                    "languages": ["en", "ja"]}
//   <code>.json     {"itemsSerialized": {"keys": ["title", ...], "values": ["Crunch Pup", ...]}}
//
// Each table is kept as the parallel key and value lists the data model stores; the maps are
// rebuilt after reading. Anything malformed (a missing file, a wrong type, a repeated key)
// throws LocalizationFiles::Error naming the file and the entry, so bad data stops start-up.
class LocalizationFiles {
 public:
  static constexpr const char* kIndexFile = "languages.json";

  class Error : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  static void load(const std::filesystem::path& folder, Localization& into);
  static LocalizationLanguageData loadLanguage(const std::filesystem::path& file);
};
