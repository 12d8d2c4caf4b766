/*
 * Checks which addresses count as web links, and that open passes only accepted ones to the opener
 * it finds through the world. The second test calls open before an opener is provided, then again
 * with one that records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LinkOpener.h"
#include "engine/core/World.h"

namespace {

TEST(LinkOpenerTest, OnlyWebLinksWithAHostAndNoSpacesOrControlsPass) {
  struct Case {
    const char* url;
    bool web;
  } cases[] = {
      {"https://example.org/", true},
      {"http://example.org/page?x=1#top", true},
      {"HTTPS://Example.org", true},
      {"https://example.org/a;rm -rf", false},  // a space
      {"https://example.org/\n", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org/", false},
      {"--help", false},
      {"example.org", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::LinkOpener::isWebLink(c.url), c.web) << c.url;
}

// Records what it was asked to open.
class RecordingOpener final : public engine::LinkOpener {
 public:
  std::vector<std::string> opened;

 protected:
  bool launch(engine::World&, std::string_view url) override {
    opened.emplace_back(url);
    // Reports success, so a false from open with this opener in place means that the link was
    // refused before launch.
    return true;
  }
};

TEST(LinkOpenerTest, ARefusedLinkNeverReachesTheOpener) {
  engine::World world;
  RecordingOpener opener;
  EXPECT_FALSE(engine::LinkOpener::open(world, "https://example.org/")) << "no opener yet";
  world.provide<engine::LinkOpener>(&opener);
  EXPECT_FALSE(engine::LinkOpener::open(world, "file:///home"));
  EXPECT_TRUE(engine::LinkOpener::open(world, "https://example.org/"));
  // Only the accepted link was recorded; the file address never got as far as launch.
  EXPECT_EQ(opener.opened, (std::vector<std::string>{"https://example.org/"}));
  // The opener is declared after the world and dies first, so the world must not keep its pointer.
  world.provide<engine::LinkOpener>(nullptr);
}

}  // namespace
