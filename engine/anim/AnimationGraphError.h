#pragma once
#include "engine/core/DataFileError.h"

namespace engine {

// A graph file that cannot be played.
class AnimationGraphError : public DataFileError {
 public:
  using DataFileError::DataFileError;
};

}  // namespace engine
