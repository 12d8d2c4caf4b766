#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "SoundTestKit.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "game/audio/AudioClipVariations.h"
#include "game/audio/RandomizePitch.h"
#include "game/audio/RandomizeVolume.h"
#include "game/audio/SoundBankTemplate.h"
#include "game/audio/SoundEventUse.h"
#include "game/audio/SoundGroups.h"
#include "game/audio/synth/RecipeError.h"
#include "game/audio/synth/RecipeParser.h"
#include "game/audio/synth/RecipeRenderer.h"
#include "game/audio/synth/SoundBank.h"

namespace {

// The game's own recipes, rendered once for all the checks below.
class SoundRecipes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { bank = synth::SoundBank::load(CRUNCHPUP_SOURCE_DIR "/content/sound"); }
  static void TearDownTestSuite() { bank.reset(); }
  static std::shared_ptr<const synth::SoundBank> bank;
};
std::shared_ptr<const synth::SoundBank> SoundRecipes::bank;

TEST_F(SoundRecipes, EveryEventHasItsClipsAtFortyEightKilohertz) {
  ASSERT_EQ(bank->entries().size(), allSoundEvents().size());
  for (SoundEvent event : allSoundEvents()) {
    SCOPED_TRACE(soundEventName(event));
    const auto& entry = bank->entry(event);
    EXPECT_EQ(entry.recipe.event, event);
    ASSERT_EQ(entry.clips.size(), static_cast<std::size_t>(entry.recipe.takes));
    for (const auto& clip : entry.clips) {
      EXPECT_EQ(clip->sampleRate(), 48000);
      EXPECT_EQ(clip->channels(), 1);
    }
    EXPECT_EQ(entry.clips.front()->name(), soundEventName(event));
  }
}

// The bank's clips are made later, at the length they were promised before being made.
TEST_F(SoundRecipes, EveryClipIsAsLongAsItsRecipeSaidBeforeItWasMade) {
  for (const auto& entry : bank->entries())
    for (int take = 0; take < entry.recipe.takes; ++take) {
      SCOPED_TRACE(entry.clips[std::size_t(take)]->name());
      EXPECT_EQ(std::int64_t(synth::RecipeRenderer::render(entry.recipe, take).size()),
                entry.clips[std::size_t(take)]->frameCount());
      EXPECT_TRUE(entry.clips[std::size_t(take)]->renderError().empty());
    }
}

// Nothing clips, nothing is inaudible, and every length is one a player would sit through.
TEST_F(SoundRecipes, PeaksAndLengthsAreSane) {
  for (const auto& entry : bank->entries())
    for (const auto& clip : entry.clips) {
      SCOPED_TRACE(clip->name());
      float peak = 0;
      for (std::int64_t i = 0; i < clip->frameCount(); ++i) peak = std::max(peak, std::fabs(clip->data()[i]));
      EXPECT_LT(peak, 0.9f);
      EXPECT_GT(peak, 0.05f);
      EXPECT_GE(clip->length(), entry.recipe.loop ? 0.2f : 0.05f);
      EXPECT_LE(clip->length(), 4.0f);
    }
}

