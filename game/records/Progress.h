/*
 * Static access to the stored long-term record. Each getter reads one ProgressData member through
 * the inherited field, and its overload with a parameter passes the given value unchanged to
 * setField. Nothing here adds to a total or compares with an earlier best, so a caller must work
 * out the new value first. ProgressAndSession and Analytics read the record through these getters.
 */
#pragma once
#include <cstdint>

#include "game/records/PersistentData.h"
#include "game/records/ProgressData.h"

// The long-term record: totals and bests over all folded sessions.
class Progress final : public PersistentData<ProgressData> {
  CP_COMPONENT(Progress)

 public:
  static bool hotokeFound() { return field(&Data::hotokeFound); }
  static void hotokeFound(bool value) { setField(&Data::hotokeFound, value); }
  static std::int32_t numOfFinish() { return field(&Data::numOfFinish); }
  static void numOfFinish(std::int32_t value) { setField(&Data::numOfFinish, value); }
  static std::int64_t totalScore() { return field(&Data::totalScore); }
  static void totalScore(std::int64_t value) { setField(&Data::totalScore, value); }
  static std::int64_t bestSessionScore() { return field(&Data::bestSessionScore); }
  static void bestSessionScore(std::int64_t value) { setField(&Data::bestSessionScore, value); }
  static float totalTime() { return field(&Data::totalTime); }
  static void totalTime(float value) { setField(&Data::totalTime, value); }
  static float bestSessionTime() { return field(&Data::bestSessionTime); }
  static void bestSessionTime(float value) { setField(&Data::bestSessionTime, value); }
};
