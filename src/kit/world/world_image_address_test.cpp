/*
 * Runs a table of paths through both the check and the address builder, expecting them to agree on
 * each row.
 */
#include "kit/world/world_image_address.h"

#include <gtest/gtest.h>

#include <string>

#include "services/world/globals.h"
#include "testing/scoped_image_url.h"

namespace {

TEST(WorldImageAddress, OnlyAPlainRelativePathIsAppendedToTheImageBase) {
  struct Case {
    std::string path;
    bool plain;
  };
  // The Korean name shows that non-ASCII bytes are accepted, and "c..d" that dots inside a longer
  // segment are too. The row with a NUL gives its length of 6, as the string would otherwise end
  // after "x".
  const Case cases[] = {
      {"world/101/cover.png", true},
      {"사진/별빛 1.jpg", true},
      {"a.b/c..d/e", true},
      {"", false},
      {"/etc/passwd", false},
      {"https://elsewhere.test/x.png", false},
      {"file:///tmp/x.png", false},
      {"//elsewhere.test/x.png", false},
      {"../secrets.png", false},
      {"world/../../x.png", false},
      {"world/./x.png", false},
      {"world//x.png", false},
      {"world/", false},
      {"world\\..\\x.png", false},
      {"%2e%2e/x.png", false},
      {"x.png?redirect=1", false},
      {"x.png#frag", false},
      {std::string("x\0.png", 6), false},
      {"x\n.png", false},
      {"x\x7f.png", false},
  };
  // Fixes the image base for the test, so the expected addresses can be spelled out.
  const testhost::ScopedImageUrl imageUrl("http://img.test/");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(WorldImageAddress::IsPlainRelativePath(c.path), c.plain);
    auto address = WorldImageAddress::Of(c.path);
    EXPECT_EQ(address.has_value(), c.plain);
    if (c.plain) {
      EXPECT_EQ(*address, "http://img.test/" + c.path);
    }
  }
}

}  // namespace
