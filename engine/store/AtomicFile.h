#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and crash-safe replacement of small files. A replacement never leaves a
// half-written file under the real name: a crash or power cut at any instant leaves either
// the old or the new complete file in place.
class AtomicFile {
 public:
  // What read() takes at most unless told otherwise: saves are a few kilobytes, so anything
  // near this is not one of ours, and reading it whole could exhaust memory.
  static constexpr std::size_t kDefaultMaxBytes = 4u << 20;
  // read()'s own failures, beside the errno values.
  static constexpr int kNotRegular = -1;  // a folder, FIFO, device or socket
  static constexpr int kTooLarge = -2;    // more than maxBytes

  // Reads the whole file into `out`: a regular file only (a FIFO or a device would block or
  // never end), of at most `maxBytes`. Returns 0, kNotRegular, kTooLarge or the errno of the
  // failure (ENOENT when the file does not exist).
  static int read(const std::filesystem::path& file, std::string& out, std::size_t maxBytes = kDefaultMaxBytes);
  // What a failure of read() means, for messages.
  static std::string readProblem(int err, std::size_t maxBytes = kDefaultMaxBytes);

  // Writes `content` to a temporary file beside `file` (created exclusively and never through
  // a symbolic link: a link planted under that name is removed with a warning, so the write
  // cannot reach the link's target), flushes it to the device, keeps the
  // current `file` (if any) as `backup`, renames the temporary file over `file` and flushes
  // the folder. Creates the folder when it is missing. False with `error` set on failure;
  // `file` is then as it was.
  static bool replace(const std::filesystem::path& file, std::string_view content,
                      const std::filesystem::path& backup, std::string& error);

  // Appends `line` (ending with its newline) to `file`, creating it when missing. A last line
  // that a crash left without its newline is ended first, so the new line is never joined to
  // the torn one. Only a regular file is written: a FIFO or a device planted under the name
  // could block the game or swallow the line. False when it cannot be written.
  static bool appendLine(const std::filesystem::path& file, std::string_view line);

  // Moves `file` to "<file>.corrupt-<n>" with the first n not yet taken, so an unreadable file
  // is kept for inspection and never overwritten. Returns the new path, or an empty path when
  // it could not be moved.
  static std::filesystem::path setAside(const std::filesystem::path& file);
};

}  // namespace engine
