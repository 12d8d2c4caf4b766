/*
 * Feeds recipe text to the parser and checks both sides of its contract. Bad text must raise an
 * error whose whole message, with file name, line and reason, matches the expected one. Good text
 * must fill every field of the recipe and its layers, including the defaults for keys left out.
 * The parser works on strings alone, so no world or audio system is needed.
 */
#include <gtest/gtest.h>

#include "game/audio/synth/RecipeError.h"
#include "game/audio/synth/RecipeParser.h"

using synth::parseRecipes;

namespace {

// Turns the parser's outcome into a string, so the table can compare messages directly. Only
// RecipeError is caught; another exception type would escape and fail the test.
std::string problemOf(const std::string& text) {
  try {
    parseRecipes(text, "x.recipe");
  } catch (const synth::RecipeError& e) {
    return e.what();
  }
  // No expected message reads like this, so a bad recipe that slips through shows up plainly in
  // the failure output.
  return "(accepted)";
}

TEST(RecipeParser, RejectsWhatCannotBeRenderedNamingTheFileAndLine) {
  struct Case {
    const char* text;
    const char* problem;
  };
  // The loop cases at the end rest on one rule: whatever repeats inside a loop must complete whole
  // cycles in its length. A tone at 443.3 Hz over 0.5 s makes 221.65 cycles and is refused. For fm
  // the modulator's rate is the tone's frequency times the ratio, so 440 x 1.51 x 0.5 gives 332.2.
  // A layer repeating every 0.3 s fits 0.5 / 0.3 = 1.667 times.
  const Case cases[] = {
      {"tone freq=440", "x.recipe:1: a tone before any sound"},
      {"sound nope length=1\ntone freq=100", "x.recipe:1: no sound event is named 'nope'"},
      {"sound 2 length=1\ntone freq=100", "x.recipe:1: no sound event is named '2'"},
      {"sound bear\ntone freq=100", "x.recipe:1: bear: no length"},
      {"sound bear length=1\n\nsound zoom length=1\ntone freq=100", "x.recipe:1: bear: no tone or noise"},
      {"sound bear length=1 loop\ntone freq=100", "x.recipe:1: bear: is played once, so its recipe must not say 'loop'"},
      {"# the melt\nsound melt length=1\ntone freq=100", "x.recipe:2: melt: is played as a loop, so its recipe must say 'loop'"},
      {"sound bear length=1\ntone freq=100\nsound bear length=1\ntone freq=100", "x.recipe:3: a second recipe for bear"},
      {"sound bear length=1\n  tone freq=100 atack=0.1", "x.recipe:2: unknown key 'atack' for a tone"},
      {"sound bear length=1 quiet\ntone freq=100", "x.recipe:1: unknown word 'quiet' for a sound"},
      {"sound bear length=1\nchord freq=100", "x.recipe:2: a line starts with 'sound', 'tone' or 'noise', not 'chord'"},
      {"sound bear length=20\ntone freq=100", "x.recipe:1: length: 20 is outside 0.01 to 10"},
      {"sound bear length=1 volume=loud\ntone freq=100", "x.recipe:1: volume: 'loud' is not a number"},
      {"sound bear length=1 length=2\ntone freq=100", "x.recipe:1: 'length' is given twice"},
      {"sound bear length=1 peak=0.95\ntone freq=100", "x.recipe:1: peak: 0.95 is outside 0.05 to 0.89"},
      {"sound bear length=1 pitch=1.1..0.9\ntone freq=100", "x.recipe:1: pitch: the range 1.1..0.9 runs backward"},
      {"sound bear length=1 pitch=1.1\ntone freq=100", "x.recipe:1: pitch: '1.1' needs two values joined by '..'"},
      {"sound bear length=1 group=Music\ntone freq=100", "x.recipe:1: group: no mixer group 'Music' (World, UI)"},
      {"sound bear length=1 takes=2.5\ntone freq=100", "x.recipe:1: takes: 2.5 is not a whole number"},
      {"sound bear length=1 spread=2\ntone freq=100", "x.recipe:1: bear: a spread needs takes"},
      {"sound bear length=1\ntone wave=sine", "x.recipe:2: a tone needs freq"},
      {"sound bear length=1\ntone freq=100>30000", "x.recipe:2: freq: 30000 is outside 20 to 16000"},
      {"sound bear length=1\ntone freq=100 wave=pulse", "x.recipe:2: wave: unknown value 'pulse'"},
      {"sound bear length=1\ntone freq=100 color=pink", "x.recipe:2: color: a tone has no noise color (use wave)"},
      {"sound bear length=1\nnoise freq=100", "x.recipe:2: freq: a noise has no frequency (shape it with filters)"},
      {"sound bear length=1\nnoise fm=2:1", "x.recipe:2: fm: only a tone can be modulated"},
      {"sound bear length=1\nnoise lowpass=800:50", "x.recipe:2: lowpass: 50 is outside 0.1 to 30"},
      {"sound bear length=1\nnoise tremolo=5", "x.recipe:2: tremolo: '5' needs two values joined by ':'"},
      {"sound bear length=1\nnoise count=3", "x.recipe:2: count needs every"},
      {"sound bear length=1\nnoise start=1", "x.recipe:2: the layer starts after the sound ends"},
      {"sound melt length=0.5 loop\ntone freq=443.3",
       "x.recipe:1: melt: the tone at 443.3 Hz does not come round in the loop's 0.5 s (221.65 cycles)"},
      {"sound melt length=0.5 loop\ntone freq=440 vibrato=3:1", "x.recipe:1: melt: the vibrato does not come round in the loop's 0.5 s (1.5 cycles)"},
      {"sound melt length=0.5 loop\ntone freq=440 fm=1.51:1", "x.recipe:1: melt: the fm modulator does not come round in the loop's 0.5 s (332.2 cycles)"},
      {"sound melt length=0.5 loop\nnoise tremolo=3:0.5", "x.recipe:1: melt: the tremolo does not come round in the loop's 0.5 s (1.5 cycles)"},
      {"sound melt length=0.5 loop\nnoise every=0.3 dur=0.1", "x.recipe:1: melt: a layer repeating every 0.3 s does not come round in the loop's 0.5 s (1.667 cycles)"},
      {"sound melt length=0.5 loop\ntone freq=440>880", "x.recipe:1: melt: a loop's held layer cannot sweep (it would restart at every turn)"},
      {"sound melt length=0.5 loop\nnoise lowpass=400>800", "x.recipe:1: melt: a loop's held layer cannot sweep (it would restart at every turn)"},
  };
  for (const Case& c : cases) EXPECT_EQ(problemOf(c.text), c.problem) << c.text;
}

// The values differ from key to key wherever a mix-up is likely, so a parser that stored one in
// the wrong field would fail here.
TEST(RecipeParser, ReadsEveryKeyIntoTheRecipe) {
  const auto recipes = parseRecipes(R"(
# comments and blank lines are skipped
sound girl_clap length=0.14 volume=0.8 takes=4 spread=2 pitch=0.95..1.05 volumes=0.85..1 peak=0.7 seed=12 group=UI
  noise color=brown bandpass=1700>900:1.3 highpass=200 attack=0.001 hold=0.01 decay=0.05 sustain=0.2 release=0.02 dur=0.09
  tone  wave=saw freq=300>600 glide=0.05 vibrato=6:0.5 tremolo=4:0.25 fm=2:1.5 lowpass=2000 start=0.01 every=0.03 count=3 each=0.5 step=-2 gain=0.7 seed=4  # trailing comment
sound melt length=2 loop
  tone freq=170
  tone freq=2000>440 every=0.5 dur=0.2  # a repeat may sweep: each starts afresh
)",
                                    "x.recipe");
  // Stops the test if the count is wrong, since the lines below index into the list.
  ASSERT_EQ(recipes.size(), 2u);
  const auto& clap = recipes[0];
  EXPECT_EQ(clap.event, SoundEvent::girl_clap);
  EXPECT_EQ(clap.line, 3);
  EXPECT_FLOAT_EQ(clap.length, 0.14f);
  EXPECT_FLOAT_EQ(clap.volume, 0.8f);
  EXPECT_EQ(clap.takes, 4);
  EXPECT_FLOAT_EQ(clap.spread, 2);
  // Two values joined by '..' become a low and high pair, in that order; the table above shows
  // that a backward range is refused.
  EXPECT_EQ(clap.pitchRange, (std::pair{0.95f, 1.05f}));
  EXPECT_EQ(clap.volumeRange, (std::pair{0.85f, 1.0f}));
  EXPECT_FLOAT_EQ(clap.peak, 0.7f);
  EXPECT_EQ(clap.seed, 12u);
  EXPECT_EQ(clap.group, "UI");
  EXPECT_FALSE(clap.loop);
  ASSERT_EQ(clap.layers.size(), 2u);

