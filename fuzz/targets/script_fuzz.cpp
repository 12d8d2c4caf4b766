// Input scripts and the host's options: any text either parses or fails with a message that
// names where and shows no raw control byte; what parses stays within the run's limits.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/PrintableText.h"
#include "engine/host/headless/HeadlessOptions.h"
#include "engine/host/headless/InputScript.h"
#include "engine/host/headless/TextNumbers.h"

namespace {

bool showsNoControlBytes(std::string_view message) {
  for (char ch : message) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) return false;
  }
  return true;
}

// One option a line: the same text read as a command line.
std::vector<std::string> arguments(std::string_view text) {
  std::vector<std::string> args;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    args.emplace_back(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return args;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::text(data, size);
  std::string error;
  if (auto script = engine::InputScript::parse(text, "fuzz.txt", error)) {
    for (double dt : {1.0 / 60, engine::kMinFrameTime, engine::kMaxFrameTime})
      if (!script->checkRunLengths(dt, error)) fuzz::expect(error.rfind("fuzz.txt:", 0) == 0, "a length error names the line");
  } else {
    fuzz::expect(error.rfind("fuzz.txt:", 0) == 0, "a syntax error names the file and line");
  }
  fuzz::expect(showsNoControlBytes(engine::printable(error)), "messages show control bytes escaped");

  error.clear();
  if (auto options = engine::HeadlessOptions::parse(arguments(text), error)) {
    const std::int64_t frames = options->runFrames();
    fuzz::expect(frames >= 0 && frames <= engine::kMaxRunFrames, "a run's length is within its limit");
    fuzz::expect(options->dt >= engine::kMinFrameTime && options->dt <= engine::kMaxFrameTime,
                 "the frame time is within its range");
  } else {
    fuzz::expect(!error.empty(), "a refused command line says why");
  }
  return 0;
}
