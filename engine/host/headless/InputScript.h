#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/headless/ScriptStep.h"

namespace engine {

// A headless input script: one step a line, run in order; '#' starts a comment.
class InputScript {
 public:
  // The largest script load() reads: a hand-written script is a few kilobytes.
  static constexpr std::size_t kMaxBytes = 1u << 20;

  // Null on a syntax error; `error` is then "FILE:LINE: what is wrong".
  static std::optional<InputScript> parse(std::string_view text, std::string fileName, std::string& error);
  // Reads a regular file of at most kMaxBytes; null with `error` saying why otherwise.
  static std::optional<InputScript> load(const std::string& path, std::string& error);
  // Whether every wait and within fits in a run at frame time `dt` (see kMaxRunFrames);
  // otherwise `error` names the first step that does not.
  bool checkRunLengths(double dt, std::string& error) const;
  // Every step's usage, one a line, from the table the parser reads (for --help).
  static std::string stepSummary();

  const std::string& fileName() const { return fileName_; }
  const std::vector<ScriptStep>& steps() const { return steps_; }
  // "FILE:LINE" of a step, the prefix of every message about it.
  std::string where(const ScriptStep& step) const;

 private:
  std::string fileName_;
  std::vector<ScriptStep> steps_;
};

}  // namespace engine
