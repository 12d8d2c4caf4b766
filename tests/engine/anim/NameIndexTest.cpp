#include <gtest/gtest.h>

#include <string>

#include "engine/anim/NameIndex.h"

namespace {

// Names of every length relation: prefixes of each other, equal lengths, added in no order.
TEST(NameIndexTest, FindsEveryNameAddedAndNoOther) {
  const char* names[] = {"rise", "r", "rise_2", "ri", "idle", "melt", "", "risen", "a", "zzzz", "Rise"};
  engine::NameIndex index;
  int i = 0;
  for (const char* n : names) EXPECT_TRUE(index.add(n, i++)) << n;
  i = 0;
  for (const char* n : names) EXPECT_EQ(index.find(n), i++) << n;
  for (const char* absent : {"ris", "rise_", "rise_22", "b", "zzz", "zzzzz", "RISE", "idlE"})
    EXPECT_EQ(index.find(absent), -1) << absent;
  EXPECT_FALSE(index.add("rise", 99));
  EXPECT_EQ(index.find("rise"), 0);
  // The key need not be a whole string: a view into a longer one.
  const std::string longer = "rise_2 and more";
  EXPECT_EQ(index.find(std::string_view(longer).substr(0, 6)), 2);
}

}  // namespace
