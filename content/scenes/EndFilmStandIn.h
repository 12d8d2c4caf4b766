#pragma once
#include <memory>

namespace engine {
struct Film;
}

// The end film until its authored one is in the scene: as long as the real one (its score
// part begins at frame 1013, a few seconds after which it ends), a warm screen whose band
// fills as it plays, with a silent sound track.
std::shared_ptr<const engine::Film> endFilmStandIn();
