#pragma once
#include <ostream>
#include <string_view>

#include "engine/core/PrintableText.h"

namespace engine {

// Writes one "crunchpup: ..." line to a host's error stream. Messages quote command lines,
// scripts and files, so their control bytes are shown escaped (see printable()).
inline void writeErrorLine(std::ostream& errors, std::string_view text) {
  errors << "crunchpup: " << printable(text) << "\n";
}

}  // namespace engine
