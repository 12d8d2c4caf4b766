/*
 * Checks that the art of the unlockable visitors fits their animation graphs, and can draw a
 * contact sheet of them beside the dog. A table pairs each graph with a puppet and the states that
 * must exist; the first test loads each pair and looks for missing states and clips. The second
 * runs only when an environment variable names a file. It builds a new stage for each moment,
 * poses the visitors by hand, lets the dog world render the frame and copies that into a grid.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

#include "ArtTestKit.h"
#include "engine/render/WritePng.h"

namespace {

// The play and sound hooks are registered before the file is read, so the graph can be loaded
// against them. The registry is local and nothing is cached: poses that use the same file each
// load their own graph.
std::shared_ptr<const engine::AnimationGraph> graphOf(const char* file) {
  engine::StateHookRegistry hooks;
  registerPlayHooks(hooks);
  registerSoundHooks(hooks);
  return engine::AnimationGraph::fromFile(art_test::contentPath(file), hooks);
}

// Compares whole names by content, one state after another.
bool hasState(const engine::AnimationGraph& graph, std::string_view name) {
  for (const auto& s : graph.states())
    if (s.name == name) return true;
  return false;
}

// A row is a pair of graph and puppet, so a graph drawn by two puppets, such as the one for
// birdpoop1, has two rows. The name list refers to an array that lives as long as the static
// table; a copy of a row would still point into that array.
struct Visitor {
  const char* graph;
  const char* puppet;
  std::initializer_list<const char*> named;  // the states the rules play and test
};

// Every visitor of the roster, and what its droppings are: the graphs and puppets load strictly
// (a fault throws), every state the rules name is in the graph, and every state of the graph
// draws a clip of its own (none falls back to the rest pose, which shows every effect at once).
const Visitor kVisitors[] = {
    {"anim/game_mouse.json", "art/game_mouse.puppet.json",
     {"game_mouse_0_enter", "game_mouse_1_loop", "game_mouse_1_bark", "game_mouse_2_transition_1",
      "game_mouse_2_transition_2", "game_mouse_2_transition_2_hunhun", "game_mouse_2_reverse", "game_mouse_3_loop",
      "game_mouse_3_loop_hunhun", "game_mouse_3_loop_fromBark", "game_mouse_4_transition", "game_mouse_5_loop",
      "game_mouse_6_exit", "game_mouse_6_exit_f", "game_mouse_6_exit_f_mouse", "game_mouse_6_exit_f_mouse_auto",
      "game_mouse_empty"}},
    {"anim/game_bird.json", "art/game_bird.puppet.json",
     {"bird_0_enter", "bird_1_loop", "bird_2_transition", "bird_3_exit", "bird_4_nothing"}},
    {"anim/game_birdpoop1.json", "art/game_birdpoop1.puppet.json", {"birdpoop1_0_transition", "birdpoop1_loop_blend"}},
    {"anim/game_birdpoop1.json", "art/game_birdpoop1_hitsuji.puppet.json",
     {"birdpoop1_0_transition", "birdpoop1_loop_blend"}},
    {"anim/game_birdpoop2.json", "art/game_birdpoop2.puppet.json",
     {"birdpoop2_stay", "birdpoop2_2-1", "birdpoop2_2-1_omomi", "birdpoop2_off_2", "birdpoop2_stay_auto",
      "birdpoop2_2-1_auto", "birdpoop2_2-2_auto", "birdpoop2_auto_standby", "birdpoop2_off_auto"}},
    {"anim/game_birdpoop2_hitsuji.json", "art/game_birdpoop2_hitsuji.puppet.json",
     {"birdpoop2_stay", "birdpoop2_2-1_hitsuji", "birdpoop2_off_2", "birdpoop2_stay_auto", "birdpoop2_2-1_auto",
      "birdpoop2_2-2_auto", "birdpoop2_auto_standby", "birdpoop2_off_auto"}},
    {"anim/game_dwarf.json", "art/game_dwarf.puppet.json",
     {"dwarf_0_loop", "dwarf_1_transition", "dwarf_2_loop", "dwarf_3_transition"}},
    {"anim/game_elephant.json", "art/game_elephant.puppet.json",
     {"elephant_0_enter", "elephant_1_stay", "elephant_1_loop", "elephant_1_sucking", "elephant_1_empty",
      "elephant_1_AfterExhaling", "elephant_2_exit", "elephant_0_enter_auto", "elephant_1_loop_auto",
      "elephant_1_AfterExhaling_auto"}},
};

TEST(UnlockableArt, EveryNamedStateExistsAndEveryStateDrawsItsOwnClip) {
  // One library serves all the rows, outside the loop.
  engine::PuppetLibrary library;
  for (const Visitor& v : kVisitors) {
    // Traced by puppet, not by graph, because a graph can occur twice in the table.
    SCOPED_TRACE(v.puppet);
    const auto graph = graphOf(v.graph);
    const auto puppet = library.load(art_test::contentPath(v.puppet));
    // These checks don't stop the test, so one run reports all the missing names.
    for (const char* name : v.named) EXPECT_TRUE(hasState(*graph, name)) << name;
    for (const auto& s : graph->states()) {
      const auto* mapped = puppet->states().find(s.name);
      // An entry in the puppet's state map decides alone: if its clip is negative the state fails,
      // even if a clip has the state's name. Only a state without an entry is looked up by name,
      // so an unmapped bird_1_loop needs a clip called bird_1_loop.
      EXPECT_TRUE(mapped ? mapped->clip >= 0 : puppet->clipIndex(s.name) >= 0) << s.name << " has no clip";
    }
  }
}

// An artist's contact sheet of the visitors with the dog at their key moments, written beside
// the dog's sheet (CRUNCHPUP_ART_SHEET=FILE.png writes FILE-unlockables.png).
TEST(UnlockableArt, ContactSheet) {
  const char* sheetFile = std::getenv("CRUNCHPUP_ART_SHEET");
  if (!sheetFile) GTEST_SKIP() << "set CRUNCHPUP_ART_SHEET=FILE.png to draw the sheet";
  std::string out(sheetFile);
  // The suffix goes before the extension: a.png becomes a-unlockables.png, and plain a becomes
  // a-unlockables. The length check means a name that is nothing but .png counts as having no
  // extension and gets the suffix at its end.
  out.insert(out.size() > 4 && out.ends_with(".png") ? out.size() - 4 : out.size(), "-unlockables");
  // A visitor frozen at normalized time t of one state. Its order is a sorting order, to be read
  // against the 4 that the dog gets below.
  struct Pose {
    const char* graph;
    const char* puppet;
    const char* state;
    float t;
    int order;
  };
  // One tile: the dog's pose and the visitors that share the stage with it, so that their contact
  // can be judged. The pose lists stay valid as long as the local array of moments does.
  struct Moment {
    const char* dogState;
    float dogT;
    std::initializer_list<Pose> visitors;
  };
  const Moment moments[] = {
      {"stay", 0.3f, {{"anim/game_mouse.json", "art/game_mouse.puppet.json", "game_mouse_0_enter", 0.45f, 6}}},
      {"stay", 0.3f, {{"anim/game_mouse.json", "art/game_mouse.puppet.json", "game_mouse_1_loop", 0.2f, 6}}},
      {"hukkin_honban_2-2", 1, {{"anim/game_mouse.json", "art/game_mouse.puppet.json", "game_mouse_3_loop", 0.2f, 6}}},
      {"hukkin_honban_add_3", 0.5f, {{"anim/game_mouse.json", "art/game_mouse.puppet.json", "game_mouse_6_exit", 0.7f, 6}}},
      {"stay", 0.3f, {{"anim/game_mouse.json", "art/game_mouse.puppet.json", "game_mouse_6_exit_f", 0.3f, 6}}},
      {"hukkin_honban_2-1_ele_loop_strong", 0.3f,
       {{"anim/game_mouse.json", "art/game_mouse.puppet.json", "game_mouse_6_exit_f_mouse", 0.3f, 6},
        {"anim/game_elephant.json", "art/game_elephant.puppet.json", "elephant_1_sucking", 0.4f, 5}}},
      {"hukkin_off_honban_2_end", 0.5f,
       {{"anim/game_bird.json", "art/game_bird.puppet.json", "bird_2_transition", 0.5f, 9},
        {"anim/game_birdpoop1.json", "art/game_birdpoop1.puppet.json", "birdpoop1_0_transition", 0.6f, 10}}},
      {"stay", 0.3f, {{"anim/game_birdpoop1.json", "art/game_birdpoop1.puppet.json", "birdpoop1_loop_blend", 0.2f, 10}}},
      {"hukkin_honban_2-2", 1, {{"anim/game_birdpoop2.json", "art/game_birdpoop2.puppet.json", "birdpoop2_off_2", 0, 10}}},
      {"stay", 0.3f, {{"anim/game_birdpoop2.json", "art/game_birdpoop2.puppet.json", "birdpoop2_stay", 0.2f, 10}}},
      {"hukkin_honban_2-1", 0.3f, {{"anim/game_dwarf.json", "art/game_dwarf.puppet.json", "dwarf_1_transition", 0.7f, 6}}},
      {"hukkin_honban_2-2", 0.8f, {{"anim/game_dwarf.json", "art/game_dwarf.puppet.json", "dwarf_2_loop", 0.3f, 6}}},
      {"stay", 0.3f, {{"anim/game_elephant.json", "art/game_elephant.puppet.json", "elephant_0_enter", 0.7f, 5}}},
      {"hukkin_honban_2-1_ele_push", 0.5f,
       {{"anim/game_elephant.json", "art/game_elephant.puppet.json", "elephant_1_loop", 0.3f, 5}}},
      {"hukkin_honban_2-1_ele_exhaling", 0.5f,
       {{"anim/game_elephant.json", "art/game_elephant.puppet.json", "elephant_1_empty", 0.3f, 5}}},
      {"stay", 0.3f, {{"anim/game_elephant.json", "art/game_elephant.puppet.json", "elephant_2_exit", 0.2f, 5}}},
  };
  constexpr int kTileW = 480, kTileH = 270, kColumns = 4;
  constexpr int kCount = int(sizeof(moments) / sizeof(moments[0]));
  // 16 moments in 4 columns give 4 rows, a sheet of 1920 by 1080 pixels.
  engine::render::Framebuffer sheet(kTileW * kColumns, kTileH * ((kCount + kColumns - 1) / kColumns));
  for (int m = 0; m < kCount; ++m) {
    // A new world for each moment leaves the visitors of the tile before behind, so none has to be
    // switched off.
    art_test::DogWorld w;
    // The frame has to be exactly one tile in size, since the row copies below rely on it.
    engine::ui::screenOf(w.world).screenWidth = kTileW;
    engine::ui::screenOf(w.world).screenHeight = kTileH;
    buildStage(w.world, w.world.createNode("all", nullptr, &w.scene));
    // Set here so that the dog's place among the visitors' orders, 5 to 10, is fixed for the
    // sheet.
    w.dog.getComponent<engine::SpriteRenderer>()->sortingOrder = 4;
    for (const Pose& p : moments[m].visitors) {
      // The node has no parent and gets no position or scale, so the puppet's own coordinates
      // decide where on the stage the visitor appears.
      engine::Node& n = w.world.createNode(p.state, nullptr, &w.scene);
      auto& controller = n.addComponent<engine::AnimationController>(graphOf(p.graph));
      // Disabled before it plays, so that rendering the dog's moment does not also move the
      // visitor on from its chosen time.
      controller.setEnabled(false);
      auto& sprite = n.addComponent<engine::SpriteRenderer>();
      sprite.setPuppet(engine::PuppetLibrary::of(w.world).load(art_test::contentPath(p.puppet)));
      sprite.sortingOrder = p.order;
      // Starts the state at the wanted time; the step of zero then applies the pose without
      // advancing it.
      controller.play(p.state, 0, p.t);
      controller.step(0);
    }
    // Rendered last, once all the visitors of the moment are posed.
    const auto& frame = w.show(moments[m].dogState, moments[m].dogT);
    // Tiles run left to right, then down: moment 6 goes to column 2, row 1, which is pixel (960,
    // 270).
    const int x0 = (m % kColumns) * kTileW, y0 = (m / kColumns) * kTileH;
    for (int y = 0; y < kTileH; ++y) std::copy_n(frame.row(y), kTileW, sheet.row(y0 + y) + x0);
  }
  // A file that can't be written fails the test, so a sheet that was asked for is never missing
  // unnoticed.
  ASSERT_TRUE(engine::render::writePng(sheet, out));
}

}  // namespace
