#pragma once
// Strict reading of one authored JSON file, shared by the parsers of the game's data files:
// every problem is thrown as `Error` (a DataFileError) naming the file and the entry it is in,
// and unknown keys are errors, since a misspelt key would otherwise be silently ignored.
#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline std::string quote(std::string_view text) { return "\"" + std::string(text) + "\""; }

template <class Error>
class StrictJsonReader {
 public:
  using Json = nlohmann::json;

  explicit StrictJsonReader(const std::string& file) : file_(file) {}

  [[noreturn]] void fail(const std::string& entry, const std::string& problem) const {
    throw Error(file_, entry, problem);
  }

  Json parse(std::string_view text) const {
    try {
      return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
      // Not only syntax: a number too large for a double (1e400) is an out_of_range error.
      fail("file", std::string("not valid JSON: ") + e.what());
    }
  }

  void object(const Json& j, const std::string& entry, std::initializer_list<std::string_view> keys) const {
    if (!j.is_object()) fail(entry, "expected a JSON object");
    for (auto it = j.begin(); it != j.end(); ++it)
      if (std::find(keys.begin(), keys.end(), std::string_view(it.key())) == keys.end())
        fail(entry, "unknown key " + quote(it.key()));
  }

  const Json* member(const Json& j, std::string_view key) const {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
  }

  std::string text(const Json& v, const std::string& entry, std::string_view what) const {
    if (!v.is_string() || v.get_ref<const std::string&>().empty()) fail(entry, quote(what) + " must be a non-empty string");
    return v.get<std::string>();
  }

  // "#RRGGBB" or "#RRGGBBAA" as four channels 0..1; nothing for any other value, which each
  // file reports in its own words.
  static std::optional<std::array<float, 4>> hexColour(const Json& v) {
    const std::string s = v.is_string() ? v.get<std::string>() : std::string();
    const bool shaped = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                        std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    if (!shaped) return std::nullopt;
    const auto byte = [&](std::size_t at) { return float(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f; };
    return std::array<float, 4>{byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
  }

 private:
  const std::string& file_;
};

}  // namespace engine
