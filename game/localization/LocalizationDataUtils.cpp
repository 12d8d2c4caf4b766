/*
 * Looks up texts by language code and item key and fills the numbered placeholders in them. Get
 * ties the steps together: find searches the language map and then that language's items, and
 * Format inserts the arguments. A missing text gives an empty string, while a malformed format or
 * an index out of range throws std::invalid_argument.
 */
#include "game/localization/LocalizationDataUtils.h"

#include <cstdlib>
#include <stdexcept>

// The result points into the maps of `data`, so it must not be kept across a rebuild of them.
const std::string* LocalizationDataUtils::find(const LocalizationData& data, std::string_view item,
                                               std::string_view language) {
  if (language.empty()) return nullptr;
  auto lang = data.languages().find(language);
  if (lang == data.languages().end()) return nullptr;
  auto text = lang->second.items().find(item);
  return text == lang->second.items().end() ? nullptr : &text->second;
}

bool LocalizationDataUtils::LanguageExists(const LocalizationData& data, std::string_view language) {
  return !language.empty() && data.languages().find(language) != data.languages().end();
}

bool LocalizationDataUtils::ItemExists(const LocalizationData& data, std::string_view item, std::string_view language) {
  return find(data, item, language) != nullptr;
}

std::string LocalizationDataUtils::Get(const LocalizationData& data, std::string_view item, std::string_view lang,
                                       std::vector<std::string>* args, bool localizeArgs) {
  if (item.empty()) return {};
  const std::string* text = find(data, item, lang);
  if (!text) return {};
  // Null args return the raw text with its braces; an empty vector still goes through Format,
  // which turns {{ into {.
  if (!args) return *text;
  // Translates the arguments in place, so the caller's vector is changed; an argument without a
  // text becomes empty.
  if (localizeArgs)
    for (std::string& arg : *args) arg = Get(data, arg, lang);
  return Format(*text, *args);
}

std::string LocalizationDataUtils::Format(std::string_view format, const std::vector<std::string>& args) {
  auto fail = [] { throw std::invalid_argument("Input string was not in a correct format."); };
  std::string out;
  out.reserve(format.size());
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    // Placeholders consume their own closing brace, so one met here must be doubled to stand for
    // itself.
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        ++i;
        continue;
      }
      fail();
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    std::size_t close = format.find('}', i);
    if (close == std::string_view::npos) fail();
    std::string_view placeholder = format.substr(i + 1, close - i - 1);
    // index[,alignment][:format]; a format string has no meaning for text arguments.
    std::string_view head = placeholder.substr(0, placeholder.find(':'));
    // For "1,-6:x" the head is "1,-6" and the index text is "1".
    std::string_view indexText = head.substr(0, head.find(','));
    if (indexText.empty() || indexText.find_first_not_of("0123456789 ") != std::string_view::npos) fail();
    std::size_t index = std::strtoul(std::string(indexText).c_str(), nullptr, 10);
    if (index >= args.size()) throw std::invalid_argument("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
    long width = 0;
    if (std::size_t comma = head.find(','); comma != std::string_view::npos) {
      std::string widthText(head.substr(comma + 1));
      char* end = nullptr;
      width = std::strtol(widthText.c_str(), &end, 10);
      if (widthText.empty() || *end != '\0') fail();
    }
    const std::string& arg = args[index];
    // A positive width pads on the left, a negative one on the right: with "abc", {0,5} puts two
    // spaces before it and {0,-5} two after. Longer arguments are not cut.
    const std::size_t pad = static_cast<std::size_t>(width < 0 ? -width : width);
    if (width > 0 && pad > arg.size()) out.append(pad - arg.size(), ' ');
    out += arg;
    if (width < 0 && pad > arg.size()) out.append(pad - arg.size(), ' ');
    // Moves to the closing brace; the loop's increment then steps past it.
    i = close;
  }
  return out;
}
