#pragma once
#include <stdexcept>
#include <string>

namespace synth {

// A recipe that cannot be rendered as written. The message reads "FILE:LINE: PROBLEM".
class RecipeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace synth
