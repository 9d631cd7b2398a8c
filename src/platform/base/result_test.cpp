/*
 * Checks Result through a small function that fails on odd numbers, through strings read from the
 * wrong side, through a move-only value and through the void form.
 */
#include "platform/base/result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace platform {
namespace {

// Both returns convert implicitly: the int becomes the value side, the Error from Fail the error
// side. Half(4) holds 2, Half(3) holds "3 is odd".
Result<int> Half(int n) {
  if (n % 2 != 0) return Fail(std::to_string(n) + " is odd");
  return n / 2;
}

TEST(ResultTest, HoldsAValueOrTheTextOfItsError) {
  const struct {
    int n;
    bool ok;
    int value;
    const char* error;
  } cases[] = {{4, true, 2, ""}, {0, true, 0, ""}, {3, false, -1, "3 is odd"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    Result<int> r = Half(c.n);
    ASSERT_EQ(r.ok(), c.ok);
    EXPECT_EQ(static_cast<bool>(r), c.ok);
    // The fallback -1 is no half in the table, so it shows that the error row took the fallback.
    EXPECT_EQ(r.value_or(-1), c.value);
    if (c.ok) {
      EXPECT_EQ(*r, c.value);
      EXPECT_TRUE(r == c.value);
    } else {
      EXPECT_EQ(r.error(), c.error);
      EXPECT_FALSE(r == c.value);
    }
  }
}

TEST(ResultTest, ReadingTheWrongSideThrowsInsteadOfReadingGarbage) {
  Result<std::string> failed = Fail("gone");
  EXPECT_THROW((void)failed.value(), std::bad_variant_access);
  Result<std::string> held = std::string("kept");
  EXPECT_THROW((void)held.error(), std::bad_variant_access);
}

TEST(ResultTest, MovesOutAValueThatCannotBeCopied) {
  Result<std::unique_ptr<int>> r = std::make_unique<int>(7);
  // Only the rvalue overload of value() can hand out a unique_ptr by move.
  std::unique_ptr<int> taken = std::move(r).value();
  ASSERT_TRUE(taken);
  EXPECT_EQ(*taken, 7);
}

TEST(ResultTest, VoidResultsSaySuccessOrWhy) {
  Result<void> done = Done{};
  EXPECT_TRUE(done.ok());
  EXPECT_TRUE(done.error().empty());
  Result<void> failed = Fail("disk full");
  EXPECT_FALSE(failed);
  EXPECT_EQ(failed.error(), "disk full");
}

}  // namespace
}  // namespace platform
