/*
 * Checks the text-to-number parsers against accepted and refused spellings. A refusal is an empty
 * optional, so it can't be mistaken for a parsed zero.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "engine/core/DecimalText.h"

namespace {

TEST(DecimalTextTest, OnlyPlainDecimalsAreNumbers) {
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"1", 1},        {"-2.5", -2.5}, {".25", 0.25}, {"3.", 3},        {"2e3", 2000}, {"1E-2", 0.01},
      {"0x10", {}},    {"0x1p3", {}},  {"inf", {}},   {"nan", {}},      {"1e400", {}}, {"", {}},
      {"-", {}},       {".", {}},      {"1e", {}},    {"+1", {}},       {" 1", {}},    {"1 ", {}},
      {"\t1", {}},     {"1e+", {}},    {"--1", {}},   {"1.2.3", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::parseFiniteNumber(c.text), c.value) << c.text;
}

TEST(DecimalTextTest, IntegersCoverTheirWholeRangeAndNothingPast) {
  // Both limits parse exactly, and the integers one step past them must be refused rather than
  // wrapped or clamped.
  EXPECT_EQ(engine::parseInteger("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(engine::parseInteger("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(engine::parseInteger("9223372036854775808"), std::nullopt);
  EXPECT_EQ(engine::parseInteger("-9223372036854775809"), std::nullopt);
  // Length is no measure of overflow: leading zeros give this more digits than INT64_MAX has, yet
  // it is 12.
  EXPECT_EQ(engine::parseInteger("00000000000000000000012"), 12);
  EXPECT_EQ(engine::parseUnsigned("18446744073709551615"), UINT64_MAX);
  EXPECT_EQ(engine::parseUnsigned("18446744073709551616"), std::nullopt);
  EXPECT_EQ(engine::parseUnsigned("-1"), std::nullopt);
}

}  // namespace
