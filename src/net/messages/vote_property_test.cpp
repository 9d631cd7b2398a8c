/*
 * Checks the exact JSON text that vote settings and vote choices are sent as, and that settings
 * read back.
 */
#include "net/messages/vote_property.h"

#include <gtest/gtest.h>

#include <string>

#include "net/messages/vote_item_info.h"

namespace {

TEST(VoteProperty, WritesTheOptionBitsAndAnEmptyData) {
  struct Case {
    int32_t type;
    std::string json;
  };
  // Covers each combination of the two option bits; 3 is 1 + 2, both at once.
  const Case cases[] = {{0, R"({"type":0,"data":""})"},
                        {1, R"({"type":1,"data":""})"},
                        {2, R"({"type":2,"data":""})"},
                        {3, R"({"type":3,"data":""})"}};
  for (const Case& c : cases) {
    VoteProperty property;
    property.type = c.type;
    EXPECT_EQ(property.Write(), c.json);
    platform::Result<VoteProperty> read = VoteProperty::Read(c.json);
    // Must stop the test on failure, since the next line dereferences the result.
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->type, c.type);
  }
  EXPECT_FALSE(VoteProperty::Read("[]").ok());
  EXPECT_EQ(VoteProperty::Read("").value_or(VoteProperty{}).type, 0);
}

TEST(VoteItemInfo, WritesOneObjectPerChoiceWithContentBeforeSort) {
  EXPECT_EQ(VoteItemInfo::WriteList({}), "[]");
  // The sort numbers come from the caller; WriteList neither numbers nor reorders the choices.
  EXPECT_EQ(VoteItemInfo::WriteList({{"산책 🌸", 0}, {"독서", 1}, {"\"낮잠\"", 2}}),
            R"([{"content":"산책 🌸","sort":0},{"content":"독서","sort":1},{"content":"\"낮잠\"","sort":2}])");
  // A text that is not UTF-8 is sent with its bad byte replaced, never thrown over.
  EXPECT_EQ(VoteItemInfo::WriteList({{std::string("a\xff"), 0}}), "[{\"content\":\"a\xEF\xBF\xBD\",\"sort\":0}]");
}

}  // namespace
