/*
 * Checks the built stage by rendering it and reading single pixels back, and can draw contact
 * sheets of the dog and its visitors. The first two tests use StageWorld, which turns world
 * coordinates into pixels, and colour predicates that name the surface a pixel belongs to. The two
 * sheet tests are skipped unless an environment variable names an output file. They pose
 * characters at chosen states and times, render a tile for each pose and copy it row by row into
 * one large framebuffer. The world's screen size has to equal the tile size for those copies to
 * line up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ArtTestKit.h"
#include "VisitorArtKit.h"
#include "content/scenes/visitors/VisitorArt.h"
#include "content/scenes/visitors/VisitorPlaces.h"
#include "engine/render/WritePng.h"

namespace {

using engine::render::Rgba8;

// The stage as Main_Scene builds it: the picture root, the room and mat under it, the dog.
struct StageWorld {
  // A 16:9 picture. With a half-height of 5.4 units the scale is 360 / 10.8, about 33.3 pixels per
  // unit, and the half-width is 320 / 33.3 = 9.6 units.
  static constexpr int kWidth = 640, kHeight = 360;
  // The members below are initialised before this body runs, so the scene and the root node
  // already exist when the stage is built under them.
  StageWorld() {
    engine::ui::screenOf(world).screenWidth = kWidth;
    engine::ui::screenOf(world).screenHeight = kHeight;
    buildStage(world, all);
  }
  // The pixel showing world point (x, y) through a camera framing the stage at the origin.
  Rgba8 at(float x, float y) {
    // The orthographic size is half the visible height, hence the factor of two. World y grows
    // upward and pixel rows grow downward, so y is subtracted: (0, 1.2) lands on column 320, row
    // 180 - 40 = 140. Points outside about 9.6 by 5.4 units would fall off the picture.
    const float pixelsPerUnit = float(kHeight) / (2 * stage_art::kOrthographicSize);
    // The scene is rendered again on each call, so a probe sees whatever was added or posed since
    // the last one.
    return engine::SceneRenderer::of(world).render().pixel(int(float(kWidth) / 2 + x * pixelsPerUnit),
                                                           int(float(kHeight) / 2 - y * pixelsPerUnit));
  }
  // The declaration order matters: the scene is created from the world and the root node from
  // both, and the two references point to objects that the world hands out.
  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Main_Scene");
  engine::Node& all = world.createNode("all", nullptr, &scene);
};

// Bright and warm: the channels may be equal but must not rise from red to blue.
bool isCream(Rgba8 p) { return p.r > 225 && p.g > 210 && p.b > 170 && p.r >= p.g && p.g >= p.b; }
// The ranges overlap cream where blue is 171 to 174. A pixel of (230, 215, 172) meets the first
// four conditions, and only the last term keeps it from counting as both wall and floor.
bool isWood(Rgba8 p) { return p.r > 190 && p.r > p.g && p.g > p.b && p.b < 175 && !isCream(p); }
// Green has to lead red by more than 25, which keeps mint apart from cream and wood, where red is
// never below green.
bool isMint(Rgba8 p) { return p.g > p.r + 25 && p.b > p.r && p.g > 170; }
// Tells the coat from the mat, since mint needs green above red. It does not tell it from the
// floor: (200, 160, 120) passes here and as wood. Use it only where the surface behind the dog is
// the mat.
bool isCoat(Rgba8 p) { return p.r > p.g + 30 && p.g > p.b && p.r < 245; }

// Looks the camera up by name, as a separate node of the scene, and then checks that a change to
// the picture root does not reach it.
TEST(StageArt, TheCameraFramesTheWholeStageAndStaysOutOfTheZoomedPicture) {
  StageWorld w;
  engine::Node* cameraNode = w.world.find(stage_art::kCameraName);
  // The asserts end the test here, so the lines below never go through a null pointer.
  ASSERT_NE(cameraNode, nullptr);
  auto* camera = cameraNode->getComponent<engine::Camera>();
  ASSERT_NE(camera, nullptr);
  // The size is written out as a number, so changing the stage's constant alone makes this fail.
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5.4f);
  EXPECT_EQ(cameraNode->scene(), &w.scene);
  EXPECT_EQ(cameraNode->parent(), nullptr) << "zooming the picture would move the camera with it";

  // Zooming the picture root moves and scales the room, not the view.
  w.all.localPosition = {3, 0, 0};
  // A camera at local x 0 under this root would now stand at world x 3, so the check below would
  // catch it even if the parent check were dropped.
  w.all.localScale = {2, 2, 1};
  EXPECT_FLOAT_EQ(cameraNode->position().x, 0);
}

// The room reads as the design has it, in every corner of the 16:9 stage: cream wall above,
// pale wood below, the mint mat across the centre, and the dog on top of the mat.
TEST(StageArt, WallFloorMatAndDogAreWhereThePlayerLooks) {
  // The room is probed while the stage has no dog, so no probe can hit its coat by chance.
  StageWorld w;
  struct Probe {
    const char* what;
    float x, y;
    // Each probe carries its own colour test. The corner points at 9.4 and 5.2 lie just inside the
    // edges at 9.6 and 5.4: the top left one reads pixel (6, 6).
    bool (*is)(Rgba8);
  } const probes[] = {
      {"wall, top left", -9.4f, 5.2f, isCream},     {"wall, top right", 9.4f, 5.2f, isCream},
      {"wall above the mat", 0, 1.2f, isCream},     {"floor, bottom left", -9.4f, -5.2f, isWood},
      {"floor, bottom right", 9.4f, -5.2f, isWood}, {"floor beside the mat", 6.5f, -2.5f, isWood},
      {"mat, left end", -4.5f, -1.7f, isMint},      {"mat, right end", 4.5f, -1.7f, isMint},
  };
  for (const Probe& p : probes) {
    // The colour is kept so that a failure can print it. The channels are cast to int to be shown
    // as numbers instead of characters.
    const Rgba8 c = w.at(p.x, p.y);
    EXPECT_TRUE(p.is(c)) << p.what << ": " << int(c.r) << "," << int(c.g) << "," << int(c.b);
  }

  // The dog hangs under the picture root, like the room, so both share one transform.
  engine::Node& dog = w.world.createNode("game_igaguri", &w.all, &w.scene);
  dog.addComponent<engine::AnimationController>(
      engine::AnimationGraphParser("dog", engine::AnimationSystem::of(w.world).hooks()).parse(art_test::stillGraphJson()));
  // The renderer is in place, with its sorting order set, before the puppet is attached.
  dog.addComponent<engine::SpriteRenderer>().sortingOrder = 4;
  attachDogPuppet(w.world, dog);
  // Playing at time 0 and stepping by 0 puts the dog in its resting pose without letting any time
  // pass.
  dog.getComponent<engine::AnimationController>()->play("stay", 0, 0);
  dog.getComponent<engine::AnimationController>()->step(0);
  // This point is inside the mat's area, near its centre. If the mat were drawn over the dog, the
  // pixel would be mint and fail the coat test.
  const Rgba8 onMat = w.at(0.2f, -1.3f);
  EXPECT_TRUE(isCoat(onMat)) << "the dog lies on the mat, not under it: " << int(onMat.r) << "," << int(onMat.g)
                             << "," << int(onMat.b);
}

// An artist's contact sheet, written only when CRUNCHPUP_ART_SHEET names a PNG file: the dog in
// each look (rows) at the moments that matter (columns), on the stage.
TEST(StageArt, ContactSheet) {
  const char* out = std::getenv("CRUNCHPUP_ART_SHEET");
  if (!out) GTEST_SKIP() << "set CRUNCHPUP_ART_SHEET=FILE.png to draw the sheet";
  // One column of the dog's part: the same moment under the state names of the base, ke1 and ke2
  // looks, in that order, all at one normalized time. Moments without a name per look repeat one
  // state, so their three rows show the same pose.
  struct Moment {
    const char* states[3];
    float t;
  } const moments[] = {
      {{"stay", "game_dog_ke1_stay", "game_dog_ke2_stay"}, 0.5f},
      {{"hukkin_honban_2-1", "game_dog_ke1_honban_2-1", "game_dog_ke2_honban_2-1"}, 0.2f},
      {{"hukkin_honban_2-1", "game_dog_ke1_honban_2-1", "game_dog_ke2_honban_2-1"}, 0.4f},
      {{"hukkin_honban_2-2", "game_dog_ke1_honban_2-2", "game_dog_ke2_honban_2-2"}, 0.3f},
      {{"hukkin_honban_2-2", "game_dog_ke1_honban_2-2", "game_dog_ke2_honban_2-2"}, 1},
      {{"hukkin_honban_omomi", "hukkin_honban_omomi_ke1", "hukkin_honban_omomi_ke2"}, 0.55f},
      {{"hukkin_ha_stay", "hukkin_ha_stay_ke1", "hukkin_ha_stay_ke2"}, 0.5f},
      {{"hukkin_honban_add_2", "hukkin_honban_add_2_ke1", "hukkin_honban_add_2_ke2"}, 0.9f},
      {{"hukkin_honban_add_3", "hukkin_honban_add_3_ke1", "hukkin_honban_add_3_ke2"}, 0.5f},
      {{"hukkin_off_honban_2_end", "game_dog_ke1_hukkin_off_2_end", "game_dog_ke2_hukkin_off_2_end"}, 0.35f},
      {{"game_dog_bark", "game_dog_bark_ke1", "game_dog_bark_ke2"}, 0.14f},
      {{"hukkin_GoToVision", "hukkin_GoToVision_ke1", "hukkin_GoToVision_ke2"}, 1},
      {{"game_bear_igaguri_02", "game_bear_igaguri_02_ke1", "game_bear_igaguri_02_ke2"}, 0.5f},
      {{"hukkin_honban_2-1_ele_loop", "game_dog_ke1_honban_2-1_ele_loop", "game_dog_ke2_honban_2-1_ele_loop"}, 0},
      {{"hukkin_honban_2-1_ele_exhaling", "game_dog_ke1_ele_exhaling", "game_dog_ke2_ele_exhaling"}, 0.8f},
      {{"game_melt_2", "game_melt_2", "game_melt_2"}, 0.5f},
      {{"game_melt_2", "game_melt_2", "game_melt_2"}, 1},
      {{"game_dog_ke0-1", "game_dog_ke0-1", "game_dog_ke0-1"}, 0.4f},
      {{"game_girl_hukkin_02-1", "game_girl_hukkin_02-1_ke1", "game_girl_hukkin_02-1_ke2"}, 0.4f},
      {{"game_girl_hukkin_03", "game_girl_hukkin_03_ke1", "game_girl_hukkin_03_ke2"}, 0.4f},
      {{"game_bear_igaguri_01", "game_bear_igaguri_01_ke1", "game_bear_igaguri_01_ke2"}, 0.3f},
      {{"game_bear_igaguri_03", "game_bear_igaguri_03_ke1", "game_bear_igaguri_03_ke2"}, 0.5f},
  };
  // The visitors at their key moments, each at its place beside the resting dog.
  // Sheep B is drawn where its walk takes it, not where it starts off stage.
  VisitorArt sheepB = visitor_places::kSheepB;
  sheepB.place = {-5.3f, -1.39f, 0};
  VisitorArt flower = visitor_places::kFlower;
  // The flower's graph is picked from a list, so this copy takes the first entry. The state drawn
  // for it below has to be one of that graph.
  flower.graph = visitor_places::kFlowerGraphs[0];
  struct VisitorMoment {
    VisitorArt art;
    const char* state;
    float t;
  } const visitorMoments[] = {
      {visitor_places::kGirl, "game_girl_02", 0.5f},
      {visitor_places::kGirl, "game_girl_add2_bear", 0.1f},
      {visitor_places::kGirl, "game_girl_add2_hotoke_do", 0.3f},
      {visitor_places::kBear, "game_bear_03", 0.25f},
      {visitor_places::kBear, "game_bear_02", 0.85f},
      {visitor_places::kSheepA, "game_hitsuji_addA_02", 0.0f},
      {sheepB, "game_hitsuji_addB_01", 0.5f},
      {sheepB, "game_hitsuji_stay", 0.3f},
      {sheepB, "game_hitsuji_2-2", 0.5f},
      {visitor_places::kNewDogs, "game_newdogs_02-2", 0.5f},
      {visitor_places::kPuppy, "hukkin_honban_2-2", 0.5f},
      {flower, "game_flower_1_bloomed", 0.25f},
      {visitor_places::kBuddha, "game_hotoke_2", 0.3f},
      {visitor_places::kBuddha, "game_hotoke_4", 0.8f},
      {visitor_places::kGoko, "goko_appear", 0.5f},
  };
  constexpr int kTileW = 480, kTileH = 270, kColumns = 6;
  constexpr int kCount = int(sizeof(moments) / sizeof(moments[0]));
  constexpr int kVisitorCount = int(sizeof(visitorMoments) / sizeof(visitorMoments[0]));
  // Rounded up, then tripled for the looks: 22 moments in 6 columns need 4 groups of 3 rows, so 12
  // rows. The 15 visitor moments add 3 rows, and the sheet becomes 2880 by 4050 pixels.
  constexpr int kDogRows = 3 * ((kCount + kColumns - 1) / kColumns);
  constexpr int kRows = kDogRows + (kVisitorCount + kColumns - 1) / kColumns;
  engine::render::Framebuffer sheet(kTileW * kColumns, kTileH * kRows);
  art_test::DogWorld w;
  // The world is resized to one tile, because the copies below read 270 rows of 480 pixels from
  // each frame.
  engine::ui::screenOf(w.world).screenWidth = kTileW;
  engine::ui::screenOf(w.world).screenHeight = kTileH;
  buildStage(w.world, w.world.createNode("all", nullptr, &w.scene));
  for (int m = 0; m < kCount; ++m)
    for (int look = 0; look < 3; ++look) {
      // One world serves all the dog's tiles; showing a state replaces the pose before it.
      const auto& frame = w.show(moments[m].states[look], moments[m].t);
      // The three looks of a moment stand under each other. Moment 7 in look 2 goes to column 1,
      // row 3 * 1 + 2 = 5, which is pixel (480, 1350).
      const int x0 = (m % kColumns) * kTileW, y0 = (3 * (m / kColumns) + look) * kTileH;
      for (int y = 0; y < kTileH; ++y) std::copy_n(frame.row(y), kTileW, sheet.row(y0 + y) + x0);
    }
  // The hooks go into this world's registry before the first visitor is animated. Once is enough,
  // since all the visitors share the world.
  registerPlayHooks(engine::AnimationSystem::of(w.world).hooks());
  registerSoundHooks(engine::AnimationSystem::of(w.world).hooks());
  for (int m = 0; m < kVisitorCount; ++m) {
    const VisitorMoment& v = visitorMoments[m];
    engine::Node& visitor = w.world.createNode("visitor", nullptr, &w.scene);
    auto& controller = animateVisitor(w.world, visitor, v.art);
    controller.setEnabled(false);  // posed by hand, its transitions and hooks left alone
    controller.play(v.state, 0, v.t);
    controller.step(0);
    // Showing the resting dog renders the whole stage, including the visitor just posed.
    const auto& frame = w.show("stay", 0.5f);
    // Visitor tiles start below the dog's 12 rows: visitor 8 goes to column 2, row 13.
    const int x0 = (m % kColumns) * kTileW, y0 = (kDogRows + m / kColumns) * kTileH;
    for (int y = 0; y < kTileH; ++y) std::copy_n(frame.row(y), kTileW, sheet.row(y0 + y) + x0);
    // The node stays in the world, so it is switched off here; otherwise it would also appear in
    // the tiles after its own.
    visitor.setActive(false);
  }
  ASSERT_TRUE(engine::render::writePng(sheet, out));
}

}  // namespace

// The seal, the turtle, the monkeys and the dog vision at their moments on the stage, written
// beside the dog's sheet (FILE_button_visitors.png) when CRUNCHPUP_ART_SHEET is set.
TEST(StageArt, ContactSheetOfTheButtonVisitors) {
  const char* out = std::getenv("CRUNCHPUP_ART_SHEET");
  if (!out) GTEST_SKIP() << "set CRUNCHPUP_ART_SHEET=FILE.png to draw the sheet";
  // Unlike the visitors of the first sheet, these spell out their place, look and scale here.
  struct Tile {
    const char* graph;
    const char* puppet;
    const char* look;
    engine::Vec3 at;
    float scale;
    const char* state;
    float t;
  } const tiles[] = {
      {"anim/game_ashika_add1.json", "art/game_ashika.puppet.json", "base", {8.8f, 3.6f, 0}, 1, "game_ashika_add_1_00", 0.5f},
      {"anim/game_ashika_add1.json", "art/game_ashika.puppet.json", "base", {1, 2.7f, 0}, 1, "game_ashika_add_1_02", 0.3f},
      {"anim/game_ashika.json", "art/game_ashika.puppet.json", "base", {4, 0.066f, 0}, 1, "game_ashika_add_2_02", 0.5f},
      {"anim/game_ashika.json", "art/game_ashika.puppet.json", "base", {2.17f, 0.066f, 0}, 1, "game_ashika 1", 0.3f},
      {"anim/game_ashika.json", "art/game_ashika.puppet.json", "base", {2.17f, 0.066f, 0}, 1, "game_ashika 2", 1},
      {"anim/game_turtle_add.json", "art/game_turtle.puppet.json", "base", {-3.3f, -3.25f, 0}, 1, "game_turtle_add_01", 0.45f},
      {"anim/game_turtle.json", "art/game_turtle.puppet.json", "base", {-3.3f, -3.25f, 0}, 1, "game_turtle_01", 0.5f},
      {"anim/game_turtle.json", "art/game_turtle.puppet.json", "base", {-3.3f, -3.25f, 0}, 1, "game_turtle_02", 0.8f},
      {"anim/game_turtle.json", "art/game_turtle.puppet.json", "base", {-3.3f, -3.25f, 0}, 1, "game_turtle_02_2", 0.3f},
      {"anim/game_turtle.json", "art/game_turtle.puppet.json", "base", {-3.3f, -3.25f, 0}, 1, "game_turtle_03", 0.6f},
      {"anim/game_monkey_add.json", "art/game_monkey.puppet.json", "base", {6.4f, -2.3f, 0}, 1.3f, "game_monkey_new_enter_00", 0.5f},
      {"anim/game_monkey_add.json", "art/game_monkey.puppet.json", "base", {6.4f, -2.3f, 0}, 1.3f, "game_monkey_new_enter_01", 0.3f},
      {"anim/game_monkey_B.json", "art/game_monkey.puppet.json", "base", {8.2f, -2.6f, 0}, 1.3f, "game_monkey_B_in", 1},
      {"anim/dogVision.json", "art/dogVision.puppet.json", "base", {0, 0, 0}, 1, "dogVision_sheep_in_stay", 0.5f},
      {"anim/dogVision.json", "art/dogVision.puppet.json", "base", {0, 0, 0}, 1, "dogVision_sheep_in_move", 1},
      {"anim/dogVision.json", "art/dogVision_figures.puppet.json", "sheep", {0, 0, 0}, 2, "dogVision_sheep_in_move", 1},
      {"anim/dogVision_dogko.json", "art/dogVision_figures.puppet.json", "dogko", {0, 0, 0}, 3, "dogVision_dogko", 0.35f},
      {"anim/dogVision_dogko.json", "art/dogVision_figures.puppet.json", "gorilla", {0, 0, 0}, 2, "dogVision_dogko", 0},
  };
  constexpr int kTileW = 480, kTileH = 270, kColumns = 6;
  constexpr int kCount = int(sizeof(tiles) / sizeof(tiles[0]));
  // The 18 tiles fill 3 rows of 6. A nineteenth would open a fourth, since the division rounds up.
  engine::render::Framebuffer sheet(kTileW * kColumns, kTileH * ((kCount + kColumns - 1) / kColumns));
  for (int i = 0; i < kCount; ++i) {
    const Tile& tile = tiles[i];
    // A fresh world for each tile, so nothing of an earlier visitor has to be hidden.
    visitor_art::VisitorWorld w(tile.graph, tile.puppet, tile.look, tile.at, tile.scale, kTileW, kTileH, true);
    const auto& frame = w.show(tile.state, tile.t);
    const int x0 = (i % kColumns) * kTileW, y0 = (i / kColumns) * kTileH;
    for (int y = 0; y < kTileH; ++y) std::copy_n(frame.row(y), kTileW, sheet.row(y0 + y) + x0);
  }
  std::string path(out);
  // The suffix goes before the extension if there is one: a.png becomes a_button_visitors.png, and
  // plain a becomes a_button_visitors.
  path.insert(path.size() - (path.ends_with(".png") ? 4 : 0), "_button_visitors");
  ASSERT_TRUE(engine::render::writePng(sheet, path.c_str()));
}
