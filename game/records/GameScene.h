#pragma once
#include <cstdint>

// How far a session has gone. Stored by number; a stored value outside this list is kept
// as read, and the start-up pass decides what it means.
enum class GameScene : std::int32_t { Game = 0, EndVideo = 1, EndScore = 2, EndUnlock = 3, Finished = 4 };
