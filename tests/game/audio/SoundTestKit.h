#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/World.h"
#include "game/audio/SoundEvent.h"
#include "game/audio/SoundTemplateBuilder.h"
#include "game/audio/Sounds.h"

namespace sound_test {

constexpr float kDt = 1.0f / 60;

// Collects the platform log for the life of a test.
class LogCapture {
 public:
  LogCapture() {
    previous_ = engine::PlatformLog::setSink(
        [this](engine::LogLevel, std::string_view, std::string_view text) { lines.emplace_back(text); });
  }
  ~LogCapture() { engine::PlatformLog::setSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::vector<std::string> lines;

 private:
  engine::PlatformLog::Sink previous_;
};

// A tenth of a second of a quiet constant, named after its event.
inline std::shared_ptr<const engine::AudioClip> clipNamed(std::string name, float seconds = 0.1f) {
  return engine::AudioClip::create(std::move(name), 1, 48000,
                                   std::vector<float>(static_cast<std::size_t>(seconds * 48000), 0.1f));
}

// One source node of a test template and, depth first, the nodes beneath it.
struct SourceSpec {
  SoundEvent event;
  bool active = true;
  std::function<void(engine::AudioSource&)> setup = {};
  std::vector<SourceSpec> children = {};
};

inline void addSpec(engine::Node& parent, const SourceSpec& wanted) {
  engine::AudioSource& source = addSoundSource(parent, wanted.event);
  source.clip = clipNamed(std::string(soundEventName(wanted.event)));
  if (wanted.setup) wanted.setup(source);
  for (const SourceSpec& child : wanted.children) addSpec(source.node(), child);
  source.node().setActive(wanted.active);
}

inline engine::Prefab templateOf(std::vector<SourceSpec> specs) {
  return [specs = std::move(specs)](engine::Node& parent) -> engine::Node& {
    return buildSoundTemplateCopy(parent, "sound_template", [&](engine::Node& root) {
      for (const SourceSpec& wanted : specs) addSpec(root, wanted);
    });
  };
}

// A source for every event, each with its own clip.
inline std::vector<SourceSpec> everyEvent() {
  std::vector<SourceSpec> specs;
  for (SoundEvent event : allSoundEvents()) specs.push_back({event});
  return specs;
}

// One file per process and world: ctest runs test cases in parallel processes.
inline std::filesystem::path scratchTracePath() {
  static int next = 0;
  return std::filesystem::temp_directory_path() /
         ("crunchpup_sound_test_" + std::to_string(::getpid()) + "_" + std::to_string(next++) + ".jsonl");
}

// A world with a Sounds node. The trace goes to a scratch file so that tests can read what
// the sources were asked to do.
struct SoundWorld {
  explicit SoundWorld(std::vector<SourceSpec> specs = everyEvent()) {
    sounds.audioSourceManagerTemplate = templateOf(std::move(specs));
    world.trace().open(tracePath.string());
  }
  ~SoundWorld() {
    world.trace().close();
    std::filesystem::remove(tracePath);
  }

  void reset() { sounds.ResetAll(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(kDt);
  }
  engine::AudioSource& source(SoundEvent event) { return Sounds::Get(event); }

  // The "sound" trace lines written since the last call, as "op source" (and the lines).
  std::vector<nlohmann::json> takeSoundTrace() {
    world.trace().close();
    std::vector<nlohmann::json> out;
    std::ifstream in(tracePath);
    for (std::string line; std::getline(in, line);) {
      auto json = nlohmann::json::parse(line);
      if (json["ev"] == "sound") out.push_back(std::move(json));
    }
    world.trace().open(tracePath.string());
    return out;
  }
  std::vector<std::string> takeSoundOps() {
    std::vector<std::string> ops;
    for (const auto& line : takeSoundTrace())
      ops.push_back(line["op"].get<std::string>() + " " + line["source"].get<std::string>());
    return ops;
  }

  LogCapture log;  // outlives the world
  std::filesystem::path tracePath = scratchTracePath();
  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Test");
  engine::Node& soundsNode = world.createNode("Sounds", nullptr, &scene);
  Sounds& sounds = soundsNode.addComponent<Sounds>();
};

}  // namespace sound_test
