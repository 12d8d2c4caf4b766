#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string_view>

// Parses stored JSON as nlohmann::json::parse does (discarded on a syntax error), except that
// a number too large for a double, which the library refuses as an error of the whole text,
// is read as null: the record that holds it then loses that member only, like any member of
// the wrong type, instead of every member beside it.
nlohmann::json parseOverflowTolerant(std::string_view text);
