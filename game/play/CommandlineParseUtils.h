#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading the game's command line ("-platform Android" and the like).
class CommandlineParseUtils {
 public:
  // Whether some argument equals `arg` exactly.
  static bool HasArgument(const std::vector<std::string>& args, std::string_view arg);
  // The argument after the first `searchArg`; nothing when `searchArg` is absent, is the last
  // argument, or is followed by another switch (an argument beginning with "-").
  static std::optional<std::string> GetArgumentData(const std::vector<std::string>& args, std::string_view searchArg);
};