// The sounds the game drives past their source's own volume or stacks many times a second: the
// pull's hum and strain (their volume follows the gauge and the tension up to 1), the unlock
// crackle (up to 1 while the newcomer shakes), and the count's ticks of a strong pull (a one every
// 0.05 s at the fastest, a ten at every frame a digit turns). At their loudest they stay at the
// level of the rest of the play (sit-ups and visitors sum to an RMS of about 0.1) and clear of the
// output's limit; louder, the pull's climax drowned the dog and pressed on the limiter.
TEST_F(SoundRecipes, DrivenAndStackedSoundsStayAtThePlaysLevel) {
  struct Case {
    SoundEvent event;
    float volume;    // the loudest the game sets its source to
    float interval;  // seconds between plays; 0: a loop
  };
  const Case cases[] = {
      {SoundEvent::otter_pull_loop, 1, 0},
      {SoundEvent::otter_pull_loop_tension, 1, 0},
      {SoundEvent::unlock_noise, 1, 0},
      {SoundEvent::score_1, bank->entry(SoundEvent::score_1).recipe.volume, 0.05f},
      {SoundEvent::score_10, bank->entry(SoundEvent::score_10).recipe.volume, 0.1f},
  };
  constexpr std::size_t kRate = 48000, kLength = 2 * kRate;
  for (const Case& c : cases) {
    SCOPED_TRACE(soundEventName(c.event));
    const auto& clip = *bank->entry(c.event).clips.front();
    std::vector<float> mix(kLength, 0.0f);
    const std::size_t n = std::size_t(clip.frameCount());
    const std::size_t step = c.interval > 0 ? std::size_t(c.interval * kRate) : n;
    for (std::size_t start = 0; start < kLength; start += step)
      for (std::size_t i = 0; i < n && start + i < kLength; ++i) mix[start + i] += c.volume * clip.data()[i];
    // The second half, once the stack has built up.
    float peak = 0;
    double sum = 0;
    for (std::size_t i = kLength / 2; i < kLength; ++i) {
      peak = std::max(peak, std::fabs(mix[i]));
      sum += double(mix[i]) * mix[i];
    }
    EXPECT_LT(std::sqrt(sum / double(kLength / 2)), 0.13);
    EXPECT_LT(peak, 0.6f);
  }
}

// A one-shot starts and ends at rest; a loop's last sample leads into its first no more
// steeply than any two neighbours inside it.
TEST_F(SoundRecipes, OneShotsStartAndEndQuietlyAndLoopsHaveNoSeam) {
  for (const auto& entry : bank->entries())
    for (const auto& clip : entry.clips) {
      SCOPED_TRACE(clip->name());
      const float* s = clip->data();
      const std::int64_t n = clip->frameCount();
      if (!entry.recipe.loop) {
        EXPECT_LT(std::fabs(s[0]), 0.02f);
        EXPECT_LT(std::fabs(s[n - 1]), 0.002f);
        continue;
      }
      float inner = 0;
      for (std::int64_t i = 1; i < n; ++i) inner = std::max(inner, std::fabs(s[i] - s[i - 1]));
      EXPECT_LE(std::fabs(s[0] - s[n - 1]), inner);
    }
}

TEST_F(SoundRecipes, LoopEventsLoopAndTakesDiffer) {
  for (const auto& entry : bank->entries()) {
    SCOPED_TRACE(soundEventName(entry.recipe.event));
    EXPECT_EQ(entry.recipe.loop, soundEventUse(entry.recipe.event) == SoundEventUse::Loop);
    for (std::size_t take = 1; take < entry.clips.size(); ++take) {
      const auto& a = *entry.clips[take - 1];
      const auto& b = *entry.clips[take];
      EXPECT_FALSE(a.frameCount() == b.frameCount() && std::equal(a.data(), a.data() + a.frameCount(), b.data()));
    }
  }
}

// Footsteps, flaps, claps and voices vary from play to play.
TEST_F(SoundRecipes, FootstepsFlapsClapsAndVoicesVary) {
  const SoundEvent varied[] = {SoundEvent::girl_clap,  SoundEvent::bird_flap_0,   SoundEvent::dwarf_fs_walk,
                               SoundEvent::dwarf_step_0, SoundEvent::elephant_footstep_1, SoundEvent::hukkin_in,
                               SoundEvent::hukkin_voice_normal, SoundEvent::mouse_voice};
  for (SoundEvent event : varied) {
    SCOPED_TRACE(soundEventName(event));
    const auto& r = bank->entry(event).recipe;
    EXPECT_TRUE(r.takes > 1 || r.pitchRange || r.volumeRange);
  }
}

engine::AudioMixer& gameMixer(engine::World& world, bool withUI = true) {
  auto& mixer = engine::AudioSystem::of(world).createMixer(std::string(SoundGroups::kMixer));
  mixer.createGroup(std::string(SoundGroups::kWorld));
  if (withUI) mixer.createGroup(std::string(SoundGroups::kUI));
  return mixer;
}

