#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameRun.h"

namespace {

class VisitorsAutoplay : public GameRunTest {};

// A fresh session played by the built-in player past the film at 200: the girl, the bear,
// both sheep, the new dogs with their flowers and the buddha each come and play their
// episode; the player claps for the bear, prays with the girl and meets the new dogs' rhythm,
// earning what a person who knows the game earns; the count goes on into automatic mode.
TEST_F(VisitorsAutoplay, AFreshSessionToAutomaticModeShowsEveryVisitorsEpisode) {
  ASSERT_EQ(run("until count >= 205 within 590\nquit\n", "trace.jsonl", {"--autoplay"}), 0) << errors();

  std::set<std::string> reached, unlocked, heard;
  for (const auto& e : events("trace.jsonl", "state")) reached.insert(std::string(e.at("node")) + ":" + std::string(e.at("to")));
  for (const auto& e : events("trace.jsonl", "achievement"))
    if (e.at("op") == "unlock") unlocked.insert(e.at("id"));
  for (const auto& e : events("trace.jsonl", "sound")) heard.insert(e.at("source"));

  for (const char* s : {"game_girl:game_girl_02", "game_girl:game_girl_add2_bear", "game_girl:game_girl_add2_hotoke_do",
                        "game_girl:game_girl_02_auto", "game_girl:game_girl_02_bark", "game_bear_01:game_bear_03", "game_bear_01:game_bear_01_auto",
                        "game_hitsuji_addA_01:game_hitsuji_addA_02", "game_hitsuji_addB_01:game_hitsuji_addB_01",
                        "game_hitsuji_addB_01:game_hitsuji_2-2", "game_hitsuji_addB_01:game_hitsuji_stay_auto",
                        "game_newdogs:game_newdogs_02-2", "game_flower_03:game_flower_3_bloomed",
                        "game_hotoke:game_hotoke_1", "game_hotoke:game_hotoke_2 0", "game_igaguri:game_dog_ke1_stay",
                        "game_igaguri:game_dog_ke2_stay", "game_igaguri:game_dog_ke1-0_rev"})
    EXPECT_TRUE(reached.count(s)) << s;
  for (const char* a : {"bear_clap", "bear_pray", "buddha_dog"}) EXPECT_TRUE(unlocked.count(a)) << a;
  for (const char* s : {"girl_clap", "girl_loop", "girl_rustle_loop", "hitsuji_loop", "hitsuji_in", "flower", "newdogs",
                        "hotoke_0", "hotoke_1"})
    EXPECT_TRUE(heard.count(s)) << s;
  EXPECT_TRUE(stored("Progress").at("hotokeFound"));
}

}  // namespace
