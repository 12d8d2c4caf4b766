/*
 * Checks which folder the store's data goes to for given environment values. The lookup is passed
 * in as a function, so the real environment is neither read nor changed.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/store/DataDirectory.h"

namespace {
struct Case {
  // Null stands for an unset variable and "" for one set to nothing; both fall through to the next
  // choice.
  const char* xdgDataHome;
  const char* home;
  const char* expected;
};
}  // namespace

TEST(DataDirectory, FollowsXdgThenHome) {
  const Case cases[] = {
      {"/srv/data", "/home/pup", "/srv/data/crunchpup"},
      {nullptr, "/home/pup", "/home/pup/.local/share/crunchpup"},
      {"", "/home/pup", "/home/pup/.local/share/crunchpup"},
      {"relative/data", "/home/pup", "/home/pup/.local/share/crunchpup"},  // must be absolute to count
      {nullptr, nullptr, ""},
      {nullptr, "", ""},
  };
  for (const Case& c : cases) {
    // Names other than these two read as unset.
    auto env = [&](const char* name) -> const char* {
      return std::strcmp(name, "XDG_DATA_HOME") == 0 ? c.xdgDataHome : (std::strcmp(name, "HOME") == 0 ? c.home : nullptr);
    };
    EXPECT_EQ(engine::defaultDataDirectory(env).string(), c.expected)
        << "XDG_DATA_HOME=" << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " HOME=" << (c.home ? c.home : "(unset)");
  }
}
