/*
 * Holds the record's default values and lists its members once for both RecordJsonReader and
 * RecordJsonWriter.
 */
#pragma once
#include <cstdint>

#include "game/records/CountArithmetic.h"

// The long-term record folded from finished sessions. Stored in this field order.
struct ProgressData {
  bool hotokeFound = false;
  std::int32_t numOfFinish = 0;
  std::int64_t bestSessionScore = 0;
  std::int64_t totalScore = 0;
  float totalTime = 0;
  float bestSessionTime = 0;

  // Self is deduced as const for writing and non-const for reading. The names are the JSON keys,
  // so changing one makes existing text read as if that member were missing.
  template <class Self, class Visitor>
  static void visitFields(Self& self, Visitor& v) {
    v("hotokeFound", self.hotokeFound);
    v("numOfFinish", self.numOfFinish);
    // CountField selects the reader's narrower range, -kMaxCount to kMaxCount.
    v("bestSessionScore", self.bestSessionScore, CountField{});
    v("totalScore", self.totalScore, CountField{});
    v("totalTime", self.totalTime);
    v("bestSessionTime", self.bestSessionTime);
  }
};
