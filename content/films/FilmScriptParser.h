#pragma once
#include <string>
#include <string_view>

#include "content/films/FilmScript.h"
#include "engine/core/DataFileError.h"

// A film script that cannot be filmed; the message reads "FILE: ENTRY: PROBLEM".
class FilmScriptError : public engine::DataFileError {
 public:
  using DataFileError::DataFileError;
};

// Reads a film script (content/films/README.md). Strict: unknown keys, wrong types, keys out
// of order or outside the film, a cast member naming a puppet the script does not list, or a
// sound layer the synthesizer rejects throw FilmScriptError.
FilmScript parseFilmScript(std::string_view text, const std::string& file);
