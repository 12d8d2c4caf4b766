/*
 * Builds the bank that gives each sound event its recipe and clips. load() gathers the recipes of
 * a folder's files and hands them to render(), which insists on exactly one per event before it
 * creates anything. The clips carry their name and length at once, but their samples are computed
 * by a stored call to RecipeRenderer. entry() then finds an event's data through a table indexed
 * by event number.
 */
#include "game/audio/synth/SoundBank.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "game/audio/synth/RecipeError.h"
#include "game/audio/synth/RecipeParser.h"
#include "game/audio/synth/RecipeRenderer.h"

namespace synth {
namespace {

std::string readFile(const std::filesystem::path& path) {
  // Binary mode leaves carriage returns in the text; the parser treats them as blanks.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RecipeError(path.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string clipName(const SoundRecipe& r, int take) {
  std::string name(soundEventName(r.event));
  return take == 0 ? name : name + "#" + std::to_string(take + 1);
}

}  // namespace

std::shared_ptr<const SoundBank> SoundBank::load(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With the error code, a folder that cannot be opened yields no items instead of throwing, and
  // the error is reported after the loop.
  for (const auto& item : std::filesystem::directory_iterator(folder, error))
    if (item.path().extension() == ".recipe") files.push_back(item.path());
  if (error) throw RecipeError(folder.string() + ": " + error.message());
  // Directory order is unspecified; sorting makes it predictable which of several errors is
  // reported first.
  std::sort(files.begin(), files.end());
  std::vector<SoundRecipe> recipes;
  for (const auto& file : files) {
    auto more = parseRecipes(readFile(file), file.string());
    std::move(more.begin(), more.end(), std::back_inserter(recipes));
  }
  return render(std::move(recipes), folder.string());
}

std::shared_ptr<const SoundBank> SoundBank::render(std::vector<SoundRecipe> recipes, const std::string& where) {
  // Points into `recipes`, so that vector must not grow or shrink until the entries are built.
  // Like index_, it must have room for the highest event number.
  std::array<SoundRecipe*, 101> byEvent{};
  for (SoundRecipe& r : recipes) {
    const auto slot = static_cast<std::size_t>(r.event);
    if (const SoundRecipe* first = byEvent[slot])
      throw RecipeError(r.file + ":" + std::to_string(r.line) + ": a second recipe for " +
                        std::string(soundEventName(r.event)) + " (the first is at " + first->file + ":" +
                        std::to_string(first->line) + ")");
    byEvent[slot] = &r;
  }
  // Collects all the missing names so that one message lists them together.
  std::string missing;
  for (SoundEvent event : allSoundEvents())
    if (!byEvent[static_cast<std::size_t>(event)]) missing += (missing.empty() ? "" : ", ") + std::string(soundEventName(event));
  if (!missing.empty()) throw RecipeError(where + ": no recipe for " + missing);

  auto bank = std::make_shared<SoundBank>();
  bank->entries_.reserve(allSoundEvents().size());
  for (SoundEvent event : allSoundEvents()) {
    // Moving empties the recipe in `recipes`, so this must come after the checks, whose messages
    // read from it.
    Entry entry{std::move(*byEvent[static_cast<std::size_t>(event)]), {}};
    // The closure holds its own copy of the recipe, because entries move into the bank and the
    // clip may be rendered much later.
    for (int take = 0; take < entry.recipe.takes; ++take)
      entry.clips.push_back(engine::AudioClip::deferred(
          clipName(entry.recipe, take), 1, RecipeRenderer::kSampleRate, RecipeRenderer::frameCount(entry.recipe),
          [recipe = entry.recipe, take] { return RecipeRenderer::render(recipe, take); }));
    // Taken before push_back, when the size equals the new entry's position.
    bank->index_[static_cast<std::size_t>(event)] = static_cast<int>(bank->entries_.size());
    bank->entries_.push_back(std::move(entry));
  }
  return bank;
}

const SoundBank::Entry& SoundBank::entry(SoundEvent event) const {
  const auto slot = static_cast<std::size_t>(event);
  // Unset index_ slots hold 0 and would lead to the first entry, so a number without an event name
  // is refused too.
  if (slot >= index_.size() || soundEventName(event).empty())
    throw std::out_of_range("no sound event " + soundEventLabel(event));
  return entries_[static_cast<std::size_t>(index_[slot])];
}

}  // namespace synth
