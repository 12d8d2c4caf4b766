/*
 * Builds the debug menu in a small world with an in-memory store and two record components, runs
 * one frame, then reads captions and the version line back by walking child names.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "content/scenes/screens/DebugMenu.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/ui/Text.h"
#include "game/records/Progress.h"
#include "game/records/Settings.h"
#include "game/ui/PackagedTextResources.h"

namespace {

// The text of the node at `path` below `from`, each step a direct child's name.
std::string textAt(engine::Node& from, std::initializer_list<const char*> path) {
  engine::Node* node = &from;
  for (const char* step : path) {
    node = node->findChild(step);
    // A missing step is returned as text naming it, so the caller's comparison fails showing where
    // the path broke.
    if (!node) return std::string("<no node ") + step + ">";
  }
  return node->getComponent<engine::ui::Text>()->text();
}

}  // namespace

// A tester reads the records by the names the scene gives them, and sees which build runs.
TEST(DebugMenu, RowsAreCaptionedByTheirNamesAndTheVersionShowsItsRevision) {
  engine::World world;
  engine::MemoryKeyValueStore store;
  world.provide<engine::KeyValueStore>(&store);
  engine::Node& records = world.createNode("Records");
  records.addComponent<Progress>().fileName = "Progress";
  records.addComponent<Settings>().fileName = "Settings";
  engine::Node& canvas = world.createNode("Canvas");
  screens::buildDebugMenu(canvas);
  engine::Node& menu = *canvas.findChild("DebugMenu");
  menu.setActive(true);
  world.frame(1.0f / 60);

  // Each string serves twice, as the row's node name and as the caption expected in it.
  for (const char* row : {"Finishes", "Total count", "Best count", "Total time", "Best time"})
    EXPECT_EQ(textAt(menu, {"Card", row, "Label"}), row);
  const std::string version = textAt(menu, {"Card", "Version"});
  const std::string expectedStart = std::string(PackagedTextResources::applicationVersion()) + " / ";
  // Searching backward from position 0 can match only at the start; stopping here on failure keeps
  // the substr below within the string.
  ASSERT_EQ(version.rfind(expectedStart, 0), 0u) << version;
  EXPECT_FALSE(version.substr(expectedStart.size()).empty());
  // With a version of "1.0" the prefix takes 6 characters, so the whole line may have at most 16.
  EXPECT_LE(version.size() - expectedStart.size(), 10u) << "the revision is cut to ten characters";
}
