#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and crash-safe replacement of small files. A replacement never leaves a
// half-written file under the real name: a crash or power cut at any instant leaves either
// the old or the new complete file in place.
class AtomicFile {
 public:
  // Reads the whole file into `out`. Returns 0, or the errno of the failure (ENOENT when the
  // file does not exist).
  static int read(const std::filesystem::path& file, std::string& out);

  // Writes `content` to a temporary file beside `file`, flushes it to the device, keeps the
  // current `file` (if any) as `backup`, renames the temporary file over `file` and flushes
  // the folder. Creates the folder when it is missing. False with `error` set on failure;
  // `file` is then as it was.
  static bool replace(const std::filesystem::path& file, std::string_view content,
                      const std::filesystem::path& backup, std::string& error);

  // Moves `file` to "<file>.corrupt-<n>" with the first n not yet taken, so an unreadable file
  // is kept for inspection and never overwritten. Returns the new path, or an empty path when
  // it could not be moved.
  static std::filesystem::path setAside(const std::filesystem::path& file);
};

}  // namespace engine
