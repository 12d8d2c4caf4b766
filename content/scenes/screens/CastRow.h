#pragma once

namespace engine {
class Node;
}  // namespace engine

// The cast so far, on the end screen: one badge for each visitor that finishes unlock and one
// for the buddha, in that order (CastBadge0 … CastBadge4). A visitor not yet unlocked is a
// black silhouette, the buddha too until it has been found; a glow marks the visitors of the
// session just finished, and a blinking tag the one this finish unlocked.
namespace screens {

void buildCastRow(engine::Node& card);

}  // namespace screens
