/*
 * Loads the font files into lists this object owns and builds two styles that point into them. The
 * constructor does all the loading, so a missing file stops construction.
 */
#include "content/localization/LocalizationFontAssets.h"

#include <stdexcept>

namespace {
constexpr const char* kLatin = "DejaVuSans.ttf";
constexpr const char* kLatinBold = "DejaVuSans-Bold.ttf";
constexpr const char* kJapanese = "VL-Gothic-Regular.ttf";
}  // namespace

LocalizationFontAssets::LocalizationFontAssets(const std::string& directory) {
  // Loaded once and shared, since both styles use the same Japanese list.
  const engine::render::FontList* japanese = load(directory, {kJapanese, kLatin});
  LocalizedFontStyle standard;
  standard.defaultFont.font = load(directory, {kLatin, kJapanese});
  standard.localizedFonts.push_back({"ja", {japanese}});
  LocalizedFontStyle title;
  title.defaultFont.font = load(directory, {kLatinBold, kJapanese});
  title.localizedFonts.push_back({"ja", {japanese}});
  // The order is the index: standard is 0 and title is 1, matching UILocalizedFont::Style.
  styles_.styles = {standard, title};
}

const engine::render::FontList* LocalizationFontAssets::load(const std::string& directory,
                                                             const std::vector<const char*>& files) {
  auto list = std::make_unique<engine::render::FontList>();
  for (const char* file : files) {
    std::string error;
    if (!list->add(directory + "/" + file, error)) throw std::runtime_error(error);
  }
  // The list is stored behind a unique_ptr, so the pointer returned here stays valid when lists_
  // grows.
  lists_.push_back(std::move(list));
  return lists_.back().get();
}
