/*
 * Checks the step bar and the add-new tile on bare templates, without a host. Both keep what they
 * were first given: a lit mark stays lit, and the first real action stays bound.
 */
#include "kit/writing/ui_contents_writing_bar.h"

#include <gtest/gtest.h>

#include <vector>

#include "kit/writing/ui_contents_unit_writing_addnew.h"

namespace {

std::vector<bool> Lit(const UI::UI_Contents_Writing_Bar& bar) {
  std::vector<bool> lit;
  for (const platform::GameObject* mark : bar.goBarSteps) lit.push_back(mark->activeSelf());
  return lit;
}

// Each case applies its steps in order to a fresh bar, since marks do not go off again. Steps 2
// then 1 must still show two marks, while 1 alone shows one.
TEST(UI_Contents_Writing_Bar, LightsTheFirstStepsAndNeverTurnsAMarkOff) {
  struct Case {
    std::vector<int> steps;
    std::vector<bool> lit;
  } cases[] = {
      {{}, {false, false, false}},   {{2}, {true, true, false}},   {{1}, {true, false, false}},
      {{2, 1}, {true, true, false}}, {{0}, {false, false, false}}, {{-4}, {false, false, false}},
      {{99}, {true, true, true}},
  };
  for (const Case& c : cases) {
    auto tree = UI::UI_Contents_Writing_Bar::BuildTemplate();
    auto* bar = tree->GetComponent<UI::UI_Contents_Writing_Bar>();
    ASSERT_EQ(bar->goBarSteps.size(), 3u);
    for (int step : c.steps) bar->SetBar(step);
    EXPECT_EQ(Lit(*bar), c.lit) << (c.steps.empty() ? -1 : c.steps.front());
  }
}

TEST(UI_ContentsUnit_Writing_Addnew, KeepsTheFirstActionItIsGiven) {
  auto tree = UI::UI_ContentsUnit_Writing_Addnew::BuildTemplate();
  auto* tile = tree->GetComponent<UI::UI_ContentsUnit_Writing_Addnew>();
  int first = 0;
  int second = 0;
  // A null action must not take the slot, so the first callable after it is the one kept. Two
  // clicks then raise its counter to 2 and leave the other at 0.
  tile->SetButtonAction(nullptr);
  tile->SetButtonAction([&] { ++first; });
  tile->SetButtonAction([&] { ++second; });
  tile->BtnAddNew()->OnPointerClick();
  tile->BtnAddNew()->OnPointerClick();
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 0);
}

}  // namespace
