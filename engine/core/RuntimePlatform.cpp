/*
 * Converts between platform values, their text names and their stored numbers, and fixes the
 * player platform when the binary is compiled. Both lookups scan the same constant table, so a
 * name that one gives out reads back through the other.
 */
#include "engine/core/RuntimePlatform.h"

namespace engine {
namespace {
struct NamedPlatform {
  std::string_view name;
  RuntimePlatform platform;
};
constexpr NamedPlatform kPlatforms[] = {
    {"OSXEditor", RuntimePlatform::OSXEditor},         {"OSXPlayer", RuntimePlatform::OSXPlayer},
    {"WindowsPlayer", RuntimePlatform::WindowsPlayer}, {"WindowsEditor", RuntimePlatform::WindowsEditor},
    {"IPhonePlayer", RuntimePlatform::IPhonePlayer},   {"Android", RuntimePlatform::Android},
    {"LinuxPlayer", RuntimePlatform::LinuxPlayer},     {"LinuxEditor", RuntimePlatform::LinuxEditor},
    {"WebGLPlayer", RuntimePlatform::WebGLPlayer},
};

// Digits only: a sign, spaces or a trailing letter make the text a name, not a number.
std::optional<int> parseDecimal(std::string_view text) {
  // Nine digits at most, since 999999999 still fits a 32-bit int while ten digits could overflow
  // the sum below.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + (ch - '0');
  }
  return value;
}
}  // namespace

std::string_view runtimePlatformName(RuntimePlatform platform) {
  for (const NamedPlatform& p : kPlatforms)
    if (p.platform == platform) return p.name;
  return "Unknown";
}

std::optional<RuntimePlatform> runtimePlatformFromString(std::string_view text) {
  // Text that is all digits is compared by number and other text by name: "11" gives Android,
  // while "3" matches no row and gives nullopt.
  std::optional<int> number = parseDecimal(text);
  for (const NamedPlatform& p : kPlatforms)
    if (number ? static_cast<int>(p.platform) == *number : p.name == text) return p.platform;
  return std::nullopt;
}

RuntimePlatform buildRuntimePlatform() {
#if defined(__EMSCRIPTEN__)
  return RuntimePlatform::WebGLPlayer;
#elif defined(__ANDROID__)
  return RuntimePlatform::Android;
#elif defined(__APPLE__)
  return RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
  return RuntimePlatform::WindowsPlayer;
#else
  return RuntimePlatform::LinuxPlayer;
#endif
}

}  // namespace engine
