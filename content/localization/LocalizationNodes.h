#pragma once
#include <filesystem>
#include <string>

namespace engine {
class Node;
class World;
}  // namespace engine

// The start-up scene's localization: under `parent`, the node "Localization" (the tables of
// content/localization/ and the language decision) and the node "LocalizationFonts" (the
// font styles, whose fonts the world keeps as a LocalizationFontAssets service). Throws with
// the file and entry when a table is malformed, so bad data stops start-up.
void buildLocalizationNodes(engine::World& world, engine::Node& parent);

// Where the language tables are: content/localization/ of the source tree.
std::filesystem::path localizationTablesFolder();
