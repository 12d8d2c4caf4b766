/*
 * Creates two sibling nodes, one for the language tables and one for the fonts. The tables come
 * first, so a malformed one throws before any font is loaded. The fonts live in a world service,
 * which a later build of the scene finds and reuses.
 */
#include "content/localization/LocalizationNodes.h"
#include "content/ContentDirectory.h"

#include "content/localization/LocalizationFontAssets.h"
#include "engine/core/World.h"
#include "game/localization/LocalizationFiles.h"
#include "game/localization/LocalizationFonts.h"
#include "game/localization/LocalizationLanguageFromSettings.h"
#include "game/localization/Localization.h"

std::filesystem::path localizationTablesFolder() { return std::filesystem::path(contentDirectory()) / "localization"; }

void buildLocalizationNodes(engine::World& world, engine::Node& parent) {
  engine::Node& tables = world.createNode("Localization", &parent);
  LocalizationFiles::load(localizationTablesFolder(), tables.addComponent<Localization>());
  tables.addComponent<LocalizationLanguageFromSettings>();

  engine::Node& fonts = world.createNode("LocalizationFonts", &parent);
  // Loaded once per world: the start-up scene may be built again, the font files need not.
  auto* assets = world.tryService<LocalizationFontAssets>();
  // The service is built with its default font directory, and a font that fails to load throws
  // from here.
  if (!assets) assets = &world.addService<LocalizationFontAssets>();
  fonts.addComponent<LocalizationFonts>().fontStyles = assets->styles();
}
