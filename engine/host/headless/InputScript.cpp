/*
 * Reads an input script into a list of steps and refuses the whole script at its first bad line.
 * load() fetches the text; parse() cuts comments and blanks from each line, splits it into tokens
 * and gives those after the name to the matching row of kCommands. That row's parser fills the
 * step or returns a complaint, to which parse() adds the file, line and usage. checkRunLengths()
 * is a separate pass because it needs the frame time, which the script does not hold.
 */
#include "engine/host/headless/InputScript.h"

#include <sstream>

#include "engine/core/FiniteFloat.h"
#include "engine/host/headless/TextNumbers.h"
#include "engine/store/AtomicFile.h"

namespace engine {
namespace {

using Tokens = std::vector<std::string_view>;
using Kind = ScriptStep::Kind;

// A run of blanks is one separator, so "key  Space  down" gives three tokens. The tokens are views
// into the line and must not outlive its text.
Tokens split(std::string_view line) {
  Tokens tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    // Blanks at the end of the line leave an empty range here, which must not become a token.
    if (i > start) tokens.push_back(line.substr(start, i - start));
  }
  return tokens;
}

// A command's arguments (the tokens after its name) fill the step; a parser returns an
// empty text on success, otherwise what is wrong with the arguments.
struct CommandRow {
  std::string_view name;
  std::string_view usage;
  std::string (*parse)(const Tokens& args, ScriptStep& step);
};

std::string expectCount(const Tokens& args, std::size_t n) {
  return args.size() == n ? std::string() : "wrong number of arguments";
}

// Sets out to true for the first word and false for the second, so the order in which a caller
// passes them decides what step.on means.
std::string choice(const Tokens& args, std::string_view yes, std::string_view no, bool& out) {
  if (args.size() != 1 || (args[0] != yes && args[0] != no)) return "expected " + std::string(yes) + " or " + std::string(no);
  out = args[0] == yes;
  return {};
}

std::string nonNegativeSeconds(std::string_view text, double& out) {
  auto s = parseFiniteNumber(text);
  if (!s || *s < 0) return "\"" + std::string(text) + "\" is not a number of seconds >= 0";
  out = *s;
  return {};
}

// Shared by down and up, which differ only in step.on.
std::string button(const Tokens& args, ScriptStep& step, bool down) {
  step.kind = Kind::Button;
  step.on = down;
  return expectCount(args, 0);
}

// until count >= N | state NODE STATE [>= T] | screen NAME, each optionally "within S".
std::string until(const Tokens& all, ScriptStep& step) {
  // A copy, because "within S" is cut off its end: "count >= 5 within 2" sets step.within to 2 and
  // leaves three tokens, so the forms below need to count only their own arguments.
  Tokens args = all;
  if (args.size() >= 2 && args[args.size() - 2] == "within") {
    auto s = parseFiniteNumber(args.back());
    // Zero is refused here, unlike in wait.
    if (!s || *s <= 0) return "within: \"" + std::string(args.back()) + "\" is not a number of seconds > 0";
    step.within = *s;
    args.resize(args.size() - 2);
  }
  if (args.empty()) return "missing what to wait for (count, state or screen)";
  if (args[0] == "count") {
    step.kind = Kind::UntilCount;
    if (args.size() != 3 || args[1] != ">=") return "expected: until count >= N";
    auto n = parseInteger(args[2]);
    if (!n) return "\"" + std::string(args[2]) + "\" is not a whole number";
    step.number = *n;
    return {};
  }
  if (args[0] == "state") {
    step.kind = Kind::UntilState;
    // Three tokens are the plain form and five the one with a minimum; four would be a minimum
    // without its ">=".
    if ((args.size() != 3 && args.size() != 5) || (args.size() == 5 && args[3] != ">="))
      return "expected: until state NODE STATE [>= T]";
    step.node = args[1];
    step.state = args[2];
    if (args.size() == 5) {
      // Stays unset in the short form, which therefore asks for the state without a minimum time.
      step.minNormalizedTime = parseFiniteNumber(args[4]);
      if (!step.minNormalizedTime) return "\"" + std::string(args[4]) + "\" is not a number";
    }
    return {};
  }
  if (args[0] == "screen") {
    step.kind = Kind::UntilScreen;
    if (args.size() != 2) return "expected: until screen NAME";
    step.screen = args[1];
    return {};
  }
  return "cannot wait for \"" + std::string(args[0]) + "\" (count, state or screen)";
}

// A new command is a new row: parse() finds it by name, and stepSummary() lists its usage in the
// help.
constexpr CommandRow kCommands[] = {
    {"down", "down", [](const Tokens& a, ScriptStep& s) { return button(a, s, true); }},
    {"up", "up", [](const Tokens& a, ScriptStep& s) { return button(a, s, false); }},
    {"pointer", "pointer X Y",
     [](const Tokens& a, ScriptStep& s) {
       s.kind = Kind::Pointer;
       if (a.size() != 2) return expectCount(a, 2);
       std::optional<float> x, y;
       // x and y stay empty when their text is not a number, so a single check below covers both.
       if (auto n = parseFiniteNumber(a[0])) x = finiteFloat(*n);
       if (auto n = parseFiniteNumber(a[1])) y = finiteFloat(*n);
       if (!x || !y) return std::string("X and Y must be numbers (screen pixels)");
       s.pointer = {*x, *y};
       // Spelled out because the lambda's return type is deduced: an empty {} or a bare literal
       // beside expectCount()'s std::string would not compile.
       return std::string();
     }},
    {"key", "key NAME down|up",
     [](const Tokens& a, ScriptStep& s) {
       s.kind = Kind::Key;
       if (a.size() != 2) return expectCount(a, 2);
       auto code = keyCodeFromName(a[0]);
       if (!code) return "unknown key \"" + std::string(a[0]) + "\"";
       s.key = *code;
       s.keyName = a[0];
       return choice({a[1]}, "down", "up", s.on);
     }},
    {"wait", "wait SECONDS",
     [](const Tokens& a, ScriptStep& s) {
       s.kind = Kind::Wait;
       return a.size() != 1 ? expectCount(a, 1) : nonNegativeSeconds(a[0], s.seconds);
     }},
    {"frames", "frames N",
     [](const Tokens& a, ScriptStep& s) {
       s.kind = Kind::Frames;
       if (a.size() != 1) return expectCount(a, 1);
       auto n = parseInteger(a[0]);
       // Bounded here, since checkRunLengths() looks at steps measured in seconds and not at this
       // one.
       if (!n || *n < 0 || *n > kMaxRunFrames)
         return "\"" + std::string(a[0]) + "\" is not a whole number from 0 to " + std::to_string(kMaxRunFrames);
       s.number = *n;
       return std::string();
     }},
    {"until", "until count >= N | until state NODE STATE [>= T] | until screen NAME, then optionally: within S",
     until},
    {"focus", "focus lost|gained",
     [](const Tokens& a, ScriptStep& s) {
       s.kind = Kind::Focus;
       // "gained" goes first so that on means having the focus, although the usage names "lost"
       // first.
       return choice(a, "gained", "lost", s.on);
     }},
    {"pause", "pause on|off",
     [](const Tokens& a, ScriptStep& s) {
       s.kind = Kind::Pause;
       return choice(a, "on", "off", s.on);
     }},
    {"quit", "quit",
     [](const Tokens& a, ScriptStep& s) {
       s.kind = Kind::Quit;
       return expectCount(a, 0);
     }},
};

// A carriage return is dropped at the end of the text, so files with Windows line endings read the
// same.
std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

}  // namespace

