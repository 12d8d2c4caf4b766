/*
 * Turns recipe text into SoundRecipe and SynthLayer values, stopping at the first problem with a
 * RecipeError. parseRecipes walks the text line by line: a `sound` line opens a recipe, and the
 * `tone` and `noise` lines after it add layers to that latest one. Options go through
 * applyOptions, which looks each key up in a handler table; the handlers read values through a
 * LineReader, which checks them and knows the position for messages. Rules that span several lines
 * wait for checkRecipe, run once a recipe can gain no more layers. parseLayer takes the same path
 * for a single layer line.
 */
#include "game/audio/synth/RecipeParser.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

#include "game/audio/SoundEventUse.h"
#include "game/audio/SoundGroups.h"
#include "game/audio/synth/RecipeError.h"

namespace synth {
namespace {

// "0.25", "20", "221.65": at most three decimals, no trailing zeros.
std::string shortNumber(float v) {
  // Rounding comes first because to_string shows the float's error: 221.65f would print as
  // 221.649994, but rounded to thousandths it prints as 221.650000.
  std::string s = std::to_string(std::round(static_cast<double>(v) * 1000) / 1000);
  // to_string gives six decimals, so the point shields the zeros of a whole number: "20.000000"
  // becomes "20." and then "20".
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

// Reads the values of one line and throws with that line's position when one is wrong. It keeps a
// reference to the file name, so the string passed in must outlive the reader.
class LineReader {
 public:
  LineReader(const std::string& file, int line) : file_(file), line_(line) {}
  // Being noreturn, this lets callers go on as if the tested condition held, with no return after
  // it.
  [[noreturn]] void fail(const std::string& problem) const {
    throw RecipeError(file_ + ":" + std::to_string(line_) + ": " + problem);
  }

  float number(std::string_view key, std::string_view text, float low, float high) const {
    // strtod needs a terminated string, which a view into the middle of a line is not.
    const std::string copy(text);
    char* end = nullptr;
    const double read = std::strtod(copy.c_str(), &end);
    // An `end` short of the last character means trailing junk, as in "3x". Empty text needs its
    // own test, since there `end` equals both start and finish. strtod also accepts "inf" and
    // "nan", and a nan would pass both range comparisons below.
    if (copy.empty() || end != copy.c_str() + copy.size() || !std::isfinite(read))
      fail(std::string(key) + ": '" + copy + "' is not a number");
    // The range test works on the float so that a limit can be written out in full: 0.89 as a
    // double is slightly above 0.89f and would be refused as a peak.
    const auto value = static_cast<float>(read);
    if (value < low || value > high)
      fail(std::string(key) + ": " + copy + " is outside " + shortNumber(low) + " to " + shortNumber(high));
    return value;
  }
  int integer(std::string_view key, std::string_view text, int low, int high) const {
    const float value = number(key, text, static_cast<float>(low), static_cast<float>(high));
    // Judged by value, not spelling: "8" and "8.0" both pass, "2.5" does not.
    if (value != std::floor(value)) fail(std::string(key) + ": " + std::string(text) + " is not a whole number");
    return static_cast<int>(value);
  }
  // "A" or "A>B".
  Sweep sweep(std::string_view key, std::string_view text, float low, float high) const {
    const auto arrow = text.find('>');
    const float from = number(key, text.substr(0, arrow), low, high);
    // Without an arrow the same float fills both ends, so moves() is false: "440" gives {440,
    // 440}, "800>200" gives {800, 200}. Both ends must lie within the limits.
    return {from, arrow == std::string_view::npos ? from : number(key, text.substr(arrow + 1), low, high)};
  }
  // "A<sep>B" as two numbers.
  std::pair<std::string_view, std::string_view> split(std::string_view key, std::string_view text,
                                                      std::string_view separator) const {
    // Splits at the first separator; a further one stays in the second part, where number()
    // refuses it, as with "1..2..3". The parts are views into `text`, not copies.
    const auto at = text.find(separator);
    if (at == std::string_view::npos)
      fail(std::string(key) + ": '" + std::string(text) + "' needs two values joined by '" + std::string(separator) + "'");
    return {text.substr(0, at), text.substr(at + separator.size())};
  }
  std::pair<float, float> range(std::string_view key, std::string_view text, float low, float high) const {
    const auto [a, b] = split(key, text, "..");
    const float from = number(key, a, low, high), to = number(key, b, low, high);
    // Equal ends are allowed and give a fixed value.
    if (from > to) fail(std::string(key) + ": the range " + std::string(text) + " runs backward");
    return {from, to};
  }
  // "CUTOFF[>CUTOFF][:Q]".
  FilterStage filter(FilterKind kind, std::string_view key, std::string_view text) const {
    const auto colon = text.find(':');
    // Without a colon, substr takes the whole text and q keeps the default from FilterStage.
    // "800>200:1.2" sweeps the cutoff from 800 to 200 Hz with a q of 1.2.
    FilterStage stage{kind, sweep(key, text.substr(0, colon), 20, 20000)};
    if (colon != std::string_view::npos) stage.q = number(key, text.substr(colon + 1), 0.1f, 30);
    return stage;
  }

 private:
  const std::string& file_;
  int line_;
};

// Stores one value in the target, or fails through the reader. The key is passed along so that
// messages can name it.
template <class Target>
using Handler = std::function<void(Target&, const LineReader&, std::string_view key, std::string_view value)>;

const std::map<std::string_view, Handler<SoundRecipe>>& soundKeys() {
  // Built on the first call and then shared. The keys are views of string literals, so they stay
  // valid as long as the table does.
  static const std::map<std::string_view, Handler<SoundRecipe>> keys = {
      {"length", [](SoundRecipe& r, const LineReader& in, auto k, auto v) { r.length = in.number(k, v, 0.01f, 10); }},
      {"volume", [](SoundRecipe& r, const LineReader& in, auto k, auto v) { r.volume = in.number(k, v, 0, 1); }},
      {"peak", [](SoundRecipe& r, const LineReader& in, auto k, auto v) { r.peak = in.number(k, v, 0.05f, 0.89f); }},
      {"seed",
       [](SoundRecipe& r, const LineReader& in, auto k, auto v) {
         // Starts at 1 because a recipe seed of 0 means "not set": the renderer then derives one
         // from the event.
         r.seed = static_cast<std::uint32_t>(in.integer(k, v, 1, 1 << 30));
       }},
      {"takes", [](SoundRecipe& r, const LineReader& in, auto k, auto v) { r.takes = in.integer(k, v, 1, 8); }},
      {"spread", [](SoundRecipe& r, const LineReader& in, auto k, auto v) { r.spread = in.number(k, v, 0, 12); }},
      {"pitch", [](SoundRecipe& r, const LineReader& in, auto k, auto v) { r.pitchRange = in.range(k, v, 0.25f, 4); }},
      {"volumes",
       [](SoundRecipe& r, const LineReader& in, auto k, auto v) { r.volumeRange = in.range(k, v, 0, 2); }},
      {"group",
       [](SoundRecipe& r, const LineReader& in, auto k, auto v) {
         // SoundGroups::kAll decides what is accepted; the names in the message below are written
         // by hand and must be kept in step with it.
         for (std::string_view g : SoundGroups::kAll)
           if (g == v) {
             r.group = std::string(v);
             return;
           }
         in.fail(std::string(k) + ": no mixer group '" + std::string(v) + "' (World, UI)");
       }},
  };
  return keys;
}

// Matches the word exactly, case included, and writes `out` on a match alone; otherwise it fails.
template <class T>
void wordValue(const LineReader& in, std::string_view key, std::string_view value,
               std::initializer_list<std::pair<std::string_view, T>> words, T& out) {
  for (const auto& [word, v] : words)
    if (word == value) {
      out = v;
      return;
    }
  in.fail(std::string(key) + ": unknown value '" + std::string(value) + "'");
}

const std::map<std::string_view, Handler<SynthLayer>>& layerKeys() {
  using L = SynthLayer;
  using R = const LineReader&;
  static const std::map<std::string_view, Handler<SynthLayer>> keys = {
      {"wave",
       [](L& l, R in, auto k, auto v) {
         // Relies on readLayer having set isNoise before any option is applied. The color, freq
         // and fm handlers depend on the same order.
         if (l.isNoise) in.fail("wave: a noise has no waveform (use color)");
         wordValue<Waveform>(in, k, v,
                             {{"sine", Waveform::Sine},
                              {"triangle", Waveform::Triangle},
                              {"square", Waveform::Square},
                              {"saw", Waveform::Saw}},
                             l.wave);
       }},
      {"color",
       [](L& l, R in, auto k, auto v) {
         if (!l.isNoise) in.fail("color: a tone has no noise color (use wave)");
         wordValue<NoiseColor>(in, k, v,
                               {{"white", NoiseColor::White}, {"pink", NoiseColor::Pink}, {"brown", NoiseColor::Brown}},
                               l.color);
       }},
      {"freq",
       [](L& l, R in, auto k, auto v) {
         if (l.isNoise) in.fail("freq: a noise has no frequency (shape it with filters)");
         l.frequency = in.sweep(k, v, 20, 16000);
       }},
      {"glide", [](L& l, R in, auto k, auto v) { l.glide = in.number(k, v, 0, 10); }},
      {"start", [](L& l, R in, auto k, auto v) { l.start = in.number(k, v, 0, 10); }},
      {"dur", [](L& l, R in, auto k, auto v) { l.duration = in.number(k, v, 0.002f, 10); }},
      {"gain", [](L& l, R in, auto k, auto v) { l.gain = in.number(k, v, 0.001f, 4); }},
      {"attack", [](L& l, R in, auto k, auto v) { l.envelope.attack = in.number(k, v, 0, 10); }},
      {"hold", [](L& l, R in, auto k, auto v) { l.envelope.hold = in.number(k, v, 0, 10); }},
      {"decay", [](L& l, R in, auto k, auto v) { l.envelope.decay = in.number(k, v, 0.001f, 10); }},
      {"sustain", [](L& l, R in, auto k, auto v) { l.envelope.sustain = in.number(k, v, 0, 1); }},
      {"release", [](L& l, R in, auto k, auto v) { l.envelope.release = in.number(k, v, 0, 10); }},
      {"vibrato",
       [](L& l, R in, auto k, auto v) {
         // "5:0.3" is a vibrato of 5 Hz, 0.3 semitones deep. Both parts are required, so a rate
         // cannot be given without a depth.
         const auto [rate, depth] = in.split(k, v, ":");
         l.vibratoRate = in.number(k, rate, 0.01f, 40);
         l.vibratoDepth = in.number(k, depth, 0, 12);
       }},
      {"tremolo",
       [](L& l, R in, auto k, auto v) {
         const auto [rate, depth] = in.split(k, v, ":");
         l.tremoloRate = in.number(k, rate, 0.01f, 60);
         l.tremoloDepth = in.number(k, depth, 0, 1);
       }},
      {"fm",
       [](L& l, R in, auto k, auto v) {
         if (l.isNoise) in.fail("fm: only a tone can be modulated");
         const auto [ratio, index] = in.split(k, v, ":");
         // The ratio is relative to the tone: "2:3" on a 220 Hz tone puts the modulator at 440 Hz
         // with an index of 3.
         l.fmRatio = in.number(k, ratio, 0.01f, 16);
         l.fmIndex = in.number(k, index, 0, 20);
       }},
      {"lowpass", [](L& l, R in, auto k, auto v) { l.lowpass = in.filter(FilterKind::Lowpass, k, v); }},
      {"highpass", [](L& l, R in, auto k, auto v) { l.highpass = in.filter(FilterKind::Highpass, k, v); }},
      {"bandpass", [](L& l, R in, auto k, auto v) { l.bandpass = in.filter(FilterKind::Bandpass, k, v); }},
      {"every", [](L& l, R in, auto k, auto v) { l.every = in.number(k, v, 0.005f, 10); }},
      {"count", [](L& l, R in, auto k, auto v) { l.count = in.integer(k, v, 1, 400); }},
      {"each", [](L& l, R in, auto k, auto v) { l.each = in.number(k, v, 0.05f, 2); }},
      {"step", [](L& l, R in, auto k, auto v) { l.step = in.number(k, v, -24, 24); }},
      {"seed",
       [](L& l, R in, auto k, auto v) { l.seed = static_cast<std::uint32_t>(in.integer(k, v, 0, 1 << 30)); }},
  };
  return keys;
}

// Splits at blanks into views of `line`, so the text must outlive the result. A carriage return
// counts as a blank, which lets files with Windows line ends read the same.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    // Trailing blanks leave j equal to i, and no empty word is added.
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

// Applies "key=value" words (and bare flags, which `flag` accepts) through a handler table.
template <class Target>
void applyOptions(Target& target, const LineReader& in, const std::vector<std::string_view>& ws, std::size_t from,
                  const std::map<std::string_view, Handler<Target>>& keys, const char* what,
                  const std::function<bool(std::string_view)>& flag) {
  std::set<std::string_view> seen;
  for (std::size_t i = from; i < ws.size(); ++i) {
    // A word without '=' gives npos, and the key is then the whole word. With "freq=" the value is
    // empty, which number() refuses.
    const auto eq = ws[i].find('=');
    const std::string_view key = ws[i].substr(0, eq);
    // Bare flags and keys share this set, so "loop loop" is refused as well. Order does not matter
    // otherwise, since nothing can be overwritten.
    if (!seen.insert(key).second) in.fail("'" + std::string(key) + "' is given twice");
    if (eq == std::string_view::npos) {
      if (!flag(key)) in.fail("unknown word '" + std::string(key) + "' for " + what);
      continue;
    }
    auto handler = keys.find(key);
    if (handler == keys.end()) in.fail("unknown key '" + std::string(key) + "' for " + what);
    handler->second(target, in, key, ws[i].substr(eq + 1));
  }
}

// Allows a hundredth of a cycle for rounding. Zero cycles count as whole, so a rate that was never
// set passes.
bool whole(float cycles) { return std::fabs(cycles - std::round(cycles)) <= 0.01f; }

// A loop is rendered once and repeated, so whatever runs through it must come round to
// where it began: repeats divide the period, and a held tone, its vibrato and modulator, and
// any tremolo fit whole cycles in it. (The seam fade covers noise, not a tone out of phase.)
void checkLoopCycles(const SoundRecipe& r, const LineReader& in) {
  const std::string name(soundEventName(r.event));
  // `perSecond` serves the message alone; the verdict is already in `ok`.
  auto require = [&](bool ok, const std::string& what, float perSecond) {
    if (!ok)
      in.fail(name + ": " + what + " does not come round in the loop's " + shortNumber(r.length) + " s (" +
              shortNumber(perSecond * r.length) + " cycles)");
  };
  for (const SynthLayer& l : r.layers) {
    if (l.every > 0) {
      // In a 2 s loop an interval of 0.5 s fits 4 times and passes, while 0.3 s gives 6.667 and
      // fails. The pitch, sweeps and tremolo of a repeating layer are not tested.
      require(whole(r.length / l.every), "a layer repeating every " + shortNumber(l.every) + " s",
              1 / l.every);
      continue;
    }
    const bool sweeps = l.frequency.moves() || (l.lowpass && l.lowpass->cutoff.moves()) ||
                        (l.highpass && l.highpass->cutoff.moves()) || (l.bandpass && l.bandpass->cutoff.moves());
    if (sweeps) in.fail(name + ": a loop's held layer cannot sweep (it would restart at every turn)");
    // Comes before the noise exit because a noise may have a tremolo too.
    require(whole(l.tremoloRate * r.length), "the tremolo", l.tremoloRate);
    if (l.isNoise) continue;
    // Testing `from` is enough, as a moving frequency was refused above. A 110.5 Hz tone fits a 2
    // s loop with 221 cycles but not a 1 s loop.
    require(whole(l.frequency.from * r.length), "the tone at " + shortNumber(l.frequency.from) + " Hz",
            l.frequency.from);
    require(whole(l.vibratoRate * r.length), "the vibrato", l.vibratoRate);
    require(whole(l.fmRatio * l.frequency.from * r.length), "the fm modulator", l.fmRatio * l.frequency.from);
  }
}

void checkRecipe(const SoundRecipe& r) {
  // Built from the recipe's own position, so these messages point at its `sound` line and not at
  // the line being read when the check runs.
  const LineReader in(r.file, r.line);
  const std::string name(soundEventName(r.event));
  // The length key takes nothing below 0.01, so zero means it was left out. Stopping here also
  // keeps checkLoopCycles from working with a zero period.
  if (r.length <= 0) in.fail(name + ": no length");
  if (r.layers.empty()) in.fail(name + ": no tone or noise");
  const bool loops = soundEventUse(r.event) == SoundEventUse::Loop;
  if (r.loop != loops)
    in.fail(name + (loops ? ": is played as a loop, so its recipe must say 'loop'"
                          : ": is played once, so its recipe must not say 'loop'"));
  // The renderer leaves the pitch unchanged when there are fewer than two takes, so a spread would
  // have no effect.
  if (r.takes == 1 && r.spread > 0) in.fail(name + ": a spread needs takes");
  if (r.loop) checkLoopCycles(r, in);
}

// A `tone` or `noise` line (its words, the first naming the kind) as a layer.
SynthLayer readLayer(const std::vector<std::string_view>& ws, const LineReader& in) {
  // Expects `ws` to hold at least the kind word, which both callers check first.
  SynthLayer layer;
  layer.isNoise = ws[0] == "noise";
  applyOptions(layer, in, ws, 1, layerKeys(), layer.isNoise ? "a noise" : "a tone",
               [](std::string_view) { return false; });
  // These tests wait until all options are applied, because keys may come in any order. The freq
  // key starts at 20, so zero means it is absent.
  if (!layer.isNoise && layer.frequency.from <= 0) in.fail("a tone needs freq");
  if (layer.count > 0 && layer.every <= 0) in.fail("count needs every");
  if (layer.fmIndex > 0 && layer.fmRatio <= 0) in.fail("fm needs a ratio");
  return layer;
}

}  // namespace

SynthLayer parseLayer(std::string_view text, const std::string& file, int line) {
  const LineReader in(file, line);
  const auto ws = words(text.substr(0, text.find('#')));
  if (ws.empty() || (ws[0] != "tone" && ws[0] != "noise")) in.fail("a layer starts with 'tone' or 'noise'");
  return readLayer(ws, in);
}

std::vector<SoundRecipe> parseRecipes(std::string_view text, const std::string& file) {
  std::vector<SoundRecipe> recipes;
  std::set<SoundEvent> seen;
  int lineNumber = 0;
  std::size_t pos = 0;
  // A final newline leads to one more pass at pos == size, which sees an empty line and skips it.
  // Empty text returns no recipes.
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // Advanced before any `continue`, or a blank line would be read forever. Blank and comment
    // lines count too, so numbers in messages match the file.
    pos = end + 1;
    ++lineNumber;
    line = line.substr(0, line.find('#'));
    const auto ws = words(line);
    if (ws.empty()) continue;
    const LineReader in(file, lineNumber);

    if (ws[0] == "sound") {
      // The previous recipe is complete only now, and it must be checked before emplace_back makes
      // another one the last.
      if (!recipes.empty()) checkRecipe(recipes.back());
      if (ws.size() < 2) in.fail("'sound' needs an event name");
      const auto event = soundEventFromName(ws[1]);
      // Comparing with the event's own name accepts that exact spelling and no other that the
      // lookup might allow.
      if (!event || ws[1] != soundEventName(*event)) in.fail("no sound event is named '" + std::string(ws[1]) + "'");
      // Covers this text alone; SoundBank::render finds duplicates across files.
      if (!seen.insert(*event).second) in.fail("a second recipe for " + std::string(ws[1]));
      SoundRecipe& r = recipes.emplace_back();
      r.event = *event;
      r.file = file;
      r.line = lineNumber;
      applyOptions(r, in, ws, 2, soundKeys(), "a sound", [&](std::string_view flag) {
        if (flag != "loop") return false;
        r.loop = true;
        return true;
      });
      continue;
    }
    if (ws[0] != "tone" && ws[0] != "noise") in.fail("a line starts with 'sound', 'tone' or 'noise', not '" + std::string(ws[0]) + "'");
    if (recipes.empty()) in.fail("a " + std::string(ws[0]) + " before any sound");
    SoundRecipe& r = recipes.back();
    const SynthLayer& layer = r.layers.emplace_back(readLayer(ws, in));
    // The whole `sound` line was read earlier, so its length is known here if it was given; a
    // missing one is left to checkRecipe. In a 1 s sound, start=1 fails and start=0.99 passes.
    if (r.length > 0 && layer.start >= r.length) in.fail("the layer starts after the sound ends");
  }
  // No further `sound` line follows the last recipe to trigger its check.
  if (!recipes.empty()) checkRecipe(recipes.back());
  return recipes;
}

}  // namespace synth
