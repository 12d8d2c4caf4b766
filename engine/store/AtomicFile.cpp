#include "engine/store/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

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

// Creates `file` with `content` and flushes it to the device; removes it again on failure.
bool writeDurably(const fs::path& file, std::string_view content, std::string& error) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = describe("cannot create", file, errno);
    return false;
  }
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
  ::unlink(staging.c_str());
  if (::link(file.c_str(), staging.c_str()) != 0) {
    std::string old;
    int err = AtomicFile::read(file, old);
    if (err != 0) {
      error = describe("cannot read", file, err);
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

int AtomicFile::read(const fs::path& file, std::string& out) {
  out.clear();
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  char buffer[8192];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      return err;
    }
    out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return 0;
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