std::string InputScript::stepSummary() {
  std::string out;
  for (const CommandRow& row : kCommands) out += "  " + std::string(row.usage) + "\n";
  return out;
}

std::string InputScript::where(const ScriptStep& step) const { return fileName_ + ":" + std::to_string(step.line); }

std::optional<InputScript> InputScript::parse(std::string_view text, std::string fileName, std::string& error) {
  InputScript script;
  script.fileName_ = std::move(fileName);
  int lineNumber = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    // Without a newline end is npos and substr() takes all that is left, so an unterminated last
    // line is read too; the next line then empties text and ends the loop.
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counted before empty lines are skipped, so messages give the line's number in the file.
    ++lineNumber;
    // Everything from the first # goes, so "wait 1 # rest" becomes "wait 1" and no argument can
    // contain a #.
    line = trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;

    ScriptStep step;
    step.line = lineNumber;
    step.source = line;
    Tokens tokens = split(line);
    const CommandRow* row = nullptr;
    // tokens[0] exists because the trimmed line is not empty and starts with something other than
    // a blank.
    for (const CommandRow& r : kCommands)
      if (r.name == tokens[0]) row = &r;
    if (!row) {
      error = script.where(step) + ": unknown step \"" + std::string(tokens[0]) + "\"";
      return std::nullopt;
    }
    std::string problem = row->parse(Tokens(tokens.begin() + 1, tokens.end()), step);
    if (!problem.empty()) {
      error = script.where(step) + ": " + std::string(row->name) + ": " + problem + " (usage: " +
              std::string(row->usage) + ")";
      return std::nullopt;
    }
    script.steps_.push_back(std::move(step));
  }
  return script;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
  std::string text;
  // A result of 0 means success; other values are error codes that readProblem() puts into words.
  if (int err = AtomicFile::read(path, text, kMaxBytes); err != 0) {
    error = "cannot read input script " + path + ": " + AtomicFile::readProblem(err, kMaxBytes);
    return std::nullopt;
  }
  return parse(text, path, error);
}

bool InputScript::checkRunLengths(double dt, std::string& error) const {
  for (const ScriptStep& step : steps_) {
    // Steps other than wait and until count as 0 seconds here. An until is measured by its time
    // limit, the longest it may hold up the run.
    const double seconds = step.kind == Kind::Wait ? step.seconds : step.isUntil() ? step.within : 0;
    if (framesCovering(seconds, dt)) continue;
    std::ostringstream text;
    text << where(step) << ": " << step.source << ": " << seconds << " s at a frame time of " << dt
         << " s is more than " << kMaxRunFrames << " frames";
    error = text.str();
    return false;
  }
  return true;
}

}  // namespace engine
