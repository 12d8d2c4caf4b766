#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameRun.h"

// Returning players, as the stored progress makes them: the start-up pass draws the session's
// roster from the number of finishes, and the automatic player plays the session.
class UnlockablesScenarioTest : public GameRunTest {
 protected:
  void storeFinishes(int finishes) const {
    std::filesystem::create_directories(path("data"));
    std::ofstream(path("data/prefs.json")) << nlohmann::json{
        {"Progress", nlohmann::json{{"numOfFinish", finishes}}.dump()}}.dump();
  }
  // Whether the trace shows `node` shown and later hidden again.
  bool shownAndHidden(const std::string& trace, const std::string& node) const {
    bool shown = false;
    for (const nlohmann::json& e : events(trace, "active")) {
      if (e.at("node") != node) continue;
      if (e.at("value") == true) shown = true;
      if (e.at("value") == false && shown) return true;
    }
    return false;
  }
};

// One finish: the roster is the mouse, which climbs on at count 3 with the button taken from
// the dog. It must give the button back when it leaves, so the count goes on past its visit.
TEST_F(UnlockablesScenarioTest, AfterOneFinishTheMouseComesAndGoesAndTheCountGoesOn) {
  storeFinishes(1);
  ASSERT_EQ(run("until count >= 40 within 300\nquit\n", "mouse.jsonl", {"--autoplay"}), 0) << errors();
  EXPECT_EQ(stored("GameSession").at("characters"), nlohmann::json::array({0}));
  EXPECT_TRUE(shownAndHidden("mouse.jsonl", "game_mouse"));
  bool climbed = false;
  for (const nlohmann::json& e : events("mouse.jsonl", "sound")) climbed = climbed || e.at("source") == "mouse_climb";
  EXPECT_TRUE(climbed);
}
