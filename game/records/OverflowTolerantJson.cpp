/*
 * Parses the text and, whenever the library reports a number overflow, overwrites that number with
 * null and parses again from the start. The SAX wrapper forwards each event to the library's
 * builder and remembers only where the overflow happened.
 */
#include "game/records/OverflowTolerantJson.h"

#include <nlohmann/json.hpp>
#include <string>

namespace {

using Json = nlohmann::json;

// The library's own document builder, noting where a number overflowed.
class OverflowLocatingSax {
 public:
  // With false the builder reports errors by its return value instead of throwing.
  explicit OverflowLocatingSax(Json& root) : dom_(root, false) {}

  bool null() { return dom_.null(); }
  bool boolean(bool value) { return dom_.boolean(value); }
  bool number_integer(Json::number_integer_t value) { return dom_.number_integer(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return dom_.number_unsigned(value); }
  bool number_float(Json::number_float_t value, const std::string& text) { return dom_.number_float(value, text); }
  bool string(std::string& value) { return dom_.string(value); }
  bool binary(Json::binary_t& value) { return dom_.binary(value); }
  bool start_object(std::size_t size) { return dom_.start_object(size); }
  bool key(std::string& value) { return dom_.key(value); }
  bool end_object() { return dom_.end_object(); }
  bool start_array(std::size_t size) { return dom_.start_array(size); }
  bool end_array() { return dom_.end_array(); }
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) {
    // out_of_range.406: "number overflow parsing"
    if (error.id == 406) {
      // Set for an overflow only, so an empty token after a failed parse means some other error.
      overflowEnd = position;
      overflowToken = token;
    }
    return dom_.parse_error(position, token, error);
  }

  std::size_t overflowEnd = 0;
  std::string overflowToken;

 private:
  nlohmann::detail::json_sax_dom_parser<Json> dom_;
};

}  // namespace

Json parseOverflowTolerant(std::string_view original) {
  std::string text(original);
  // Each round mends one number; a text cannot hold more numbers than it has bytes.
  for (std::size_t round = 0; round <= text.size(); ++round) {
    Json root;
    // A fresh root and wrapper each round, so nothing from the failed parse carries over.
    OverflowLocatingSax sax(root);
    if (Json::sax_parse(text, &sax, nlohmann::json::input_format_t::json, true)) return root;
    const std::string& token = sax.overflowToken;
    // An ordinary syntax error cannot be mended, so the result is discarded.
    if (token.empty()) break;
    // The position is just past the token, or one character further on.
    std::size_t start = std::string::npos;
    // The size tests come first so that the start cannot wrap below zero; they also reject an end
    // that wrapped. In {"a":1e999} the token ends at 10 and has 5 bytes, so it starts at 5 and the
    // text becomes {"a":null}.
    for (std::size_t end : {sax.overflowEnd, sax.overflowEnd - 1})
      if (end >= token.size() && end <= text.size() && text.compare(end - token.size(), token.size(), token) == 0)
        start = end - token.size();
    if (start == std::string::npos) break;
    text.replace(start, token.size(), "null");
  }
  return Json(Json::value_t::discarded);
}
