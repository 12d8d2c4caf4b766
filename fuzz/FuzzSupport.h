#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/PlatformLog.h"

// Shared by the fuzz targets: each defines LLVMFuzzerTestOneInput, which libFuzzer calls in a
// fuzzing build and ReplayMain.cpp calls for every regression file in the ordinary build.
// A target aborts (through `expect`) when a property of the loader does not hold; an
// exception that is not the loader's own escapes and ends the run just as loudly.
namespace fuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Loaders warn about bad input on every run; the fuzzer's own output is what matters.
inline void quietLog() {
  static const bool once = [] {
    engine::PlatformLog::setSink([](engine::LogLevel, std::string_view, std::string_view) {});
    return true;
  }();
  (void)once;
}

[[noreturn]] inline void broken(const char* what) {
  std::fprintf(stderr, "fuzz: property broken: %s\n", what);
  std::abort();
}

inline void expect(bool holds, const char* what) {
  if (!holds) broken(what);
}

// A folder of this process's own, emptied for each input.
inline const std::filesystem::path& freshFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "crunchpup-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) broken("cannot create a scratch folder");
    return std::filesystem::path(pattern);
  }();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    std::filesystem::remove_all(entry.path(), ec);
  return folder;
}

inline void writeFile(const std::filesystem::path& file, std::string_view content) {
  std::ofstream out(file, std::ios::binary);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

}  // namespace fuzz
