/*
 * Checks, with a counting maker, that the permission checker is built on the first question and
 * then asked afresh each time, and that the local one answers without a maker.
 */
#include "services/agents/android_notification_status.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class AndroidNotificationStatusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AndroidNotificationStatus::SetMaker([this] {
      ++made_;
      auto checker = std::make_unique<platform::LocalNotificationPermission>(false);
      // Borrowed: the status class owns the checker, so this pointer holds until SetMaker drops
      // it.
      checker_ = checker.get();
      return checker;
    });
  }
  // The maker captures this fixture and must not outlive it.
  void TearDown() override { AndroidNotificationStatus::SetMaker(nullptr); }

  int made_ = 0;
  platform::LocalNotificationPermission* checker_ = nullptr;
};

TEST_F(AndroidNotificationStatusTest, TheCheckerIsMadeOnceAndAskedEveryTime) {
  EXPECT_EQ(made_, 0);
  EXPECT_FALSE(AndroidNotificationStatus::AreNotificationsEnabledInternal());
  ASSERT_NE(checker_, nullptr);
  checker_->SetEnabled(true);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(AndroidNotificationStatus::AreNotificationsEnabledInternal());
  checker_->SetEnabled(false);
  EXPECT_FALSE(AndroidNotificationStatus::AreNotificationsEnabledInternal());
  EXPECT_EQ(made_, 1);
}

TEST_F(AndroidNotificationStatusTest, WithoutAMakerThisMachinesCheckerAnswers) {
  AndroidNotificationStatus::SetMaker(nullptr);
  EXPECT_TRUE(AndroidNotificationStatus::AreNotificationsEnabledInternal());
  EXPECT_EQ(made_, 0);
}

}  // namespace
