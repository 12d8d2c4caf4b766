#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Puppet.h"
#include "engine/scene/PuppetStateMap.h"

namespace engine {

// Reads puppet files and state maps. Loading is strict, like the animation graphs: an unknown
// key, a wrong type, a duplicated name, a part whose parent is unknown, a pose naming a
// missing part, a clip naming a missing pose, a state naming a missing clip or look all throw
// PuppetError naming the file and the entry. The format is in content/art/README.md.
class PuppetParser {
 public:
  static std::shared_ptr<const Puppet> parse(std::string_view text, const std::string& source);
  // A file {"states": {...}} that maps a graph's states to `puppet`'s clips and looks.
  static PuppetStateMap parseStateMap(std::string_view text, const std::string& source, const Puppet& puppet);
  // The file's text; throws PuppetError when it cannot be read.
  static std::string readFile(const std::string& path);
};

}  // namespace engine
