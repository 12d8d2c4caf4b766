#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ArtTestKit.h"
#include "VisitorArtKit.h"
#include "content/scenes/visitors/VisitorArt.h"
#include "content/scenes/visitors/VisitorPlaces.h"

namespace {

using art_test::DogWorld;
namespace places = visitor_places;

// A visitor's art and the names its rules use: each must be in its graph.
struct Visitor {
  const char* name;
  VisitorArt art;
  std::vector<const char*> states;
  std::vector<const char*> parameters;
  // States in which the visitor is out of sight (away, not yet come, gone).
  std::vector<const char*> unseen = {};
  // States that bring it in from off stage or take it away: seen midway only.
  std::vector<const char*> passing = {};
};

// Sheep B starts off stage; its walk ends at its place on the mat, where it is drawn here.
VisitorArt atItsPlace(VisitorArt art) {
  art.place = {-5.3f, -1.39f, 0};
  return art;
}

VisitorArt withGraph(VisitorArt art, const char* graph) {
  art.graph = graph;
  return art;
}

const std::vector<Visitor>& visitors() {
  static const std::vector<Visitor> all = {
      {"girl",
       places::kGirl,
       {"game_girl_02", "game_girl_02_bark", "game_girl_02_auto", "game_girl_add2_bear", "game_girl_add2_bear_idle",
        "game_girl_add2_hotoke_in", "game_girl_add2_hotoke_idle", "game_girl_add2_hotoke_do",
        "game_girl_add2_hotoke_out"},
       {"girl_on", "girl_off", "girl_bear_off", "girl_hotoke_in", "girl_add2_bear", "speed"}},
      {"bear", places::kBear, {"game_bear_01_auto"}, {"bear_on"}, {"game_bear_01"}, {"game_bear_02", "game_bear_04"}},
      {"sheep A", places::kSheepA, {"game_hitsuji_addA_00", "game_hitsuji_addA_02"}, {"hitsuji_addA_on", "hitsuji_addA_off"}},
      {"sheep B",
       atItsPlace(places::kSheepB),
       {"game_hitsuji_addB_00", "game_hitsuji_addB_01", "game_hitsuji_addB_02", "game_hitsuji_00", "game_hitsuji_stay",
        "game_hitsuji_stay_2", "game_hitsuji_2-1", "game_hitsuji_2-2", "game_hitsuji_off_2", "game_hitsuji_stay_auto"},
       {"hitsuji_addB_on", "hitsuji_addB_off", "hitushi_go_hukkin", "hukkin_off", "hukkin_trigger", "back_stay",
        "go_hukkin2-2", "hitsuji_auto_trigger", "speed"}},
      {"plain sheep",
       {"anim/game_hitsuji.json", "art/game_hitsuji.puppet.json", 5, {-5.3f, -1.39f, 0}, 1.7f, "sheepB"},
       {"game_hitsuji_stay", "game_hitsuji_stay_2", "game_hitsuji_2-1", "game_hitsuji_off_2"},
       {"hukkin_off", "hukkin_trigger", "back_stay", "go_hukkin2-2", "go_add2", "speed"}},
      {"new dogs",
       places::kNewDogs,
       {"game_newdogs_01", "game_newdogs_02-1", "game_newdogs_02-2", "game_newdogs_02-3"},
       {"speed_0"}},
      {"puppy",
       places::kPuppy,
       {"stay_honban", "hukkin_honban_2-1"},
       {"hukkin_off", "hukkin_trigger", "back_stay", "go_hukkin2-2", "speed"}},
      {"flower 1", withGraph(places::kFlower, places::kFlowerGraphs[0]), {"game_flower_1_bloomed"}, {}, {}, {"game_flower_1_grow"}},
      {"flower 2", withGraph(places::kFlower, places::kFlowerGraphs[1]), {"game_flower_2_bloomed"}, {}, {}, {"game_flower_2_grow"}},
      {"flower 3", withGraph(places::kFlower, places::kFlowerGraphs[2]), {"game_flower_3_bloomed"}, {}, {}, {"game_flower_3_grow"}},
      {"buddha",
       places::kBuddha,
       {"game_hotoke_0", "game_hotoke_1", "game_hotoke_2", "game_hotoke_3", "game_hotoke_4", "game_hotoke_5",
        "game_hotoke_2 0", "game_hotoke_6", "game_hotoke_in", "game_hotoke_in_end"},
       {"hotoke_on", "hotoke_on_last"},
       {"game_hotoke_in_end", "game_hotoke_0"},
       {"game_hotoke_1", "game_hotoke_in", "game_hotoke_6"}},
      {"halo", places::kGoko, {"goko_appear", "goko_disappear"}, {"goko_out"}, {"goko_idle"}, {"goko_disappear"}},
  };
  return all;
}

std::shared_ptr<const engine::AnimationGraph> graphOf(const Visitor& v) {
  engine::StateHookRegistry hooks;
  registerPlayHooks(hooks);
  registerVisitorHooks(hooks);
  registerSoundHooks(hooks);
  return engine::AnimationGraph::fromFile(art_test::contentPath(v.art.graph), hooks);
}

// The graph's states as a still graph: a state played by hand shows its pose and nothing else
// happens (no transitions, hooks or clip events).
std::string stillGraphJson(const engine::AnimationGraph& graph) {
  std::string json = R"({"entry": ")" + graph.states().front().name + R"(", "states": [)";
  for (const auto& s : graph.states())
    json += (json.back() == '[' ? "" : ",") + std::string(R"({"name": ")") + s.name + R"(", "length": 1})";
  return json + "]}";
}

bool listed(const std::vector<const char*>& names, const std::string& name) {
  for (const char* n : names)
    if (name == n) return true;
  return false;
}

// Loading is strict (hooks registered as the game registers them); every state and parameter
// the rules name is there, and every state of the graph has a clip of the puppet.
TEST(VisitorArt, EveryGraphHasTheNamesItsRulesUseAndEveryStateAClip) {
  engine::PuppetLibrary library;
  for (const Visitor& v : visitors()) {
    SCOPED_TRACE(v.name);
    std::shared_ptr<const engine::AnimationGraph> graph;
    ASSERT_NO_THROW(graph = graphOf(v));
    std::shared_ptr<const engine::Puppet> puppet;
    ASSERT_NO_THROW(puppet = library.load(art_test::contentPath(v.art.puppet)));
    for (const char* s : v.states) EXPECT_GE(graph->findState(s), 0) << s;
    for (const char* p : v.parameters) EXPECT_GE(graph->findParameter(p), 0) << p;
    EXPECT_GE(puppet->lookIndex(v.art.look), 0);
    for (const auto& s : graph->states()) {
      const engine::PuppetStateMap::Entry* entry = puppet->states().find(s.name);
      EXPECT_GE(entry ? entry->clip : puppet->clipIndex(s.name), 0) << s.name;
    }
  }
}

// At its place in the picture, every state draws the visitor early, midway and at its end,
// except the states in which it is away, which draw nothing of it.
TEST(VisitorArt, EveryStateDrawsTheVisitorAtItsPlaceUnlessItIsAway) {
  for (const Visitor& v : visitors()) {
    SCOPED_TRACE(v.name);
    auto graph = graphOf(v);
    DogWorld w(stillGraphJson(*graph));
    drawVisitor(w.world, w.dog, v.art);
    for (const auto& s : graph->states())
      for (float t : {0.05f, 0.5f, 1.0f}) {
        if (listed(v.passing, s.name) && t != 0.5f) continue;
        const auto cover = DogWorld::coverage(w.show(s.name, t));
        if (listed(v.unseen, s.name))
          EXPECT_EQ(cover.pixels, 0) << s.name << " at " << t;
        else
          EXPECT_GT(cover.pixels, 120) << s.name << " at " << t;
      }
  }
}

// Where a visitor's poses reach, as one box over the given states and moments.
art_test::Coverage reach(const VisitorArt& art, const std::vector<const char*>& states) {
  auto graph = visitor_art::graph(art.graph);
  DogWorld w(stillGraphJson(*graph));
  drawVisitor(w.world, w.dog, art);
  art_test::Coverage box{0, 1e9f, -1e9f, 1e9f, -1e9f};
  for (const char* s : states)
    for (float t : {0.05f, 0.5f, 1.0f}) {
      const auto c = DogWorld::coverage(w.show(s, t));
      if (c.pixels == 0) continue;
      box.pixels += c.pixels;
      box.left = std::min(box.left, c.left), box.right = std::max(box.right, c.right);
      box.bottom = std::min(box.bottom, c.bottom), box.top = std::max(box.top, c.top);
    }
  return box;
}

bool overlap(const art_test::Coverage& a, const art_test::Coverage& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// The new dogs come while both sheep and the girl are in the room, and a phone's tall screen
// shows the stage's middle only (about 6.7 units either side of the dog): the three dogs must
// be seen there whole, none of them under another visitor.
TEST(VisitorArt, TheNewDogsAreSeenWholeOnAPhoneAndNobodyStandsOverThem) {
  constexpr float kPhoneHalfWidth = 6.5f;
  const auto dogs = reach(places::kNewDogs, {"game_newdogs_01", "game_newdogs_02-1", "game_newdogs_02-2", "game_newdogs_02-3"});
  ASSERT_GT(dogs.pixels, 0);
  EXPECT_GT(dogs.left, -kPhoneHalfWidth);
  EXPECT_LT(dogs.right, kPhoneHalfWidth);
  EXPECT_LT(dogs.top, 5.4f - 1.6f) << "the count reads at the top";
  EXPECT_GT(dogs.bottom, -5.4f);
  const struct {
    const char* name;
    art_test::Coverage box;
  } neighbours[] = {
      {"sheep A", reach(places::kSheepA, {"game_hitsuji_addA_00", "game_hitsuji_addA_02"})},
      {"sheep B", reach(atItsPlace(places::kSheepB), {"game_hitsuji_stay", "game_hitsuji_2-1", "game_hitsuji_2-2"})},
      {"girl", reach(places::kGirl, {"game_girl_02", "game_girl_02_bark"})},
      {"puppy", reach(places::kPuppy, {"stay_honban", "hukkin_honban_2-1"})},
  };
  for (const auto& n : neighbours) {
    EXPECT_GT(n.box.pixels, 0) << n.name;
    EXPECT_FALSE(overlap(dogs, n.box)) << n.name << " [" << n.box.left << ", " << n.box.right << "] x [" << n.box.bottom
                                       << ", " << n.box.top << "], dogs [" << dogs.left << ", " << dogs.right
                                       << "] x [" << dogs.bottom << ", " << dogs.top << "]";
  }
}

}  // namespace
