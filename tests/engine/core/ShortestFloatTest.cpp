#include "engine/core/ShortestFloat.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace {

std::string shortest(float value) {
  char text[32];
  return std::string(text, engine::writeShortestFloat(text, text + sizeof text, value));
}

std::string standard(float value) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

TEST(ShortestFloat, WritesTheFormsTheStandardLibraryWrites) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.0f, "0"},         {-0.0f, "-0"},        {1.0f, "1"},           {0.5f, "0.5"},
      {0.1f, "0.1"},       {-2.75f, "-2.75"},    {100.0f, "100"},       {10.0f, "10"},
      {100000.0f, "1e+05"},                 // shorter than the fixed "100000"
      {10000.0f, "10000"},                  // as long as "1e+04": a tie goes to fixed
      {1e-7f, "1e-07"},    {0.001f, "0.001"},    {0.0001f, "1e-04"},   {0.00012f, "0.00012"},  // as long as "1.2e-04": fixed   {1.5e-5f, "1.5e-05"},
      {3.4028235e38f, "3.4028235e+38"},     {1.17549435e-38f, "1.1754944e-38"},
      {1e-45f, "1e-45"},                    // the smallest subnormal
      {16777216.0f, "16777216"}, {34156552.0f, "34156552"},  // fixed shows the whole number, not "34156550"
                  {0.3f, "0.3"},         {1.0f / 3.0f, "0.33333334"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shortest(c.value), c.text) << c.text;
    EXPECT_EQ(shortest(c.value), standard(c.value)) << c.text;
  }
  EXPECT_EQ(shortest(std::numeric_limits<float>::infinity()), "inf");
  EXPECT_EQ(shortest(-std::numeric_limits<float>::infinity()), "-inf");
  EXPECT_EQ(shortest(std::numeric_limits<float>::quiet_NaN()), standard(std::numeric_limits<float>::quiet_NaN()));
}

// A stride through every bit pattern of a positive float, so each exponent and both forms
// are crossed many times, powers of two (where the rounding interval is lopsided) included.
TEST(ShortestFloat, AgreesWithTheStandardLibraryAcrossTheRange) {
  for (std::uint64_t bits = 0; bits < 0x7f800000u; bits += 65537) {
    const auto pattern = static_cast<std::uint32_t>(bits);
    float value;
    std::memcpy(&value, &pattern, sizeof value);
    ASSERT_EQ(shortest(value), standard(value)) << "bits " << pattern;
  }
  for (int exponent = -149; exponent < 128; ++exponent) {
    const float power = std::ldexp(1.0f, exponent);
    ASSERT_EQ(shortest(power), standard(power)) << "2^" << exponent;
  }
}

}  // namespace
