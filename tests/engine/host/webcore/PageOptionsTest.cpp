/*
 * Checks how the query part of a page address becomes start options. fromQuery splits the pairs
 * into arguments for the game and the trace and seed settings kept for the host; addPhonePlatform
 * can then add a platform on touch devices, and hostArgs joins everything into one list. Parsing
 * comes first because a platform named in the address must win over the device's own.
 */
#include "engine/host/webcore/PageOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::PageOptions;
using Args = std::vector<std::string>;

TEST(PageOptions, TheAddressBecomesTheGamesCommandLine) {
  const struct {
    const char* query;
    Args gameArgs;
  } cases[] = {
      {"", {}},
      {"?", {}},
      {"?platform=Android", {"-platform", "Android"}},
      {"platform=IPhonePlayer", {"-platform", "IPhonePlayer"}},  // without the '?'
      {"?autoplay", {"-autoplay"}},
      {"?autoplay=", {"-autoplay"}},
      {"?platform=Android&autoplay", {"-platform", "Android", "-autoplay"}},
      {"?&&platform=11&", {"-platform", "11"}},       // empty pairs are skipped
      {"?=x&platform=Android", {"-platform", "Android"}},  // so is a pair without a name
      {"?name=a%20b+c", {"-name", "a b c"}},          // percent and '+' decoding
      {"?name=%zz%4", {"-name", "%zz%4"}},            // malformed escapes stay as written
      {"?name=%41%62", {"-name", "Ab"}},
  };
  for (const auto& c : cases) {
    // A value becomes its own list entry only when it is not empty, so "autoplay" and "autoplay="
    // both give the single entry "-autoplay".
    const PageOptions options = PageOptions::fromQuery(c.query);
    EXPECT_EQ(options.gameArgs, c.gameArgs) << c.query;
    EXPECT_FALSE(options.trace) << c.query;
  }
}

TEST(PageOptions, TraceAndSeedStayWithTheHost) {
  const PageOptions options = PageOptions::fromQuery("?trace&seed=7&platform=Android");
  EXPECT_TRUE(options.trace);
  EXPECT_EQ(options.seed, "7");
  EXPECT_EQ(options.gameArgs, (Args{"-platform", "Android"}));
  EXPECT_TRUE(PageOptions::fromQuery("?trace=1").trace);
  EXPECT_TRUE(PageOptions::fromQuery("?seed=3").seed == "3");
}

}  // namespace

namespace {

TEST(PageOptions, ATouchDevicePlaysAsAPhoneUnlessTheAddressNamesAPlatform) {
  const struct {
    const char* query;
    bool touchFirst, apple;
    Args hostArgs;
  } cases[] = {
      {"", false, false, {}},
      {"", true, false, {"-platform", "Android"}},
      {"", true, true, {"-platform", "IPhonePlayer"}},
      {"?platform=WindowsPlayer", true, false, {"-platform", "WindowsPlayer"}},
      {"?trace&seed=9&autoplay", true, false, {"--trace", "-", "--seed", "9", "-autoplay", "-platform", "Android"}},
      {"?seed=", false, false, {}},
  };
  for (const auto& c : cases) {
    PageOptions options = PageOptions::fromQuery(c.query);
    // The platform goes in last: trace, seed=9 and autoplay on a touch device that is not Apple
    // give the host's options, then -autoplay, then -platform Android. An empty seed adds no
    // --seed at all.
    options.addPhonePlatform(c.touchFirst, c.apple);
    EXPECT_EQ(options.hostArgs(), c.hostArgs) << c.query << " touch " << c.touchFirst;
  }
}

}  // namespace
