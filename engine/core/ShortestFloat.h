#pragma once

namespace engine {

// Writes `value` as the shortest decimal text that reads back as the same float, in the form
// std::to_chars(first, last, value) gives (fixed or scientific, whichever is shorter, fixed on
// a tie; "inf", "nan"). Saved records hold such texts, and they must be the same bytes on
// every host: some standard libraries (the browser build's among them) have no floating
// std::to_chars. Returns the end of the text; `last - first` must be at least 32.
char* writeShortestFloat(char* first, char* last, float value);

}  // namespace engine
