#include "engine/host/webcore/WebLink.h"

#include <gtest/gtest.h>

namespace {

TEST(WebLink, OnlyHttpAndHttpsAddressesOpen) {
  const struct {
    const char* url;
    bool opens;
  } cases[] = {
      {"https://example.org/crunchpup", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"https://", false},
      {"javascript:alert(1)", false},
      {" javascript:alert(1)", false},
      {"data:text/html,<script>1</script>", false},
      {"file:///etc/passwd", false},
      {"//example.org", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::isWebLink(c.url), c.opens) << c.url;
}

}  // namespace
