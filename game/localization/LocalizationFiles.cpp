/*
 * Turns a folder of JSON tables into the language data of a Localization, checking its shape on
 * the way. The index is read first, then one file per listed code, and the lookup maps are rebuilt
 * from the parallel lists. The helpers either return checked data or end in fail, so callers test
 * no results. The finished tables are moved into the target last, so a failure before that leaves
 * its `data` as it was.
 */
#include "game/localization/LocalizationFiles.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/localization/Localization.h"
#include "game/localization/LocalizationLanguageData.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

[[noreturn]] void fail(const fs::path& file, const std::string& what) {
  throw LocalizationFiles::Error(file.string() + ": " + what);
}

// Parsing with exceptions off yields a discarded value on bad syntax, so broken text, an empty
// file and a top-level array all end in the same Error.
json readJson(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) fail(file, "cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  json doc = json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) fail(file, "is not a JSON object");
  return doc;
}

// The result refers into `doc`, which must outlive it. Because fail never returns, `it` is known
// to be valid once the first check has passed.
const json& member(const json& doc, const char* name, json::value_t type, const fs::path& file) {
  auto it = doc.find(name);
  if (it == doc.end()) fail(file, std::string("\"") + name + "\" is missing");
  if (it->type() != type) fail(file, std::string("\"") + name + "\" has the wrong type");
  return *it;
}

std::vector<std::string> strings(const json& list, const std::string& what, const fs::path& file) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i].is_string()) fail(file, what + "[" + std::to_string(i) + "] is not a text");
    out.push_back(list[i].get<std::string>());
  }
  return out;
}

}  // namespace

LocalizationLanguageData LocalizationFiles::loadLanguage(const fs::path& file) {
  json doc = readJson(file);
  const json& items = member(doc, "itemsSerialized", json::value_t::object, file);
  LocalizationLanguageData language;
  language.itemsSerialized.keys = strings(member(items, "keys", json::value_t::array, file), "keys", file);
  language.itemsSerialized.values = strings(member(items, "values", json::value_t::array, file), "values", file);
  // Surplus entries of the longer list would be dropped silently; in authored data they are a slip.
  if (language.itemsSerialized.keys.size() != language.itemsSerialized.values.size())
    fail(file, std::to_string(language.itemsSerialized.keys.size()) + " keys but " +
                   std::to_string(language.itemsSerialized.values.size()) + " values");
  // The map rebuild reports a repeated key as std::invalid_argument; turning it into Error adds
  // the file's name.
  try {
    language.OnAfterDeserialize();
  } catch (const std::invalid_argument& e) {
    fail(file, e.what());
  }
  return language;
}

void LocalizationFiles::load(const fs::path& folder, Localization& into) {
  const fs::path index = folder / kIndexFile;
  json doc = readJson(index);
  into.defaultLanguages.defaultLanguage = member(doc, "defaultLanguage", json::value_t::string, index).get<std::string>();
  into.enabledLanguages.languages = strings(member(doc, "enabledLanguages", json::value_t::array, index), "enabledLanguages", index);
  into.defaultLanguages.defaultLanguages.clear();
  const json& mapping = member(doc, "defaultLanguages", json::value_t::array, index);
  for (std::size_t i = 0; i < mapping.size(); ++i) {
    const json& entry = mapping[i];
    if (!entry.is_object()) fail(index, "defaultLanguages[" + std::to_string(i) + "] is not an object");
    into.defaultLanguages.defaultLanguages.push_back(
        {member(entry, "systemLanguage", json::value_t::string, index).get<std::string>(),
         member(entry, "localizationLanguage", json::value_t::string, index).get<std::string>()});
  }
  LocalizationData data;
  // Codes double as file names: "ja" loads ja.json. Tables are appended in key order, so both
  // lists pair up by index; a code listed twice is read twice, then rejected by the rebuild below.
  data.languagesSerialized.keys = strings(member(doc, "languages", json::value_t::array, index), "languages", index);
  for (const std::string& code : data.languagesSerialized.keys)
    data.languagesSerialized.values.push_back(loadLanguage(folder / (code + ".json")));
  try {
    data.languagesSerialized.OnAfterDeserialize();
  } catch (const std::invalid_argument& e) {
    fail(index, e.what());
  }
  into.data = std::move(data);
}