// The template made from the recipes: a source per event, set as its recipe says.
TEST_F(SoundRecipes, TheTemplateHasASourceForEveryEventAsItsRecipeSays) {
  sound_test::SoundWorld w(std::vector<sound_test::SourceSpec>{});
  w.sounds.audioSourceManagerTemplate = soundBankTemplate(bank, &gameMixer(w.world));
  w.reset();
  EXPECT_TRUE(w.log.lines.empty()) << w.log.lines.front();
  for (const auto& entry : bank->entries()) {
    const auto& r = entry.recipe;
    SCOPED_TRACE(soundEventName(r.event));
    engine::AudioSource& source = Sounds::Get(r.event);
    engine::Node& node = source.node();
    EXPECT_EQ(node.name(), soundEventName(r.event));
    EXPECT_EQ(source.clip, entry.clips.front());
    EXPECT_FLOAT_EQ(source.volume, r.volume);
    EXPECT_EQ(source.loop, r.loop);
    ASSERT_NE(source.outputAudioMixerGroup, nullptr);
    EXPECT_EQ(source.outputAudioMixerGroup->name(), r.group);
    auto* variations = node.getComponent<AudioClipVariations>();
    EXPECT_EQ(variations != nullptr, entry.clips.size() > 1);
    if (variations) {
      EXPECT_EQ(variations->clips, entry.clips);
    }
    auto* pitch = node.getComponent<RandomizePitch>();
    ASSERT_EQ(pitch != nullptr, r.pitchRange.has_value());
    if (pitch) {
      EXPECT_EQ(std::pair(pitch->minPitch, pitch->maxPitch), *r.pitchRange);
    }
    auto* volume = node.getComponent<RandomizeVolume>();
    ASSERT_EQ(volume != nullptr, r.volumeRange.has_value());
    if (volume) {
      EXPECT_EQ(std::pair(volume->minVolume, volume->maxVolume), *r.volumeRange);
    }
  }
}

TEST_F(SoundRecipes, TheTemplateNeedsEveryGroupTheRecipesName) {
  sound_test::SoundWorld w(std::vector<sound_test::SourceSpec>{});
  w.sounds.audioSourceManagerTemplate = soundBankTemplate(bank, &gameMixer(w.world, false));
  try {
    w.reset();
    ADD_FAILURE() << "built without a UI group";
  } catch (const std::logic_error& e) {
    EXPECT_EQ(std::string(e.what()).rfind("The mixer \"Game\" has no group \"UI\" for ", 0), 0u) << e.what();
  }
  sound_test::SoundWorld unrouted(std::vector<sound_test::SourceSpec>{});
  unrouted.sounds.audioSourceManagerTemplate = soundBankTemplate(bank, nullptr);
  unrouted.reset();
  EXPECT_EQ(Sounds::Get(SoundEvent::menu_select).outputAudioMixerGroup, nullptr) << "no mixer: straight to the output";
}

std::filesystem::path scratchFolder(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / (std::string("crunchpup_recipes_") + name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

std::string problemLoading(const std::filesystem::path& folder) {
  try {
    synth::SoundBank::load(folder);
  } catch (const synth::RecipeError& e) {
    return e.what();
  }
  return "(loaded)";
}

TEST(SoundBank, EveryEventNeedsExactlyOneRecipeAcrossTheFolder) {
  const auto dir = scratchFolder("bank");
  std::ofstream(dir / "a.recipe") << "sound bear length=0.2\n  tone freq=100 decay=0.1\n";
  std::ofstream(dir / "b.recipe") << "\nsound bear length=0.3\n  tone freq=200 decay=0.1\n";
  std::ofstream(dir / "notes.txt") << "not a recipe";
  EXPECT_EQ(problemLoading(dir), (dir / "b.recipe").string() + ":2: a second recipe for bear (the first is at " +
                                     (dir / "a.recipe").string() + ":1)");
  std::filesystem::remove(dir / "b.recipe");
  const std::string missing = problemLoading(dir);
  EXPECT_EQ(missing.rfind(dir.string() + ": no recipe for ashika_loop, ashika_loop_up, bird_flap_0,", 0), 0u) << missing;
  EXPECT_EQ(missing.find("bear"), std::string::npos) << missing;
  std::filesystem::remove_all(dir);
  EXPECT_EQ(problemLoading(dir).rfind(dir.string() + ": ", 0), 0u) << "a missing folder says so";
}

}  // namespace
