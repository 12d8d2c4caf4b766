/*
 * Screens a link by its text alone, then passes it to the opener service the world holds; a
 * warning and a trace event mark a link that is refused or finds no opener.
 */
#include "engine/core/LinkOpener.h"

#include <cctype>
#include <string>

#include "engine/core/PlatformLog.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"

namespace engine {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool LinkOpener::isWebLink(std::string_view url) {
  std::size_t rest = 0;
  if (startsWithNoCase(url, "https://"))
    rest = 8;
  else if (startsWithNoCase(url, "http://"))
    rest = 7;
  else
    return false;
  // A host must follow: not empty, not straight into a path, query or user part.
  if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#' || url[rest] == '@') return false;
  for (const char c : url) {
    // Plain char may be signed; as unsigned, UTF-8 bytes from 0x80 up stay above 0x20 and pass.
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F) return false;
  }
  return true;
}

bool LinkOpener::open(World& world, std::string_view url) {
  if (!isWebLink(url)) {
    PlatformLog::warning(std::string("Refused to open a link that is not an http or https address: ") + std::string(url));
    world.trace().event("link").str("url", url).str("op", "refused");
    return false;
  }
  LinkOpener* opener = world.tryService<LinkOpener>();
  if (!opener) {
    PlatformLog::warning("No browser to open " + std::string(url));
    world.trace().event("link").str("url", url).str("op", "unavailable");
    return false;
  }
  // The link goes on exactly as given, with an upper-case scheme left as it is.
  return opener->launch(world, url);
}

}  // namespace engine
