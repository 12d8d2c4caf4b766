/*
 * Feeds puppet JSON to the parser and checks both what loads and how failures are reported. Most
 * of the faulty texts are a small valid puppet with an extra entry spliced in, so that the fault
 * lies in the entry the case names. A failure must arrive as a PuppetError that carries the file,
 * the entry and the problem. State maps are parsed against a puppet that is already loaded, so the
 * puppet has to come first.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "SceneTestKit.h"
#include "engine/scene/PuppetError.h"
#include "engine/scene/PuppetParser.h"

namespace {

using engine::PuppetError;
using engine::PuppetParser;

// A valid puppet, with a marker where each case puts the entry that breaks it.
std::string puppetWith(const std::string& parts, const std::string& rest = "") {
  // parts goes in after the body, inside the array, and rest goes in after the clips, before the
  // closing brace. Each must therefore start with a comma unless it is empty; with both empty the
  // text is valid as it stands.
  return R"({"parts": [{"name": "body", "ellipse": {"centre": [0, 0], "radius": 1}, "color": "#806040"})" + parts +
         "]" + R"(, "poses": {"rest": {}, "up": {"body": {"rotate": 10}}})" +
         R"(, "clips": {"rise": {"keys": [{"time": 0, "pose": "rest"}, {"time": 1, "pose": "up"}]}})" + rest + "}";
}

TEST(PuppetLoadTest, TheExamplePuppetLoads) {
  scene_test::SceneWorld scene;
  auto puppet = scene.examplePuppet();
  EXPECT_EQ(puppet->parts().size(), 10u);
  EXPECT_EQ(puppet->looks().size(), 2u);
  EXPECT_EQ(puppet->states().size(), 3u);
  EXPECT_EQ(puppet, scene.examplePuppet());  // loaded once, shared
}

// Every fault names the file and the entry it is in.
TEST(PuppetLoadTest, ErrorsNameTheFileAndTheEntry) {
  // entry must match exactly, and for nested faults it is a path such as pose "up": part "head";
  // problem need only occur somewhere in the message. The two huge radii fail at different stages:
  // 1e400 exceeds the largest double, about 1.8e308, and is refused as JSON, while 1e300 fits a
  // double and is refused as out of range for its part.
  struct Case {
    std::string text;
    std::string entry;
    std::string problem;
  } cases[] = {
      {puppetWith(R"(, {"name": "arm", "parent": "torso", "polygon": [[0,0],[1,0],[0,1]], "color": "#FFFFFF"})"),
       "part \"arm\"", "unknown parent part \"torso\""},
      {puppetWith(R"(, {"name": "arm", "parent": "hand", "polygon": [[0,0],[1,0],[0,1]], "color": "#FFFFFF"},
                     {"name": "hand", "polygon": [[0,0],[1,0],[0,1]], "color": "#FFFFFF"})"),
       "part \"arm\"", "unknown parent part \"hand\""},  // a parent comes first
      {puppetWith(R"(, {"name": "body", "polygon": [[0,0],[1,0],[0,1]], "color": "#FFFFFF"})"), "part \"body\"",
       "declared twice"},
      {puppetWith(R"(, {"name": "arm", "color": "#FFFFFF"})"), "part \"arm\"", "no shape"},
      {puppetWith(R"(, {"name": "arm", "path": "L 1 1", "color": "#FFFFFF"})"), "part \"arm\"", "starts with M"},
      {puppetWith(R"(, {"name": "arm", "polygon": [[0,0],[1,0],[0,1]], "color": "red"})"), "part \"arm\"",
       "\"color\" must be a colour"},
      {puppetWith(R"(, {"name": "arm", "polygon": [[0,0],[1,0],[0,1]], "color": "#FFFFFF", "rotation": 3})"),
       "part \"arm\"", "unknown key \"rotation\""},
      {puppetWith("", R"(, "looks": {"fluffy": {"tail": {"color": "#FFFFFF"}}})"), "look \"fluffy\": part \"tail\"",
       "no such part"},
      {puppetWith(R"(, {"name": "arm", "looks": ["furry"], "polygon": [[0,0],[1,0],[0,1]], "color": "#FFFFFF"})"),
       "part \"arm\"", "no look \"furry\""},
      {R"({"parts": [{"name": "body", "ellipse": {"radius": 1}, "color": "#806040"}],
           "poses": {"up": {"head": {"rotate": 10}}}})",
       "pose \"up\": part \"head\"", "no such part"},
      {R"({"parts": [{"name": "body", "ellipse": {"radius": 1}, "color": "#806040"}],
           "poses": {"up": {"body": {"spin": 10}}}})",
       "pose \"up\": part \"body\"", "unknown key \"spin\""},
      {"{\"parts\": [", "file", "not valid JSON"},
      {R"({"parts": [{"name": "body", "ellipse": {"radius": 1e400}, "color": "#806040"}]})", "file", "not valid JSON"},
      {R"({"parts": [{"name": "body", "ellipse": {"radius": 1e300}, "color": "#806040"}]})", "part \"body\"",
       "out of range"},
      {R"({"parts": [{"name": "body", "ellipse": {"radius": 1}, "color": "#806040"}],
           "poses": {"rest": {}}, "clips": {"sit": {"keys": [{"time": 0, "pose": "rest"}, {"time": 1, "pose": "up"}]}}})",
       "clip \"sit\": keys[1]", "no pose \"up\""},
      {R"({"parts": [{"name": "body", "ellipse": {"radius": 1}, "color": "#806040"}],
           "poses": {"rest": {}}, "clips": {"sit": {"keys": [{"time": 0.5, "pose": "rest"}, {"time": 0.2, "pose": "rest"}]}}})",
       "clip \"sit\": keys[1]", "ascending"},
      {R"({"parts": [{"name": "body", "ellipse": {"radius": 1}, "color": "#806040"}],
           "poses": {"rest": {}}, "clips": {"sit": {"keys": [{"time": 0, "pose": "rest", "ease": "Wobbly"}]}}})",
       "clip \"sit\": keys[0]", "unknown ease \"Wobbly\""},
      {puppetWith("", R"(, "states": {"hukkin": "crunch"})"), "state \"hukkin\"", "no clip \"crunch\""},
      {puppetWith("", R"(, "states": {"hukkin": {"clip": "rise", "look": "ke9"}})"), "state \"hukkin\"",
       "no look \"ke9\""},
  };
  for (const Case& c : cases) {
    try {
      PuppetParser::parse(c.text, "broken.puppet.json");
      // Reached only if parse did not throw. The failure is recorded without ending the test, so
      // the remaining cases still run.
      ADD_FAILURE() << "loaded: " << c.text;
    } catch (const PuppetError& e) {
      EXPECT_EQ(e.file(), "broken.puppet.json");
      EXPECT_EQ(e.entry(), c.entry) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      // It fixes the layout as file, entry, problem, for example broken.puppet.json: part "arm":
      // followed by the problem.
      EXPECT_EQ(std::string(e.what()).rfind("broken.puppet.json: " + c.entry + ": ", 0), 0u) << e.what();
    }
  }
}

// A graph's state map beside it is checked against the puppet it draws.
TEST(PuppetLoadTest, AStateMapFileIsCheckedAgainstItsPuppet) {
  // The name given here is not opened as a file; it comes back in the message about the missing
  // clip below.
  auto puppet = PuppetParser::parse(puppetWith(""), "pup.puppet.json");
  // A state may be an object with a clip and a look, or just a clip name, as "up" is here.
  const auto map = PuppetParser::parseStateMap(R"({"states": {"stay": {"clip": "rise", "look": "base"}, "up": "rise"}})",
                                               "pup.clips.json", *puppet);
  // ASSERT ends the test on null, since the next line dereferences the result.
  ASSERT_NE(map.find("up"), nullptr);
  EXPECT_EQ(map.find("up")->clip, puppet->clipIndex("rise"));
  // "base" resolves to look 0 although this puppet declares no looks, whereas a state that names
  // no look gets -1. Code using the index has to tell the two apart.
  EXPECT_EQ(map.find("stay")->look, 0);
  EXPECT_EQ(map.find("up")->look, -1);
  EXPECT_EQ(map.find("down"), nullptr);
  try {
    // The puppet has neither this clip nor this look. The message expected below speaks of the
    // clip, so the clip must be reported first.
    PuppetParser::parseStateMap(R"({"states": {"stay": {"clip": "stay", "look": "ke1"}}})", "pup.clips.json", *puppet);
    ADD_FAILURE() << "a missing clip was accepted";
  } catch (const PuppetError& e) {
    // Compares the whole message, which names two files: the map that holds the bad state and the
    // puppet that lacks the clip.
    EXPECT_STREQ(e.what(), "pup.clips.json: state \"stay\": no clip \"stay\" in pup.puppet.json");
  }
  // A file that cannot be opened raises the same exception type as a fault in the text, so one
  // handler covers both.
  EXPECT_THROW(engine::PuppetLibrary().load("/nonexistent/x.puppet.json"), PuppetError);
}

}  // namespace
