/*
 * Caches parsed puppets by path and state maps by path and puppet, so a repeated request returns
 * the same shared object without reading the file again.
 */
#include "engine/scene/PuppetLibrary.h"

#include "engine/core/World.h"
#include "engine/scene/PuppetParser.h"

namespace engine {

PuppetLibrary& PuppetLibrary::of(World& world) { return world.ensureService<PuppetLibrary>(); }

std::shared_ptr<const Puppet> PuppetLibrary::load(const std::string& path) {
  if (auto it = puppets_.find(path); it != puppets_.end()) return it->second;
  // Reading or parsing may throw; nothing is stored then, so a later call tries the file again.
  auto puppet = PuppetParser::parse(PuppetParser::readFile(path), path);
  puppets_.emplace(path, puppet);
  return puppet;
}

std::shared_ptr<const PuppetStateMap> PuppetLibrary::loadStateMap(const std::string& path, const Puppet& puppet) {
  // A map holds clip and look indices of one puppet, so the same file needs a separate entry per
  // puppet.
  const auto key = std::make_pair(path, &puppet);
  if (auto it = stateMaps_.find(key); it != stateMaps_.end()) return it->second;
  auto map = std::make_shared<const PuppetStateMap>(PuppetParser::parseStateMap(PuppetParser::readFile(path), path, puppet));
  stateMaps_.emplace(key, map);
  return map;
}

}  // namespace engine
