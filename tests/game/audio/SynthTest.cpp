/*
 * Checks the synthesiser's parts by measuring the samples they produce, with no stored audio to
 * compare against. rms gives the loudness of a window and largestStep the sharpest jump between
 * neighbours, and the loop test uses both to judge the seam. The renderer tests go from a line of
 * recipe text through recipe, which parses it, to RecipeRenderer::render with a take number.
 * Window bounds are sample indices at 48000 per second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "game/audio/synth/LoopSeam.h"
#include "game/audio/synth/Noise.h"
#include "game/audio/synth/Oscillator.h"
#include "game/audio/synth/RecipeError.h"
#include "game/audio/synth/RecipeParser.h"
#include "game/audio/synth/RecipeRenderer.h"

namespace {

// Covers the half-open range [from, to), which must lie inside s and hold at least one sample,
// since the sum is divided by its length. The sum is a double so that thousands of small squares
// don't lose precision.
float rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
  return static_cast<float>(std::sqrt(sum / double(to - from)));
}

// Gives 0 for fewer than two samples. The wrap from the last sample to the first is not included;
// the loop test measures that step itself.
float largestStep(const std::vector<float>& s) {
  float step = 0;
  for (std::size_t i = 1; i < s.size(); ++i) step = std::max(step, std::fabs(s[i] - s[i - 1]));
  return step;
}

// A tone of whole cycles whose loudness drifts (the end is quieter than the start), and plain
// noise: after closing, the seam steps no further than the signal does anywhere else, and the
// fade moves from the end's loudness to the start's without dipping or swelling.
TEST(LoopSeam, ClosesTonesAndNoiseWithoutAClickOrALoudnessBump) {
  // 24000 samples hold 440 * 24000 / 48000 = 220 whole cycles, so the tone at kPeriod has the
  // phase of sample 0. The extra 2400 samples are the material for the fade.
  constexpr int kPeriod = 24000, kOverlap = 2400;
  struct Case {
    const char* name;
    std::function<float(int)> signal;
  };
  // Drawn into a table first, because next() moves on with each call while a case's signal must
  // depend on i alone.
  synth::Noise noise(synth::NoiseColor::White, 7);
  std::vector<float> noiseSamples(kPeriod + kOverlap);
  for (float& x : noiseSamples) x = 0.5f * noise.next();
  const Case cases[] = {
      {"drifting tone",
       [](int i) {
         const float drift = 1 - 0.3f * static_cast<float>(i) / (kPeriod + kOverlap);
         return 0.5f * drift * std::sin(2 * std::numbers::pi_v<float> * 440 * static_cast<float>(i) / 48000);
       }},
      {"noise", [&](int i) { return noiseSamples[static_cast<std::size_t>(i)]; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<float> s(kPeriod + kOverlap);
    for (int i = 0; i < kPeriod + kOverlap; ++i) s[static_cast<std::size_t>(i)] = c.signal(i);
    // Taken before closeLoop, which works in place and shortens s to kPeriod.
    const float innerStep = largestStep(s);
    synth::closeLoop(s, kPeriod, kOverlap);
    ASSERT_EQ(s.size(), std::size_t(kPeriod));
    EXPECT_LE(std::fabs(s.front() - s.back()), innerStep + 1e-6f);
    // The last 2400 samples stand for the end's loudness, and the 2400 just after the fade for the
    // start's, so neither window contains faded samples.
    const float end = rms(s, kPeriod - kOverlap, kPeriod), start = rms(s, kOverlap, 2 * kOverlap);
    // Four windows of 600 samples, about 5.5 cycles of the tone: short enough to show a local dip,
    // long enough for a steady rms.
    for (std::size_t from = 0; from < kOverlap; from += kOverlap / 4) {
      const float level = rms(s, from, from + kOverlap / 4);
      EXPECT_GE(level, 0.9f * std::min(start, end)) << "fade quarter at " << from;
      EXPECT_LE(level, 1.1f * std::max(start, end)) << "fade quarter at " << from;
    }
  }
}

TEST(Oscillator, SineAndTriangleStayWithinTheirShapes) {
  for (synth::Waveform wave : {synth::Waveform::Sine, synth::Waveform::Triangle}) {
    synth::Oscillator osc(wave);
    float peak = 0, worst = 0;
    for (int i = 0; i < 4800; ++i) {
      const float x = osc.next(440.0f / 48000);
      peak = std::max(peak, std::fabs(x));
      // The oscillator's first sample is that of phase 0, so i = 0 compares with sin(0). fmod
      // keeps the reference angle within one cycle, where a float is still precise. For the
      // triangle worst stays 0 and its peak is what counts.
      if (wave == synth::Waveform::Sine)
        worst = std::max(worst, std::fabs(x - std::sin(2 * std::numbers::pi_v<float> * std::fmod(440.0f * i / 48000, 1.0f))));
    }
    EXPECT_NEAR(peak, 1, 0.01f);
    EXPECT_LT(worst, 2e-3f) << "the fast sine is a sine";
  }
}

// The text must hold at least one sound. The recipe is copied out before the temporary list is
// gone.
synth::SoundRecipe recipe(const std::string& text) { return synth::parseRecipes(text, "x.recipe").front(); }

TEST(RecipeRenderer, RendersTheSameClipEveryTimeAndDifferentTakesDiffer) {
  const auto clap = recipe("sound girl_clap length=0.14 takes=3 spread=2\n noise bandpass=1700:1.3 decay=0.05");
  const auto first = synth::RecipeRenderer::render(clap, 0);
  EXPECT_EQ(first, synth::RecipeRenderer::render(clap, 0));
  EXPECT_NE(first, synth::RecipeRenderer::render(clap, 1));
  EXPECT_EQ(first.size(), std::size_t(0.14 * 48000));
}

TEST(RecipeRenderer, ScalesToThePeakAndEndsOneShotsInSilence) {
  // Two layers at gain 4 would go far past full scale, so a peak of 0.6 shows that the finished
  // mix is scaled, not the single layers.
  const auto loud = recipe("sound bear length=0.3 peak=0.6\n tone wave=square freq=200 gain=4\n noise gain=4");
  const auto s = synth::RecipeRenderer::render(loud, 0);
  float peak = 0;
  for (float x : s) peak = std::max(peak, std::fabs(x));
  EXPECT_NEAR(peak, 0.6f, 1e-5f);
  EXPECT_LT(std::fabs(s.front()), 0.01f);
  EXPECT_EQ(s.back(), 0.0f);
}

TEST(RecipeRenderer, RepeatsFollowEveryCountEachAndStep) {
  // Three beeps 0.1 s apart, each half as loud as the one before.
  const auto beeps =
      recipe("sound bear length=0.4\n tone freq=1000 every=0.1 count=3 each=0.5 dur=0.05 attack=0.001 release=0.001");
  const auto s = synth::RecipeRenderer::render(beeps, 0);
  // The beeps start at samples 0, 4800 and 9600, and each window begins 500 samples into its beep,
  // past the attack. Equal offsets make the ratios depend on loudness alone. A fourth beep would
  // start at 14400 and sound until 16800, inside the gap window.
  const float a = rms(s, 500, 2000), b = rms(s, 5300, 6800), c = rms(s, 10100, 11600), gap = rms(s, 15000, 19000);
  EXPECT_NEAR(b / a, 0.5f, 0.05f);
  EXPECT_NEAR(c / b, 0.5f, 0.05f);
  EXPECT_LT(gap, 0.01f * a) << "no fourth beep";
}

TEST(RecipeRenderer, ASilentRecipeIsAnError) {
  const auto silent = recipe("sound bear length=0.3\n tone freq=100 start=0.29 dur=0.002 gain=0.001");
  // The gain is zeroed after parsing, so the expected error can come from the renderer alone.
  synth::SoundRecipe nothing = silent;
  nothing.layers.front().gain = 0;
  EXPECT_THROW(synth::RecipeRenderer::render(nothing, 0), synth::RecipeError);
}

}  // namespace
