#pragma once
#include <optional>
#include <string_view>

namespace engine {

// The platforms a build can run on. The numbers are stable: scene data stores them, and a
// command line may name a platform by number. The phone platforms are fixed at 8 and 11.
enum class RuntimePlatform : int {
  OSXEditor = 0,
  OSXPlayer = 1,
  WindowsPlayer = 2,
  WindowsEditor = 7,
  IPhonePlayer = 8,
  Android = 11,
  LinuxPlayer = 13,
  LinuxEditor = 16,
  WebGLPlayer = 17,
};

std::string_view runtimePlatformName(RuntimePlatform platform);
// The platform of an exact, case-sensitive name ("Android") or decimal number ("11").
std::optional<RuntimePlatform> runtimePlatformFromString(std::string_view text);
// The player platform this binary was compiled for.
RuntimePlatform buildRuntimePlatform();

}  // namespace engine
