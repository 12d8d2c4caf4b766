#pragma once
#include "content/scenes/visitors/VisitorArt.h"

// Where the girl, the bear, the sheep, the new dogs with their flowers and the buddha stand in
// the picture, and in which order they draw, in one place so the layout reads as a whole.
// The dog lies at the origin (its sprite at order 4, 7 or 8); the count sits at the top
// centre, so nobody stands there. The other visitors keep their own places (the turtle in
// front at the left, the seal behind the dog's head, the monkeys in front at the right), so
// these fill the rest: in front of the mat (drawn over it) the girl left of centre, the
// flowers right of her and the puppy at the right, the new dogs along the bottom edge below
// the girl (the only floor left free when they come, and inside a phone's narrower view);
// behind it sheep A and B at the left edge (sheep B's place is the end of its walk), the bear standing at the right when it comes (in automatic mode it sits behind the mat's
// left end, the right being full of monkeys by then).
// The buddha hovers at the upper right, clear of the count.
namespace visitor_places {

inline constexpr VisitorArt kGirl{"anim/game_girl.json", "art/game_girl.puppet.json", 10, {-0.9f, -3.3f, 0}, 1.35f};
inline constexpr VisitorArt kBear{"anim/game_bear_01.json", "art/game_bear_01.puppet.json", 2, {5.6f, -1.05f, 0}, 1.0f};
inline constexpr VisitorArt kSheepA{"anim/game_hitsuji_addA.json", "art/game_hitsuji.puppet.json", 5,
                                    {-7.4f, -1.5f, 0}, 1.7f, "base"};
// Sheep B starts off stage at the lower left; its walk brings it to (-5.3, -1.39).
inline constexpr VisitorArt kSheepB{"anim/game_hitsuji_addB.json", "art/game_hitsuji.puppet.json", 5,
                                    {-11.8f, -4.4f, 0}, 1.7f, "sheepB"};
inline constexpr VisitorArt kNewDogs{"anim/game_newdogs.json", "art/game_newdogs.puppet.json", 12, {-2.4f, -5.0f, 0},
                                     0.9f};
inline constexpr VisitorArt kPuppy{"anim/game_newdogs_honban.json", "art/game_newdogs_honban.puppet.json", 10,
                                   {5.9f, -3.3f, 0}, 1.4f};
inline constexpr const char* kFlowerGraphs[3] = {"anim/game_flower_1.json", "anim/game_flower_2.json",
                                                 "anim/game_flower_3.json"};
inline constexpr VisitorArt kFlower{nullptr, "art/game_flower.puppet.json", 11, {2.7f, -3.7f, 0}, 1.5f};
inline constexpr float kFlowerSpacing = 1.15f;
inline constexpr VisitorArt kBuddha{"anim/game_hotoke.json", "art/game_hotoke.puppet.json", 3, {5.3f, 1.0f, 0}, 1.1f};
// The buddha's aura sits behind it, the dog's behind the dog; the small buddha rests on the
// mat's right end once the buddha is found.
inline constexpr VisitorArt kBuddhaAura{nullptr, "art/aura.puppet.json", 2, {0, 1.3f, 0}, 0.8f};
inline constexpr VisitorArt kDogAura{nullptr, "art/aura.puppet.json", 3, {0.4f, -0.4f, 0}, 1.1f};
inline constexpr VisitorArt kSmallBuddha{nullptr, "art/game_hotoke.puppet.json", 5, {4.1f, -1.55f, 0}, 0.42f};
inline constexpr VisitorArt kGoko{"anim/goko.json", "art/goko.puppet.json", 2, {0.9f, -0.3f, 0}, 1.0f};
// The otter comes last, when the room is full: its hole is in the floor in front of the mat's
// right end, left of the first monkey (and of the second behind it), so neither its wait nor
// its pull hides them. It draws by depth like the rest: over the monkeys, the elephant and the
// seal behind it, under the flowers, the girl and the puppy in front of it.
inline constexpr VisitorArt kOtter{"anim/game_otter.json", "art/game_otter.puppet.json", 8, {4.4f, -2.5f, 0}, 1.0f};

}  // namespace visitor_places
