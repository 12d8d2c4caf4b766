/*
 * Translates SDL key codes in three steps: letters and digits by a cast, named keys through a
 * table, and F1 to F12 by their distance from F1.
 */
#include "engine/host/desktop/SdlKeyMap.h"

namespace engine {
namespace {

struct KeyRow {
  SDL_Keycode sdl;
  KeyCode code;
};

// Several SDL keys may share an engine key, as Return and keypad Enter do; the search goes by the
// SDL column.
constexpr KeyRow kKeys[] = {
    {SDLK_SPACE, KeyCode::Space},         {SDLK_RETURN, KeyCode::Return},       {SDLK_KP_ENTER, KeyCode::Return},
    {SDLK_ESCAPE, KeyCode::Escape},       {SDLK_TAB, KeyCode::Tab},             {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_DELETE, KeyCode::Delete},       {SDLK_UP, KeyCode::UpArrow},          {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},      {SDLK_RIGHT, KeyCode::RightArrow},    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RSHIFT, KeyCode::LeftShift},    {SDLK_LALT, KeyCode::LeftAlt},        {SDLK_RALT, KeyCode::LeftAlt},
};

}  // namespace

std::optional<KeyCode> keyCodeFromSdl(SDL_Keycode key) {
  // Printable keys: SDL reports the unshifted character, as the engine's codes do.
  if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return static_cast<KeyCode>(key);
  for (const KeyRow& row : kKeys)
    if (row.sdl == key) return row.code;
  // Relies on both sides numbering F1 to F12 without gaps: SDLK_F5 is four past SDLK_F1 and so
  // becomes KeyCode::F1 plus four.
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  return std::nullopt;
}

}  // namespace engine
