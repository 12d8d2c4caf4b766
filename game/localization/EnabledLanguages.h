#pragma once
#include <string>
#include <vector>

// The language codes the player may choose, in menu order.
struct EnabledLanguages {
  std::vector<std::string> languages;
};
