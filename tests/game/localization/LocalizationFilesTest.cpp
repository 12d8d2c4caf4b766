/*
 * Loads the game's real localization tables and checks that they are complete, then feeds the
 * loader damaged tables and checks its error messages. The first part reads the content folder of
 * the source tree, the second a temporary folder of its own.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/store/TempDir.h"
#include "game/localization/LocalizationDataUtils.h"
#include "game/localization/LocalizationFiles.h"
#include "game/localization/Localization.h"
#include "game/records/RecordWorld.h"

namespace {

namespace fs = std::filesystem;

// The build defines the source folder, so the tests find the tables from whatever directory they
// are started in.
const fs::path kTables = fs::path(CRUNCHPUP_SOURCE_DIR) / "content" / "localization";

// Loads the real tables into a component. The node belongs to the world held here, so the pointer
// is good only as long as this object lives.
struct LoadedTables {
  LoadedTables() {
    engine::Node& node = w.world.createNode("Localization", nullptr, &w.scene);
    localization = &node.addComponent<Localization>();
    LocalizationFiles::load(kTables, *localization);
  }
  testing_records::RecordWorld w;
  Localization* localization = nullptr;
};

TEST(GameTables, OfferEnglishAndJapaneseWithEveryKeyInBothAndNoEmptyText) {
  LoadedTables t;
  const Localization& l = *t.localization;
  EXPECT_EQ(l.enabledLanguages.languages, (std::vector<std::string>{"en", "ja"}));
  EXPECT_EQ(l.defaultLanguages.defaultLanguage, "en");
  const auto& en = l.data.languages().at("en").items();
  const auto& ja = l.data.languages().at("ja").items();
  // Equal sizes, together with finding every English key in the Japanese table, prove that both
  // hold the same keys; one direction of search is then enough.
  ASSERT_EQ(en.size(), ja.size());
  for (const auto& [key, text] : en) {
    EXPECT_FALSE(text.empty()) << key;
    // Must stop the test on a missing key, since at() below would throw.
    ASSERT_TRUE(ja.count(key)) << key;
    EXPECT_FALSE(ja.at(key).empty()) << key;
  }
}

TEST(GameTables, NameEveryScreenTextTheGameAsksFor) {
  LoadedTables t;
  const char* achievements[] = {"greyhound", "session_count_10", "session_count_2000", "session_count_20000",
                                "one_set", "finish_2", "finish_4", "finish_6", "finish_8", "finish_9", "finish_10",
                                "time_1h", "rub", "dogvision", "seal_slide", "bear_clap", "bear_pray", "buddha_dog",
                                "hot_seeds", "otter_horny", "automatic_situps", "small_buddha", "melt_recovered"};
  std::vector<std::string> keys = {"title", "title_input_keyboard", "title_input_touch", "menu_back_to_game",
                                   "menu_restart", "menu_restart_confirm", "menu_yes", "menu_no", "menu_language",
                                   "menu_quit", "score_new_best", "language_name"};
  // Achievement texts are stored under the id with a fixed prefix, so "rub" is looked up as
  // "achievement_rub".
  for (const char* id : achievements) keys.push_back(std::string("achievement_") + id);
  for (const std::string& key : keys)
    for (const char* lang : {"en", "ja"})
      EXPECT_TRUE(LocalizationDataUtils::ItemExists(t.localization->data, key, lang)) << key << " in " << lang;
  EXPECT_EQ(LocalizationDataUtils::Get(t.localization->data, "title_input_keyboard", "en"), "Press Space");
  EXPECT_EQ(LocalizationDataUtils::Get(t.localization->data, "title_input_touch", "en"), "Tap to start");
}

class BrokenTables : public ::testing::Test {
 protected:
  void write(const std::string& file, const std::string& text) { testing_store::writeFile(dir.path() / file, text); }
  // Loads the folder into a new world, so nothing remains from an earlier attempt. Returns the
  // message of the loader's own error, or an empty text if loading succeeds; another kind of
  // exception is not caught and fails the test.
  std::string loadError() {
    testing_records::RecordWorld w;
    Localization& l = w.world.createNode("Localization", nullptr, &w.scene).addComponent<Localization>();
    try {
      LocalizationFiles::load(dir.path(), l);
    } catch (const LocalizationFiles::Error& e) {
      return e.what();
    }
    return "";
  }
  testing_store::TempDir dir;
  // A valid index that names only "en", so an error can come only from that one table.
  const std::string index =
      R"({"defaultLanguage":"en","enabledLanguages":["en"],"defaultLanguages":[],"languages":["en"]})";
};

TEST_F(BrokenTables, StopWithTheFileAndTheEntry) {
  const struct {
    // The expected part must name the spot: the repeated key, the two differing counts, the
    // position of the value that is no text, or the absent member.
    const char *table, *expected;
  } cases[] = {
      {R"({"itemsSerialized":{"keys":["a","a"],"values":["1","2"]}})", "Key: a"},
      {R"({"itemsSerialized":{"keys":["a","b"],"values":["1"]}})", "2 keys but 1 values"},
      {R"({"itemsSerialized":{"keys":["a"],"values":[3]}})", "values[0] is not a text"},
      {R"({"items":{}})", "\"itemsSerialized\" is missing"},
      {R"(not json)", "is not a JSON object"},
  };
  write("languages.json", index);
  for (const auto& c : cases) {
    // Replaces the table of the previous case; the index stays the same.
    write("en.json", c.table);
    const std::string error = loadError();
    EXPECT_NE(error.find("en.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
  // The index still lists "en", so the absent table must be reported and not skipped.
  fs::remove(dir.path() / "en.json");
  EXPECT_NE(loadError().find("en.json: cannot be read"), std::string::npos);
}

}  // namespace
