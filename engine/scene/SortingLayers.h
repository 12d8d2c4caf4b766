#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// The ordered sorting layers of a world (a world service): sprites on an earlier layer are
// drawn below those on a later one, whatever their order in layer. A world starts with the one
// layer "Default"; the game names its own list at start.
class SortingLayers {
 public:
  static constexpr std::string_view kDefault = "Default";

  SortingLayers() : layers_{std::string(kDefault)} {}
  explicit SortingLayers(World&) : SortingLayers() {}
  static SortingLayers& of(World& world);

  // Bottom first. A list without "Default" gets it at the bottom, so that sprites naming no
  // layer still have one.
  void setLayers(std::vector<std::string> bottomToTop);
  const std::vector<std::string>& layers() const { return layers_; }

  // The layer's place, bottom 0; an unknown name sorts as "Default" and is reported once.
  int indexOf(std::string_view name);

 private:
  std::vector<std::string> layers_;
  std::vector<std::string> reported_;
  int defaultIndex_ = 0;
};

}  // namespace engine
