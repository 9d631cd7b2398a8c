/*
 * Checks the switch on a real canvas with real taps, following the shown side and the reports
 * apart from each other.
 */
#include "world/sheets/edit/form/ui_contents_unit_toggle_button.h"

#include <gtest/gtest.h>

#include <vector>

#include "testing/feature_fixture.h"

namespace {

using UI::UI_ContentsUnit_ToggleButton;

class ToggleButtonTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Start();
    toggle_ = gm().UICanvas()
                  ->Adopt(UI_ContentsUnit_ToggleButton::BuildTemplate())
                  ->GetComponent<UI_ContentsUnit_ToggleButton>();
  }
  UI_ContentsUnit_ToggleButton* toggle_ = nullptr;
};

TEST_F(ToggleButtonTest, TapsFlipTheSidesAndReportTheAxisAForcedFlipReportsNothing) {
  std::vector<eMBTI> heard;
  toggle_->onClick = [&](eMBTI axis) { heard.push_back(axis); };
  toggle_->InitToggle(eMBTI::TF);
  // A second subscription would flip twice per tap, and the first step would then end at 0 instead
  // of 1.
  toggle_->InitToggle(eMBTI::TF);  // taken once, however often it is readied
  struct Step {
    bool tap;  // else a forced flip
    int direction;
  } const steps[] = {{true, 1}, {true, 0}, {false, 1}, {true, 0}, {false, 1}, {false, 0}};
  // From the left side the six steps give 1, 0, 1, 0, 1, 0, with three taps among them, so TF must
  // be heard three times.
  int taps = 0;
  for (const Step& s : steps) {
    if (s.tap) {
      ASSERT_EQ(host().Tap(&toggle_->gameObject()), platform::TapResult::Clicked);
      ++taps;
    } else {
      toggle_->ForceClick();
    }
    EXPECT_EQ(toggle_->GetDirection(), s.direction);
    EXPECT_EQ(toggle_->objLeft->activeSelf(), s.direction == 0);
    EXPECT_EQ(toggle_->objRight->activeSelf(), s.direction == 1);
  }
  EXPECT_EQ(heard, std::vector<eMBTI>(static_cast<size_t>(taps), eMBTI::TF));

  // Puts the right side up first, so the reset to 0 below is a real change.
  toggle_->ForceClick();
  toggle_->InitToggle(eMBTI::JP);
  EXPECT_EQ(toggle_->GetDirection(), 0) << "readying shows the left side";
  EXPECT_EQ(toggle_->mbtiType, eMBTI::JP);
}

}  // namespace
