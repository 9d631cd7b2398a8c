/*
 * Checks the keyboard's height reports and its handover between inputs, with clients that count
 * how often they lose it and a fixture that records each reported height.
 */
#include "platform/scene/software_keyboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace platform {
namespace {

// Owner supplies the Ref() handed to Show, so destroying a client also ends the lifetime the
// keyboard watches.
class Client : public Owner, public KeyboardClient {
 public:
  int taken = 0;
  void OnKeyboardTaken() override { ++taken; }
};

class SoftwareKeyboardTest : public ::testing::Test {
 protected:
  SoftwareKeyboardTest() {
    keyboard_.OnHeightChanged().Subscribe(lifetime_, [this](int h) { reports_.push_back(h); });
  }
  SoftwareKeyboard keyboard_;
  Lifetime lifetime_;
  std::vector<int> reports_;
};

TEST_F(SoftwareKeyboardTest, HeightIsZeroWhileHiddenAndEveryChangeIsReported) {
  keyboard_.SetShownHeight(700);  // hidden: no change to report
  EXPECT_EQ(keyboard_.height(), 0);
  Client a;
  keyboard_.Show(a, a.Ref());
  EXPECT_EQ(keyboard_.height(), 700);
  keyboard_.SetShownHeight(820);  // the device switched keyboards while shown
  keyboard_.SetShownHeight(820);
  keyboard_.Hide(a);
  keyboard_.SetShownHeight(-5);
  EXPECT_EQ(keyboard_.shownHeight(), 0);
  // Show reports 700, the first 820 is a change and the second is not, and Hide reports 0. The -5
  // is stored as 0 while hidden, so the height does not change again.
  EXPECT_EQ(reports_, (std::vector<int>{700, 820, 0}));
}

TEST_F(SoftwareKeyboardTest, AnotherInputTakesTheKeyboardWithoutHidingIt) {
  keyboard_.SetShownHeight(600);
  Client a, b;
  keyboard_.Show(a, a.Ref());
  keyboard_.Show(b, b.Ref());
  EXPECT_EQ(a.taken, 1);
  EXPECT_EQ(b.taken, 0);
  // The input that lost it hides nothing.
  keyboard_.Hide(a);
  EXPECT_TRUE(keyboard_.IsShownFor(b));
  // The handover goes from 600 to 600 with no dip to 0 between, so only the first Show reports.
  EXPECT_EQ(reports_, (std::vector<int>{600}));
  keyboard_.Hide(b);
  EXPECT_FALSE(keyboard_.visible());
}

TEST_F(SoftwareKeyboardTest, AClientThatIsGoneIsNeverCalled) {
  keyboard_.SetShownHeight(600);
  auto gone = std::make_unique<Client>();
  keyboard_.Show(*gone, gone->Ref());
  // Ends the lifetime without a Hide; the keyboard counts as hidden from here although no call
  // told it so.
  gone.reset();
  EXPECT_FALSE(keyboard_.visible());
  Client next;
  keyboard_.Show(next, next.Ref());  // would call into freed memory if the old client were told
  EXPECT_TRUE(keyboard_.IsShownFor(next));
}

TEST_F(SoftwareKeyboardTest, AListenerWhoseLifetimeEndedHearsNothing) {
  std::vector<int> heard;
  {
    Lifetime shortLived;
    keyboard_.OnHeightChanged().Subscribe(shortLived, [&heard](int h) { heard.push_back(h); });
  }
  Client a;
  keyboard_.SetShownHeight(500);
  keyboard_.Show(a, a.Ref());
  EXPECT_TRUE(heard.empty());
  // The fixture's own listener did hear 500, so the silence above comes from the ended lifetime.
  EXPECT_EQ(reports_, (std::vector<int>{500}));
}

}  // namespace
}  // namespace platform
