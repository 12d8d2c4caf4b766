/*
 * Parses the headless command line from a single table, whose rows pair an option's name and help
 * with a function that writes its value into HeadlessOptions. parse() passes arguments without a
 * leading "--" to the game, looks the others up and takes the next argument where a row wants a
 * value. Options are applied as they are met, so a repeated one replaces its earlier value, except
 * that screenshots and game arguments add up. The run's length is checked after the loop, because
 * --dt may come after --seconds.
 */
#include "engine/host/headless/HeadlessOptions.h"

#include <sstream>
#include <string_view>

#include "engine/host/headless/HeadlessScreenshots.h"
#include "engine/host/headless/TextNumbers.h"

namespace engine {
namespace {

// One row per option. A row that takes a value reads it into the options and returns false
// when the value is malformed; new options are new rows.
struct OptionRow {
  std::string_view name;
  std::string_view valueName;  // empty: the option takes no value
  std::string_view expected;   // what a good value looks like, for the error message
  // A plain function pointer, which is why the lambdas in the table capture nothing and get the
  // options as a parameter.
  bool (*apply)(HeadlessOptions& options, std::string_view value);
  std::string_view help;  // one line for --help
};

// Gives nothing both for text that is no integer and for a number out of range, so --frames can
// store the result as it is.
std::optional<std::int64_t> frameCount(std::string_view text) {
  auto n = parseInteger(text);
  return n && *n >= 0 && *n <= kMaxRunFrames ? n : std::nullopt;
}

// zeroAllowed lets --seconds accept 0 while --dt refuses it.
std::optional<double> seconds(std::string_view text, bool zeroAllowed) {
  auto s = parseFiniteNumber(text);
  return s && (*s > 0 || (zeroAllowed && *s == 0)) ? s : std::nullopt;
}

// "WxH", each side 16 to 8192 pixels.
bool screenSize(HeadlessOptions& o, std::string_view value) {
  const std::size_t x = value.find('x');
  if (x == std::string_view::npos) return false;
  auto w = parseInteger(value.substr(0, x)), h = parseInteger(value.substr(x + 1));
  // Both sides are checked before either is stored, so a refused size changes nothing, and the
  // range makes the casts to int lossless.
  if (!w || !h || *w < 16 || *h < 16 || *w > 8192 || *h > 8192) return false;
  o.screenWidth = int(*w);
  o.screenHeight = int(*h);
  return true;
}

// An empty value is refused because an empty string in these fields already means that the option
// was not given.
bool text(std::string& out, std::string_view value) {
  out = value;
  return !value.empty();
}

constexpr OptionRow kOptions[] = {
    // main() passes its own switch along with the rest.
    {"--headless", "", "", [](HeadlessOptions&, std::string_view) { return true; }, "run without a window or sound device"},
    {"--data-dir", "DIR", "a folder", [](HeadlessOptions& o, std::string_view v) { return text(o.dataDir, v); },
     "folder of the saves (default: the player's data folder)"},
    {"--seed", "N", "a whole number from 0 to 18446744073709551615",
     [](HeadlessOptions& o, std::string_view v) {
       auto n = parseUnsigned(v);
       if (n) o.seed = *n;
       // Set even when the number is bad; that never shows, since parse() then returns no options
       // at all.
       o.seedGiven = true;
       return n.has_value();
     },
     "seed of the game's random source (default 1; a window draws a fresh one)"},
    {"--dt", "SECONDS", "a number of seconds from 0.000001 to 3600",
     [](HeadlessOptions& o, std::string_view v) {
       auto s = seconds(v, false);
       const bool inRange = s && *s >= kMinFrameTime && *s <= kMaxFrameTime;
       if (inRange) o.dt = *s;
       o.dtGiven = true;
       return inRange;
     },
     "the fixed frame time (default 1/60)"},
    {"--frames", "N", "a whole number from 0 to 1000000000000",
     [](HeadlessOptions& o, std::string_view v) {
       o.frames = frameCount(v);
       o.lengthGiven = true;
       return o.frames.has_value();
     },
     "run N frames"},
    {"--seconds", "S", "a number of seconds >= 0",
     [](HeadlessOptions& o, std::string_view v) {
       auto s = seconds(v, true);
       if (s) o.seconds = *s;
       // Dropping the frame count is what makes the later option win: "--frames 100 --seconds 5"
       // runs 5 seconds, while the reverse order sets frames again and runFrames() prefers it.
       o.frames.reset();
       o.lengthGiven = true;
       return s.has_value();
     },
     "run S seconds of frames (default 10); the later of --frames and --seconds wins"},
    {"--trace", "FILE", "a file name, or - for standard output",
     [](HeadlessOptions& o, std::string_view v) { return text(o.tracePath, v); }, "write the trace (JSON lines) to FILE"},
    {"--input", "FILE", "a file name", [](HeadlessOptions& o, std::string_view v) { return text(o.inputPath, v); },
     "play an input script (see below)"},
    {"--audio-out", "FILE.wav", "a file name",
     [](HeadlessOptions& o, std::string_view v) { return text(o.audioOutPath, v); },
     "write the mix the game plays to a WAV file (headless)"},
    {"--screenshot", "T:FILE.png", "seconds >= 0, a colon and a file name", HeadlessScreenshots::addOption,
     "write the frame at T seconds as PNG (repeatable)"},
    // The automatic player is game code: the switch reaches it as the game's own "-autoplay".
    {"--screen", "WxH", "a size such as 1280x720 (16 to 8192 pixels a side)", screenSize,
     "the pretend screen's size in pixels (default 1280x720)"},
    {"--dpi", "D", "a density from 0 to 2000 (0: none reported)",
     [](HeadlessOptions& o, std::string_view v) {
       auto d = parseFiniteNumber(v);
       if (!d || *d < 0 || *d > 2000) return false;
       o.dpi = float(*d);
       return true;
     },
     "the pretend screen's density in dots per inch (default: none reported)"},
    {"--autoplay", "", "", [](HeadlessOptions& o, std::string_view) {
       // Lands at its place among the game's arguments: "-a --autoplay -b" becomes -a, -autoplay,
       // -b.
       o.gameArgs.push_back("-autoplay");
       return true;
     },
     "the built-in player plays"},
};

// The whole argument must equal a name, so "--seed=5" is not found and is reported as unknown.
const OptionRow* findOption(std::string_view name) {
  for (const OptionRow& row : kOptions)
    if (row.name == name) return &row;
  return nullptr;
}

}  // namespace

std::string HeadlessOptions::optionSummary() {
  std::string out;
  for (const OptionRow& row : kOptions) {
    std::string left = "  " + std::string(row.name);
    if (!row.valueName.empty()) left += " " + std::string(row.valueName);
    // Pads the left column to 28 characters to line up the help: "  --seed N" has 10 and gets 18
    // spaces. An entry of 28 or more is set off by two spaces instead.
    if (left.size() < 28) left.resize(28, ' ');
    else left += "  ";
    out += left + std::string(row.help) + "\n";
  }
  return out;
}

// parse() has refused a length past kMaxRunFrames, so the fallback never shows.
std::int64_t HeadlessOptions::runFrames() const {
  return frames ? *frames : framesCovering(seconds, dt).value_or(kMaxRunFrames);
}

std::optional<HeadlessOptions> HeadlessOptions::parse(const std::vector<std::string>& args, std::string& error) {
  HeadlessOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // With position 0, rfind() tests just the start of the string. A single dash does not match,
    // so "-platform" goes to the game.
    if (arg.rfind("--", 0) != 0) {
      options.gameArgs.push_back(arg);
      continue;
    }
    const OptionRow* row = findOption(arg);
    if (!row) {
      error = "unknown option " + arg;
      return std::nullopt;
    }
    if (row->valueName.empty()) {
      // The result can be ignored: the rows without a value return true.
      row->apply(options, {});
      continue;
    }
    if (i + 1 >= args.size()) {
      error = arg + " needs a value (" + std::string(row->valueName) + ")";
      return std::nullopt;
    }
    // Taken whatever it looks like, so "--trace --seed" writes the trace to a file named --seed.
    // Advancing i keeps the value from being read again as an argument.
    const std::string& value = args[++i];
    if (!row->apply(options, value)) {
      error = arg + ": bad value \"" + value + "\" (expected " + std::string(row->expected) + ")";
      return std::nullopt;
    }
  }
  // The length in seconds becomes frames only once the frame time is known.
  if (!options.frames && !framesCovering(options.seconds, options.dt)) {
    std::ostringstream text;
    text << "--seconds: " << options.seconds << " s at --dt " << options.dt << " s is more than " << kMaxRunFrames
         << " frames";
    error = text.str();
    return std::nullopt;
  }
  return options;
}

}  // namespace engine
