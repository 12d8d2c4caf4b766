/*
 * Searches the argument list by exact match, looking only at the first occurrence of a switch.
 */
#include "game/play/CommandlineParseUtils.h"

#include <algorithm>

bool CommandlineParseUtils::HasArgument(const std::vector<std::string>& args, std::string_view arg) {
  return std::find(args.begin(), args.end(), arg) != args.end();
}

std::optional<std::string> CommandlineParseUtils::GetArgumentData(const std::vector<std::string>& args,
                                                                  std::string_view searchArg) {
  auto it = std::find(args.begin(), args.end(), searchArg);
  if (it == args.end() || it + 1 == args.end()) return std::nullopt;
  const std::string& data = *(it + 1);
  // {"-platform", "Android"} gives "Android", but a value such as "-5" counts as a switch and
  // gives nothing. An empty argument is returned as data.
  if (!data.empty() && data[0] == '-') return std::nullopt;
  return data;
}
