/*
 * Drives a wheel in a real scene and checks its index, its panel count and the exact list of
 * reports, including the cases that must stay silent.
 */
#include "platform/scene/scroll/snap_wheel.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

class SnapWheelTest : public ::testing::Test {
 protected:
  SnapWheelTest() : runtime_(std::make_unique<ManualClock>()) {
    GameObject* go = GameObject::Create("Wheel", &runtime_.scene().root());
    wheel_ = go->AddComponent<SnapWheel>();
    wheel_->onCentred().Subscribe(lifetime_, [this](int now, int before) { reports_.emplace_back(now, before); });
  }
  void Add(int n) {
    for (int i = 0; i < n; ++i) wheel_->AddPanel(GameObject::Create("P", nullptr));
  }

  Runtime runtime_;
  // Declared after runtime_ and so destroyed before it: the subscription ends while the runtime
  // still exists.
  Lifetime lifetime_;
  SnapWheel* wheel_ = nullptr;
  std::vector<std::pair<int, int>> reports_;
};

TEST_F(SnapWheelTest, FirstPanelIsCentredQuietlyAndMovesReportNewAndPrevious) {
  Add(5);
  EXPECT_EQ(wheel_->PanelCount(), 5);
  EXPECT_EQ(wheel_->CurrentPanel(), 0);
  EXPECT_TRUE(reports_.empty());
  wheel_->GoToPanel(3);
  wheel_->GoToPanel(3);   // already centred: nothing to report
  wheel_->GoToPanel(99);  // past the end: the last panel
  // From 0 to 3 gives {3, 0}; 99 is clamped to 4 and gives {4, 3}. The repeated 3 adds nothing.
  EXPECT_EQ(reports_, (std::vector<std::pair<int, int>>{{3, 0}, {4, 3}}));
  EXPECT_EQ(wheel_->Panel(4)->parent(), &wheel_->gameObject());
}

TEST_F(SnapWheelTest, RemovingTheCentredLastPanelSettlesOnTheNewLast) {
  Add(3);
  wheel_->GoToPanel(2);
  // Drops the report of the move to 2, so that only the one caused by the removal is compared
  // below.
  reports_.clear();
  wheel_->RemoveLast();
  EXPECT_EQ(wheel_->PanelCount(), 2);
  EXPECT_EQ(wheel_->CurrentPanel(), 1);
  EXPECT_EQ(reports_, (std::vector<std::pair<int, int>>{{1, 2}}));
  wheel_->RemoveAll();
  EXPECT_EQ(wheel_->PanelCount(), 0);
  EXPECT_EQ(wheel_->CurrentPanel(), -1);
  EXPECT_EQ(wheel_->Panel(0), nullptr);
  wheel_->RemoveLast();  // empty: no effect
  // Emptying put the index back to -1, so this panel becomes the starting one again.
  Add(1);
  EXPECT_EQ(wheel_->CurrentPanel(), 0);
}

}  // namespace
}  // namespace platform
