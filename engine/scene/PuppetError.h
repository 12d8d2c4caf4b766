#pragma once
#include "engine/core/DataFileError.h"

namespace engine {

// A puppet or state-map file that cannot be drawn.
class PuppetError : public DataFileError {
 public:
  using DataFileError::DataFileError;
};

}  // namespace engine
