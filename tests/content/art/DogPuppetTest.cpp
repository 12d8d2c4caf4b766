#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ArtTestKit.h"
#include "engine/scene/Puppet.h"
#include "engine/scene/PuppetError.h"

namespace {

using art_test::DogWorld;

constexpr std::array<const char*, 3> kLooks{"base", "ke1", "ke2"};

// Loading is strict: a file that loads is one every sprite can draw. The graph's map then
// names a clip and a look of this puppet for each of the graph's states.
TEST(DogPuppet, EveryStateOfTheGraphHasAClipAndALookOfThePuppet) {
  engine::PuppetLibrary library;
  std::shared_ptr<const engine::Puppet> puppet;
  ASSERT_NO_THROW(puppet = library.load(art_test::contentPath(stage_art::kDogPuppet)));
  std::shared_ptr<const engine::PuppetStateMap> map;
  ASSERT_NO_THROW(map = library.loadStateMap(art_test::contentPath(stage_art::kDogStateMap), *puppet));
  for (const char* look : kLooks) EXPECT_GE(puppet->lookIndex(look), 0) << look;
  for (const auto& state : art_test::dogGraph()->states()) {
    const engine::PuppetStateMap::Entry* entry = map->find(state.name);
    ASSERT_NE(entry, nullptr) << state.name;
    EXPECT_GE(entry->clip, 0) << state.name;
    EXPECT_GE(entry->look, 0) << state.name;
  }
}

// Every clip, early, midway and at its end, draws a dog in every look: a clip that hides the
// whole dog, or a look whose parts vanish, would leave the frame blank.
TEST(DogPuppet, EveryClipDrawsTheDogInEveryLook) {
  const engine::Puppet& puppet = *art_test::dogPuppet();
  // A hand-made map: one state per clip and look.
  auto map = std::make_shared<engine::PuppetStateMap>();
  std::string json = R"({"entry": "c0_base", "states": [)";
  for (std::size_t c = 0; c < puppet.clips().size(); ++c)
    for (const char* look : kLooks) {
      const std::string name = "c" + std::to_string(c) + "_" + look;
      map->add(name, {int(c), puppet.lookIndex(look)});
      json += (json.back() == '[' ? "" : ",") + std::string(R"({"name": ")") + name + R"(", "length": 1})";
    }
  DogWorld w(json + "]}", map);
  for (std::size_t c = 0; c < puppet.clips().size(); ++c)
    for (const char* look : kLooks)
      for (float t : {0.05f, 0.5f, 1.0f}) {
        const auto cover = DogWorld::coverage(w.show("c" + std::to_string(c) + "_" + look, t));
        // The resting dog covers some 9 % of the stage; a fifth of that is a dog still there.
        EXPECT_GT(cover.pixels, DogWorld::kWidth * DogWorld::kHeight / 50)
            << puppet.clips()[c].name << " in " << look << " at " << t;
      }
}

// A player must see at once which coat the dog wears: any two looks of the resting dog differ
// over a good share of its picture.
TEST(DogPuppet, TheThreeLooksAreToldApartAtAGlance) {
  DogWorld w;
  const std::array<const char*, 3> stays{"stay", "game_dog_ke1_stay", "game_dog_ke2_stay"};
  std::array<std::vector<engine::render::Rgba8>, 3> pictures;
  int dogPixels = 0;
  for (std::size_t i = 0; i < stays.size(); ++i) {
    const auto& frame = w.show(stays[i], 0);
    dogPixels = std::max(dogPixels, DogWorld::coverage(frame).pixels);
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x) pictures[i].push_back(frame.pixel(x, y));
  }
  auto differs = [](engine::render::Rgba8 a, engine::render::Rgba8 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 40;
  };
  for (std::size_t a = 0; a < 3; ++a)
    for (std::size_t b = a + 1; b < 3; ++b) {
      int changed = 0;
      for (std::size_t p = 0; p < pictures[a].size(); ++p) changed += differs(pictures[a][p], pictures[b][p]);
      EXPECT_GT(changed, dogPixels / 5) << stays[a] << " vs " << stays[b];
    }
}

// The poses do what the states mean, read from the drawn picture's bounds (world units).
TEST(DogPuppet, StatesMoveTheDogAsTheirNamesSay) {
  struct Case {
    const char* what;
    const char* stateA;
    float tA;
    const char* stateB;
    float tB;
    float raisedBy;   // top of B minus top of A, at least (negative: lowered by at least)
    float widenedBy;  // width of B minus width of A, at least (negative: narrowed)
  };
  const Case cases[] = {
      {"a rise lifts the torso toward upright", "hukkin_honban_2-1", 0, "hukkin_honban_2-1", 0.4f, 1.5f, -1e9f},
      {"the top is the curled pose", "stay", 0, "hukkin_honban_2-2", 1, 1.5f, -1e9f},
      {"the lowering goes back down", "hukkin_off_2", 0, "hukkin_off_2", 1, -1.5f, -1e9f},
      {"the heavy rise ends where the rise takes over", "hukkin_honban_omomi", 0, "hukkin_honban_omomi", 1, 1.5f,
       -1e9f},
      {"the heavy rise starts slowly", "stay", 0, "hukkin_honban_omomi", 0.3f, -1e9f, -1e9f},
      {"melting slumps the dog into a wider puddle", "game_melt_2", 0, "game_melt_2", 1, -0.5f, 0.8f},
      {"hold phase 3 glows with an aura around the curl", "hukkin_honban_add_2", 0.5f, "hukkin_honban_add_3", 0.5f,
       0.25f, -1e9f},
      {"the ke2 mane stands out around the short coat's head", "stay", 0, "game_dog_ke2_stay", 0, -1e9f, 0.3f},
  };
  DogWorld w;
  for (const Case& c : cases) {
    const auto a = DogWorld::coverage(w.show(c.stateA, c.tA));
    const auto b = DogWorld::coverage(w.show(c.stateB, c.tB));
    if (c.raisedBy >= 0) {
      EXPECT_GE(b.top - a.top, c.raisedBy) << c.what;
    } else if (c.raisedBy > -1e8f) {
      EXPECT_LE(b.top - a.top, c.raisedBy) << c.what;
    }
    if (c.widenedBy > -1e8f) {
      EXPECT_GE((b.right - b.left) - (a.right - a.left), c.widenedBy) << c.what;
    }
  }
  // Slow start: a third of the heavy rise lifts the dog less than a tenth of the rise does.
  const float flat = DogWorld::coverage(w.show("stay", 0)).top;
  const float heavy = DogWorld::coverage(w.show("hukkin_honban_omomi", 0.3f)).top - flat;
  const float rise = DogWorld::coverage(w.show("hukkin_honban_2-1", 0.1f)).top - flat;
  EXPECT_LT(heavy, rise) << "heavy " << heavy << " rise " << rise;
}

// The melt's normalized time is how far it has melted: the dog only ever gets flatter.
TEST(DogPuppet, MeltingOnlyGetsFlatter) {
  DogWorld w;
  float lastTop = 1e9f;
  for (float t = 0.1f; t <= 1.0f; t += 0.1f) {
    const float top = DogWorld::coverage(w.show("game_melt_2", t)).top;
    EXPECT_LE(top, lastTop + 0.05f) << "at " << t;
    lastTop = top;
  }
}

}  // namespace
