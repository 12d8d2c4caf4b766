#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "SceneTestKit.h"
#include "engine/render/DrawList.h"
#include "engine/scene/PuppetParser.h"

namespace {

using engine::PartPose;
using scene_test::SceneWorld;

float inOutSine(float x) { return (1 - std::cos(std::numbers::pi_v<float> * x)) / 2; }

// The example puppet's parts, in file order.
enum Part { kBody, kBelly, kLegBack, kLegFront, kTail, kHead, kEar, kEye, kNose, kMane };

const PartPose& partOf(engine::Node& node, Part part) {
  return node.getComponent<engine::SpriteRenderer>()->puppet().currentPose()[part];
}

// The pose follows the state's normalized time: clamped for a clip that plays once, wrapped
// for a looping one, eased between keys.
TEST(PuppetPoseTest, FollowsTheStatesNormalizedTime) {
  struct Case {
    const char* state;
    float time;
    Part part;
    float rotate;
  } cases[] = {
      {"rise", 0, kHead, 0},
      {"rise", 0.25f, kHead, 15 * inOutSine(0.25f)},
      {"rise", 0.5f, kHead, 7.5f},
      {"rise", 1, kHead, 15},
      {"rise", -0.3f, kHead, 0},  // played backward past its start
      {"rise", 1.7f, kHead, 15},  // played on past its end
      {"stay", 0.25f, kTail, -17.5f},
      {"stay", 0.5f, kTail, -35},
      {"stay", 1.25f, kTail, -17.5f},   // the second time round
      {"stay", -0.75f, kTail, -17.5f},  // backward through the loop
      {"stay", 3, kTail, 0},
  };
  SceneWorld scene;
  engine::Node& pup = scene.puppetNode("pup");
  for (const Case& c : cases) {
    scene.show(pup, c.state, c.time);
    EXPECT_NEAR(partOf(pup, c.part).rotate, c.rotate, 1e-3f) << c.state << " at " << c.time;
  }
}

TEST(PuppetPoseTest, BlendsOffsetsScalesAndTintsBetweenKeys) {
  SceneWorld scene;
  engine::Node& pup = scene.puppetNode("pup");
  scene.show(pup, "rise", 0.5f);
  EXPECT_NEAR(partOf(pup, kHead).translate.y, 0.025f, 1e-5f);
  EXPECT_NEAR(partOf(pup, kBody).scale.x, 0.975f, 1e-5f);
  EXPECT_NEAR(partOf(pup, kBody).scale.y, 1.025f, 1e-5f);
  EXPECT_NEAR(partOf(pup, kBody).rotate, 10, 1e-4f);
  EXPECT_FLOAT_EQ(partOf(pup, kNose).rotate, 0);  // a part neither pose names stays at rest

  // "strain" holds its first pose until the key at 0.5, then shows the flushed head.
  scene.show(pup, "strain", 0.49f);
  EXPECT_FLOAT_EQ(partOf(pup, kHead).tint.g, 1);
  scene.show(pup, "strain", 0.5f);
  EXPECT_NEAR(partOf(pup, kHead).tint.g, float(0x90) / 255, 1e-5f);
}

// Visibility does not fade: the closed eye shows until the key that hides it is reached.
TEST(PuppetPoseTest, VisibilityChangesAtTheKey) {
  SceneWorld scene;
  engine::Node& pup = scene.puppetNode("pup");
  scene.show(pup, "rise", 0.99f);
  EXPECT_TRUE(partOf(pup, kEye).visible);
  const std::size_t open = scene.list.commands().size();
  scene.show(pup, "rise", 1);
  EXPECT_FALSE(partOf(pup, kEye).visible);
  EXPECT_EQ(scene.list.commands().size(), open - 1);
}

// A looping clip whose keys leave a gap at either end eases from its last key round to its
// first; played once, it holds its end poses.
TEST(PuppetPoseTest, ALoopingClipEasesRoundFromItsLastKeyToItsFirst) {
  constexpr std::string_view text = R"({
    "parts": [{"name": "p", "polygon": [[0, 0], [1, 0], [0, 1]], "color": "#FFFFFF"}],
    "poses": {"a": {}, "b": {"p": {"rotate": 40}}},
    "clips": {
      "loop": {"loop": true, "keys": [{"time": 0.25, "pose": "a"}, {"time": 0.75, "pose": "b"}]},
      "once": {"loop": false, "keys": [{"time": 0.25, "pose": "a"}, {"time": 0.75, "pose": "b"}]}
    }
  })";
  auto puppet = engine::PuppetParser::parse(text, "gap.puppet.json");
  engine::PuppetInstance instance;
  instance.setPuppet(puppet);
  struct Case {
    const char* clip;
    float time, rotate;
  } cases[] = {
      {"loop", 0.5f, 20}, {"loop", 0.9f, 28}, {"loop", 0.1f, 12}, {"loop", 1.1f, 12},
      {"once", 0.5f, 20}, {"once", 0.9f, 40}, {"once", 0.1f, 0},  {"once", 1.1f, 40},
  };
  for (const Case& c : cases) {
    instance.pose(puppet->clipIndex(c.clip), c.time, /*stateLoops=*/false);
    EXPECT_NEAR(instance.currentPose()[0].rotate, c.rotate, 1e-4f) << c.clip << " at " << c.time;
  }
}

