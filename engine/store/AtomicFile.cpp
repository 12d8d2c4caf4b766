#include "engine/store/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/core/PlatformLog.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
  fs::path p = file;
  p += std::string(suffix);
  return p;
}

std::string describe(const char* what, const fs::path& path, int err) {
  std::string text = what;
  text.append(" ").append(path.string()).append(": ").append(std::strerror(err));
  return text;
}

bool writeAll(int fd, std::string_view content) {
  const char* p = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// Removes what is under a staging name, saying so when it is a symbolic link: unlink()
// removes the link itself, never its target.
void removeStaging(const fs::path& file) {
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0) return;
  if (S_ISLNK(st.st_mode))
    PlatformLog::warning("A symbolic link was found at " + file.string() +
                         ", where a save is staged; it is removed, not followed");
  ::unlink(file.c_str());
}

// Creates the new file `file`, never opening what is already there under that name: a
// staging file left by a crash is removed, and so is a planted symbolic link (with a
// warning), which is unlinked itself rather than followed. Returns the descriptor or -1.
int createExclusively(const fs::path& file, std::string& error) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(file.c_str(), kFlags, 0644);
  if (fd < 0 && errno == EEXIST) {
    removeStaging(file);
    fd = ::open(file.c_str(), kFlags, 0644);
  }
  // Someone who plants a second link between the unlink and the open only makes this fail.
  if (fd < 0) error = describe("cannot create", file, errno);
  return fd;
}

// Creates `file` with `content` and flushes it to the device; removes it again on failure.
bool writeDurably(const fs::path& file, std::string_view content, std::string& error) {
  int fd = createExclusively(file, error);
  if (fd < 0) return false;
  bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    error = describe("cannot write", file, err);
    ::unlink(file.c_str());
  }
  return ok;
}

bool syncFolder(const fs::path& folder, std::string& error) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) {
    error = describe("cannot flush the folder", folder, errno);
    if (fd >= 0) ::close(fd);
    return false;
  }
  ::close(fd);
  return true;
}

// Makes `backup` the current content of `file` without a moment in which neither exists: a
// hard link (or, where links are not supported, a copy) under a temporary name is renamed over
// the old backup.
bool keepBackup(const fs::path& file, const fs::path& backup, std::string& error) {
  const fs::path staging = withSuffix(backup, ".tmp");
  removeStaging(staging);
  if (::link(file.c_str(), staging.c_str()) != 0) {
    std::string old;
    int err = AtomicFile::read(file, old);
    if (err != 0) {
      error = "cannot read " + file.string() + ": " + AtomicFile::readProblem(err);
      return false;
    }
    if (!writeDurably(staging, old, error)) return false;
  }
  if (::rename(staging.c_str(), backup.c_str()) != 0) {
    error = describe("cannot rename", staging, errno);
    ::unlink(staging.c_str());
    return false;
  }
  return true;
}

}  // namespace

int AtomicFile::read(const fs::path& file, std::string& out, std::size_t maxBytes) {
  out.clear();
  // Non-blocking, so that opening a FIFO nobody writes to returns at once.
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat st {};
  int result = 0;
  if (::fstat(fd, &st) != 0) {
    result = errno;
  } else if (!S_ISREG(st.st_mode)) {
    result = kNotRegular;
  } else {
    char buffer[8192];
    for (;;) {
      ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        result = errno;
        break;
      }
      // The size is checked as the bytes come: the file may grow while it is read.
      if (out.size() + static_cast<std::size_t>(n) > maxBytes) {
        result = kTooLarge;
        break;
      }
      out.append(buffer, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  if (result != 0) out.clear();
  return result;
}

std::string AtomicFile::readProblem(int err, std::size_t maxBytes) {
  if (err == kNotRegular) return "not a regular file";
  if (err == kTooLarge) return "larger than " + std::to_string(maxBytes) + " bytes";
  return std::strerror(err);
}

bool AtomicFile::replace(const fs::path& file, std::string_view content, const fs::path& backup,
                         std::string& error) {
  const fs::path folder = file.parent_path();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    error = "cannot create the folder " + folder.string() + ": " + ec.message();
    return false;
  }
  const fs::path staging = withSuffix(file, ".tmp");
  if (!writeDurably(staging, content, error)) return false;
  struct stat st {};
  if (::lstat(file.c_str(), &st) == 0 && !keepBackup(file, backup, error)) {
    ::unlink(staging.c_str());
    return false;
  }
  if (::rename(staging.c_str(), file.c_str()) != 0) {
    error = describe("cannot rename", staging, errno);
    ::unlink(staging.c_str());
    return false;
  }
  return syncFolder(folder, error);
}

bool AtomicFile::appendLine(const fs::path& file, std::string_view line) {
  int fd = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  char last = '\n';
  if (ok && st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n') ok = writeAll(fd, "\n");
  ok = ok && writeAll(fd, line);
  if (::close(fd) != 0) ok = false;
  return ok;
}

fs::path AtomicFile::setAside(const fs::path& file) {
  for (int n = 1; n < 10000; ++n) {
    fs::path aside = withSuffix(file, ".corrupt-" + std::to_string(n));
    struct stat st {};
    if (::lstat(aside.c_str(), &st) == 0) continue;
    if (::rename(file.c_str(), aside.c_str()) != 0) return {};
    std::string ignored;
    syncFolder(file.parent_path(), ignored);
    return aside;
  }
  return {};
}

}  // namespace engine