  // Layers keep the order of their lines: the noise comes first, then the tone.
  const auto& noise = clap.layers[0];
  EXPECT_TRUE(noise.isNoise);
  EXPECT_EQ(noise.color, synth::NoiseColor::Brown);
  ASSERT_TRUE(noise.bandpass);
  // In 1700>900:1.3 the part before the colon is the sweep, from and to, and the part after it is
  // q.
  EXPECT_FLOAT_EQ(noise.bandpass->cutoff.from, 1700);
  EXPECT_FLOAT_EQ(noise.bandpass->cutoff.to, 900);
  EXPECT_FLOAT_EQ(noise.bandpass->q, 1.3f);
  ASSERT_TRUE(noise.highpass);
  // The recipe gives this filter no q, so the default applies.
  EXPECT_FLOAT_EQ(noise.highpass->q, 0.707f);
  // A filter that is not mentioned stays empty rather than getting a neutral setting.
  EXPECT_FALSE(noise.lowpass);
  EXPECT_FLOAT_EQ(noise.envelope.attack, 0.001f);
  EXPECT_FLOAT_EQ(noise.envelope.hold, 0.01f);
  EXPECT_FLOAT_EQ(noise.envelope.decay, 0.05f);
  EXPECT_FLOAT_EQ(noise.envelope.sustain, 0.2f);
  EXPECT_FLOAT_EQ(noise.envelope.release, 0.02f);
  EXPECT_FLOAT_EQ(noise.duration, 0.09f);

