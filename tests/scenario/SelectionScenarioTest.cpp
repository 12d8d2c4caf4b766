/*
 * Scripted runs work the menus, first by keyboard and then by tap, and each leaves a trace file.
 * The tests read its select and sound events after the run has ended, so the checks cover the
 * whole run in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRun.h"

// The real menus keep one element selected on the keyboard, heard once per new selection,
// and none on a phone.
using SelectionScenarioTest = GameRunTest;

namespace {
// The release and the frames after it let a repeat of the same key count as a new press.
std::string key(const char* name) {
  return std::string("key ") + name + " down\nframes 2\nkey " + name + " up\nframes 2\n";
}
const std::string kToPause = "until screen Title within 10\ndown\nframes 3\nup\nuntil screen Ingame within 5\n";
}  // namespace

TEST_F(SelectionScenarioTest, TheKeyboardMenusOpenOnTheirFirstElementAndEachNewSelectionIsHeardOnce) {
  const std::string script = kToPause + key("Escape") + "until screen Pause within 2\nframes 3\n" + key("Down") +
                             key("Enter") + "until screen ConfirmRestart within 2\nframes 3\nquit\n";
  ASSERT_EQ(run(script, "keys.jsonl"), 0) << errors();
  std::vector<std::string> selected;
  for (const auto& e : events("keys.jsonl", "select"))
    selected.push_back(e.at("menu").get<std::string>() + "/" + e.at("node").get<std::string>());
  // Down moves from BackToGame to Restart, Enter opens the question, and that starts on No.
  EXPECT_EQ(selected, (std::vector<std::string>{"Pause/BackToGame", "Pause/Restart", "ConfirmRestart/No"}));
  int sounds = 0;
  // Each match adds 1; other operations on the clip are not counted.
  for (const auto& e : events("keys.jsonl", "sound")) sounds += e.at("clip") == "menu_select" && e.at("op") == "oneShot";
  EXPECT_EQ(sounds, 3);
}

TEST_F(SelectionScenarioTest, OnAPhoneNoElementIsSelectedAndNoSelectionIsHeard) {
  // The last five frames leave time for a late selection to reach the trace.
  const std::string script = kToPause + "pointer 1177 617\nframes 2\ndown\nframes 2\nup\nuntil screen Pause within 2\nframes 5\nquit\n";
  ASSERT_EQ(run(script, "taps.jsonl", {"-platform", "Android"}), 0) << errors();
  EXPECT_TRUE(events("taps.jsonl", "select").empty());
  for (const auto& e : events("taps.jsonl", "sound")) EXPECT_NE(e.at("clip"), "menu_select");
}
