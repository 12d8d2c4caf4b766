#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/headless/ScriptStep.h"

namespace engine {

// A headless input script: one step a line, run in order; '#' starts a comment.
class InputScript {
 public:
  // Null on a syntax error; `error` is then "FILE:LINE: what is wrong".
  static std::optional<InputScript> parse(std::string_view text, std::string fileName, std::string& error);
  static std::optional<InputScript> load(const std::string& path, std::string& error);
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
