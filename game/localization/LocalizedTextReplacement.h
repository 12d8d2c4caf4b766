#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

// Text substitutions applied, in list order, to the resolved text on the same node.
class LocalizedTextReplacement : public engine::Component {
  CP_COMPONENT(LocalizedTextReplacement)
 public:
  struct Replacement {
    std::string original;
    std::string replaced;
  };
  std::vector<Replacement> replacements;

  // Replaces every occurrence of each `original`, in order; an empty `original` matches nothing.
  void apply(std::string& text) const;
};