// The state's look (from the map) wins over the sprite's; otherwise the sprite's look is
// drawn: the fluffy look adds the mane and changes the body's colours.
TEST(PuppetPoseTest, LooksSwitchPartsAndOverrides) {
  SceneWorld scene;
  engine::Node& pup = scene.puppetNode("pup");
  auto& sprite = *pup.getComponent<engine::SpriteRenderer>();
  struct Case {
    const char* spriteLook;
    const char* state;
    std::size_t shapes;
  } cases[] = {
      {"base", "stay", 9},
      {"base", "fluffy_stay", 10},
      {"fluffy", "stay", 10},
      {"fluffy", "rise", 10},
      {"no such look", "stay", 9},  // drawn in the base look, with a warning
  };
  for (const Case& c : cases) {
    sprite.look = c.spriteLook;
    scene.show(pup, c.state, 0.2f);
    EXPECT_EQ(scene.list.commands().size(), c.shapes) << c.spriteLook << " in " << c.state;
  }
  const engine::Puppet& puppet = *sprite.puppet().puppet();
  const int fluffy = puppet.lookIndex("fluffy");
  ASSERT_GE(fluffy, 0);
  EXPECT_EQ(puppet.looks()[0].parts[kBody].fill.from, engine::render::Color::hex(0xC98A52));
  EXPECT_EQ(puppet.looks()[std::size_t(fluffy)].parts[kBody].fill.from, engine::render::Color::hex(0xE2A866));
  EXPECT_EQ(puppet.looks()[std::size_t(fluffy)].parts[kHead].fill.from, engine::render::Color::hex(0xC98A52));
}

// A state the map lacks draws the clip of its own name, or the rest pose when there is none;
// a puppet without a controller stands in its rest pose.
TEST(PuppetPoseTest, UnmappedStatesAndMissingControllers) {
  SceneWorld scene;
  engine::Node& pup = scene.puppetNode("pup");
  scene.show(pup, "rise", 1);
  scene.show(pup, "bark", 0.5f);
  EXPECT_FLOAT_EQ(partOf(pup, kHead).rotate, 0);
  EXPECT_TRUE(partOf(pup, kEye).visible);
  scene.show(pup, "strain", 1);  // not in the map: the clip "strain"
  EXPECT_LT(partOf(pup, kHead).tint.g, 1);

  engine::Node& statue = scene.world.createNode("statue", nullptr, &scene.scene);
  auto& sprite = statue.addComponent<engine::SpriteRenderer>();
  sprite.setPuppet(scene.examplePuppet());
  sprite.draw(scene.list);
  EXPECT_FLOAT_EQ(sprite.puppet().currentPose()[kHead].rotate, 0);
}

}  // namespace
