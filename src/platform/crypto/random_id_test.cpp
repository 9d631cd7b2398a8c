/*
 * Draws 1000 ids and checks the length, the digits and, through the set's insert result, that none
 * has come up before.
 */
#include "platform/crypto/random_id.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace platform::crypto {
namespace {

TEST(RandomIdTest, IdsAreHexOf128BitsAndNeverRepeat) {
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    const std::string id = NewRandomId();
    ASSERT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_TRUE(seen.insert(id).second) << "repeated " << id;
  }
}

}  // namespace
}  // namespace platform::crypto
