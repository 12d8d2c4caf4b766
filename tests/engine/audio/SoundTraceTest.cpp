#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "AudioTestKit.h"

using namespace testing_audio;

namespace {

// Every request that changes what a source plays is one "sound" line; requests that change
// nothing (stopping a silent source) leave no line.
TEST(SoundTrace, EachEffectiveRequestIsOneLine) {
  const auto path = std::filesystem::temp_directory_path() / "crunchpup_sound_trace.jsonl";
  {
    AudioWorld w;
    ASSERT_TRUE(w.world.trace().open(path.string()));
    auto& s = w.source("hitsuji_out", engine::AudioClip::create("bleat", 1, kRate, std::vector<float>(4800, 0.1f)));
    s.volume = 0.8f;
    s.pitch = 1.5f;
    s.stop();
    s.playOneShot(s.clip, 0.5f);
    s.play();
    s.pause();
    s.pause();
    s.unPause();
    s.stop();
    w.world.trace().close();
  }
  std::ifstream in(path);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  std::filesystem::remove(path);

  const char* ops[] = {"oneShot", "play", "pause", "unpause", "stop"};
  ASSERT_EQ(lines.size(), std::size(ops));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i]["ev"], "sound");
    EXPECT_EQ(lines[i]["op"], ops[i]);
    EXPECT_EQ(lines[i]["source"], "hitsuji_out");
    EXPECT_EQ(lines[i]["clip"], "bleat");
    EXPECT_FLOAT_EQ(lines[i]["pitch"].get<float>(), 1.5f);
  }
  EXPECT_FLOAT_EQ(lines[0]["volume"].get<float>(), 0.4f);  // the source's volume times the scale
  EXPECT_FLOAT_EQ(lines[1]["volume"].get<float>(), 0.8f);
}

}  // namespace
