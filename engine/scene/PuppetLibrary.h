#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Puppet.h"
#include "engine/scene/PuppetStateMap.h"

namespace engine {

class World;

// Puppet files and state maps, each loaded once and shared (a world service). Loading is
// strict: a file that cannot be drawn throws PuppetError naming the file and the entry.
class PuppetLibrary {
 public:
  PuppetLibrary() = default;
  explicit PuppetLibrary(World&) {}
  static PuppetLibrary& of(World& world);

  std::shared_ptr<const Puppet> load(const std::string& path);
  // A state map file for `puppet` (content/anim/NAME.clips.json beside a graph).
  std::shared_ptr<const PuppetStateMap> loadStateMap(const std::string& path, const Puppet& puppet);

 private:
  std::map<std::string, std::shared_ptr<const Puppet>, std::less<>> puppets_;
  std::map<std::pair<std::string, const Puppet*>, std::shared_ptr<const PuppetStateMap>> stateMaps_;
};

}  // namespace engine
