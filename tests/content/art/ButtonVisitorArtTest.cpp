#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VisitorArtKit.h"
#include "engine/scene/Puppet.h"

namespace {

// The seal, the turtle, the monkeys and the dog vision: each graph with the puppet that draws
// it (and the look, for the figures' puppet), and the states and parameters the rules name.
struct Art {
  const char* graph;
  const char* puppet;
  const char* look;
  std::vector<const char*> states;
  std::vector<const char*> parameters;
};
const Art kArt[] = {
    {"anim/game_ashika_add1.json", "art/game_ashika.puppet.json", "base",
     {"game_ashika_add_1_00", "game_ashika_add_1_01", "game_ashika_add_1_02"}, {"speed"}},
    {"anim/game_ashika.json", "art/game_ashika.puppet.json", "base",
     {"game_ashika_add_2_00", "game_ashika_add_2_01", "game_ashika_add_2_02", "game_ashika 1", "game_ashika 2"},
     {"speed", "speed_02", "ashika_on", "ashika_go_stay"}},
    {"anim/game_turtle.json", "art/game_turtle.puppet.json", "base",
     {"game_turtle_02", "game_turtle_02_1", "game_turtle_02_2", "game_turtle_03", "turtle_auto_stay", "turtle_auto_02_2"},
     {"speed", "turtle_on", "turtle_off", "back_stay", "go_turtle_02_1"}},
    {"anim/game_turtle_add.json", "art/game_turtle.puppet.json", "base", {}, {}},
    {"anim/game_monkey_add.json", "art/game_monkey.puppet.json", "base", {}, {"Blend"}},
    {"anim/game_monkey_new_A.json", "art/game_monkey.puppet.json", "base", {}, {"Blend"}},
    {"anim/game_monkey_B.json", "art/game_monkey.puppet.json", "base", {}, {"monkey_in", "monkey_out"}},
    {"anim/dogVision.json", "art/dogVision.puppet.json", "base", {"dogVision_sheep_in_stay", "dogVision_sheep_in_move"},
     {"speed", "sheep_on"}},
    {"anim/dogVision.json", "art/dogVision_figures.puppet.json", "sheep",
     {"dogVision_sheep_in_stay", "dogVision_sheep_in_move"}, {"speed", "sheep_on"}},
    {"anim/dogVision_dogko.json", "art/dogVision_figures.puppet.json", "dogko", {}, {}},
};

TEST(ButtonVisitorArt, EveryGraphLoadsStrictlyWithTheStatesAndParametersItsRulesName) {
  for (const Art& a : kArt) {
    SCOPED_TRACE(a.graph);
    std::shared_ptr<const engine::AnimationGraph> g;
    ASSERT_NO_THROW(g = visitor_art::graph(a.graph));
    for (const char* s : a.states) EXPECT_GE(g->findState(s), 0) << s;
    for (const char* p : a.parameters) EXPECT_GE(g->findParameter(p), 0) << p;
  }
}

// Every state maps to a clip of the puppet, and every clip draws something the size of a
// character in the look the scene gives it, past the middle and at the end (an arrival may
// begin off stage).
TEST(ButtonVisitorArt, EveryStateHasAClipThatDrawsTheVisitor) {
  for (const Art& a : kArt) {
    SCOPED_TRACE(a.graph);
    const auto g = visitor_art::graph(a.graph);
    visitor_art::VisitorWorld w(a.graph, a.puppet, a.look, {0, 0, 0}, 1, 192, 108, false);
    const engine::Puppet& puppet = *w.visitor.getComponent<engine::SpriteRenderer>()->puppet().puppet();
    for (const auto& state : g->states()) {
      SCOPED_TRACE(state.name);
      const engine::PuppetStateMap::Entry* entry = puppet.states().find(state.name);
      ASSERT_NE(entry, nullptr) << "no clip for the state";
      EXPECT_GE(entry->clip, 0);
      for (float t : {0.6f, 1.0f}) {
        int drawn = 0;
        const auto& frame = w.show(state.name, t);
        for (int y = 0; y < frame.height(); ++y)
          for (int x = 0; x < frame.width(); ++x) drawn += frame.pixel(x, y) != visitor_art::VisitorWorld::kBackdrop;
        EXPECT_GT(drawn, 40) << "at " << t;
      }
    }
  }
}

}  // namespace
