// The store's load: any prefs.json (and backup) either loads or is set aside, the store then
// saves, and a second start reads what the first saved.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/store/FileKeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quietLog();
  const auto& folder = fuzz::freshFolder();
  std::string_view text = fuzz::text(data, size);
  // The first byte chooses whether the input is the main file, the backup, or both.
  const int where = size > 0 ? data[0] % 3 : 0;
  if (size > 0) text.remove_prefix(1);
  if (where != 1) fuzz::writeFile(folder / "prefs.json", text);
  if (where != 0) fuzz::writeFile(folder / "prefs.json.bak", text);
  {
    engine::FileKeyValueStore store(folder);
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_object() && where == 0) {
      bool allStrings = true;
      for (const auto& member : doc.items()) allStrings = allStrings && member.value().is_string();
      if (allStrings)
        for (const auto& member : doc.items())
          fuzz::expect(store.get(member.key()) == member.value().get<std::string>(), "a readable file loads whole");
    }
    store.set("fuzz", "saved");
    fuzz::expect(store.writable(), "the store writes to its folder");
  }
  engine::FileKeyValueStore reopened(folder);
  fuzz::expect(reopened.get("fuzz") == "saved", "a second start reads what the first saved");
  return 0;
}
