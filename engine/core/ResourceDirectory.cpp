#include "engine/core/ResourceDirectory.h"

#include <filesystem>
#include <system_error>

namespace engine {
namespace {

// The folder of the running executable, or empty where the system cannot say (a browser).
std::filesystem::path executableFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

}  // namespace

std::string resourceDirectory(std::string_view name, const char* buildTreeDir) {
  const std::filesystem::path folder = executableFolder();
  if (!folder.empty()) {
    const std::filesystem::path installed = folder.parent_path() / "share" / "crunchpup" / std::string(name);
    std::error_code error;
    if (std::filesystem::is_directory(installed, error)) return installed.string();
  }
  return buildTreeDir;
}

}  // namespace engine
