/*
 * Splits the page's query into host options and game arguments, then joins them again as one
 * command line. fromQuery() fills the fields, addPhonePlatform() may add a platform to the game's
 * arguments, and hostArgs() writes the result out, so it has to be called last.
 */
#include "engine/host/webcore/PageOptions.h"

namespace engine {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A malformed escape ("%zz", a lone "%") stays as it is written, as browsers leave it.
std::string percentDecoded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      // "%41" gives 4 * 16 + 1 = 65, the letter 'A'; the loop then skips both digits.
      out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

PageOptions PageOptions::fromQuery(std::string_view query) {
  PageOptions options;
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
    const std::size_t eq = pair.find('=');
    // Decoding comes after the split, so an escaped "%26" or "%3D" stays part of the name or
    // value. Without a '=', `eq` is npos and the whole pair is the name.
    const std::string name = percentDecoded(pair.substr(0, eq));
    if (name.empty()) continue;
    const bool hasValue = eq != std::string_view::npos;
    const std::string value = hasValue ? percentDecoded(pair.substr(eq + 1)) : std::string();
    if (name == "trace") {
      options.trace = true;
    } else if (name == "seed") {
      // A repeated seed replaces the earlier one, while repeated game arguments all stay, in
      // order.
      options.seed = value;
    } else {
      options.gameArgs.push_back("-" + name);
      // "autoplay=" and "autoplay" both give just "-autoplay", with no empty argument after it.
      if (hasValue && !value.empty()) options.gameArgs.push_back(value);
    }
  }
  return options;
}

void PageOptions::addPhonePlatform(bool touchFirst, bool apple) {
  if (!touchFirst) return;
  for (const std::string& arg : gameArgs)
    if (arg == "-platform") return;
  gameArgs.push_back("-platform");
  gameArgs.push_back(apple ? "IPhonePlayer" : "Android");
}

std::vector<std::string> PageOptions::hostArgs() const {
  std::vector<std::string> args;
  if (trace) args.insert(args.end(), {"--trace", "-"});
  if (!seed.empty()) args.insert(args.end(), {"--seed", seed});
  args.insert(args.end(), gameArgs.begin(), gameArgs.end());
  return args;
}

}  // namespace engine
