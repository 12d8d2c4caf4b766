#pragma once
#include <initializer_list>
#include <string_view>

namespace engine {

// Whether the browser host may open `url` in a new tab: only http and https addresses. A link
// comes from the game's data, but a "javascript:" or "data:" address opened from the page
// would run in (or pose as) the game's own origin, where its saves live.
bool isWebLink(std::string_view url);

}  // namespace engine
