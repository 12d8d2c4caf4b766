// Sound recipes: any text either parses or fails with the recipe error; every take of a
// recipe that parses renders to finite samples within the clip's peak, or fails the same way.
#include <cmath>

#include "FuzzSupport.h"
#include "game/audio/synth/RecipeError.h"
#include "game/audio/synth/RecipeParser.h"
#include "game/audio/synth/RecipeRenderer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<synth::SoundRecipe> recipes;
  try {
    recipes = synth::parseRecipes(fuzz::text(data, size), "fuzz.recipe");
  } catch (const synth::RecipeError&) {
    return 0;
  }
  // A low rate keeps a run short; the arithmetic is the same at every rate.
  constexpr int kRate = 4000;
  for (const synth::SoundRecipe& recipe : recipes) {
    for (int take = 0; take < recipe.takes; ++take) {
      try {
        for (float sample : synth::RecipeRenderer::render(recipe, take, kRate))
          fuzz::expect(std::isfinite(sample) && std::fabs(sample) <= 1.0f, "samples are finite and within full scale");
      } catch (const synth::RecipeError&) {
      }
    }
  }
  return 0;
}
