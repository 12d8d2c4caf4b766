#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/audio/synth/SoundRecipe.h"

namespace synth {

// Reads the recipe text of one file (the format is described in content/sound/README.md).
// Strict: an unknown word, a value out of range, a layer before any sound, a recipe without
// layers, a loop flag that does not match the event's use or a second recipe for an event
// throws RecipeError naming the file and line.
std::vector<SoundRecipe> parseRecipes(std::string_view text, const std::string& file);

// One `tone` or `noise` line on its own, with the same keys and checks (for sounds made of
// layers outside a recipe file, such as a film's sound track). `line` is for messages.
SynthLayer parseLayer(std::string_view text, const std::string& file, int line);

}  // namespace synth