  const auto& tone = clap.layers[1];
  EXPECT_FALSE(tone.isNoise);
  EXPECT_EQ(tone.wave, synth::Waveform::Saw);
  EXPECT_FLOAT_EQ(tone.frequency.from, 300);
  EXPECT_FLOAT_EQ(tone.frequency.to, 600);
  EXPECT_FLOAT_EQ(tone.glide, 0.05f);
  // Vibrato, tremolo and fm each pack two values around a colon: rate and depth for the first two,
  // ratio and index for fm.
  EXPECT_FLOAT_EQ(tone.vibratoRate, 6);
  EXPECT_FLOAT_EQ(tone.vibratoDepth, 0.5f);
  EXPECT_FLOAT_EQ(tone.tremoloRate, 4);
  EXPECT_FLOAT_EQ(tone.tremoloDepth, 0.25f);
  EXPECT_FLOAT_EQ(tone.fmRatio, 2);
  EXPECT_FLOAT_EQ(tone.fmIndex, 1.5f);
  EXPECT_FLOAT_EQ(tone.start, 0.01f);
  EXPECT_FLOAT_EQ(tone.every, 0.03f);
  EXPECT_EQ(tone.count, 3);
  EXPECT_FLOAT_EQ(tone.each, 0.5f);
  EXPECT_FLOAT_EQ(tone.step, -2);
  EXPECT_FLOAT_EQ(tone.gain, 0.7f);
  // Separate from the seed of the sound, which is 12.
  EXPECT_EQ(tone.seed, 4u);

  // This loop is accepted because everything comes round in its 2 s: 170 Hz makes 340 whole
  // cycles, and the second tone repeats exactly 4 times.
  EXPECT_TRUE(recipes[1].loop);
  // The recipe names no group, so it gets the default.
  EXPECT_EQ(recipes[1].group, "World");
  EXPECT_FLOAT_EQ(recipes[1].layers[0].frequency.to, 170) << "a single value is a sweep that stays put";
}

}  // namespace
