/*
 * Keeps a list row's layout in step with two observable values and animates them to open or close
 * the row. Awake ties height and spacing to the layout components, and Fold moves both values
 * frame by frame. Drawing a record into the cell stops a running fold and closes the row at once.
 */
#include "testscenes/ui_cell_test_row.h"

#include <algorithm>

#include "platform/runtime/routine.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_element.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/widgets.h"
#include "platform/text/format.h"

namespace Test {

void UI_Cell_Test::Awake() {
  LoopCellBase::Awake();
  height.Subscribe(lifetime(), [this](const float& h) {
    if (layoutElement) layoutElement->preferredHeight = h;
  });
  spacing.Subscribe(lifetime(), [this](const float& s) {
    if (verticalLayoutGroup) verticalLayoutGroup->spacing = s;
  });
}

void UI_Cell_Test::OnUpdateScroll(int idx, const UI::CellRow& data, IGameUI*) {
  index = idx;
  gameObject().SetName(platform::text::Format("Cell_{0}", idx));
  if (auto entry = data ? data->Data<CellDataTest>() : nullptr)
    if (textName) textName->text = entry->name;
  // Stopped before the height is set, or the fold's next frame would overwrite the closed height.
  fold_.Stop();
  height.SetValue(MAIN_CONTENT_HEIGHT);
  if (objSubContents) objSubContents->SetActive(false);
}

void UI_Cell_Test::ShowSubContents() {
  // With the default five sub contents the target is 5 * 30 + 50 = 200.
  fold_ = StartRoutine(Fold(subContentCount * SUB_CONTENT_HEIGHT + MAIN_CONTENT_HEIGHT, 0, kShowSeconds));
  if (objSubContents) objSubContents->SetActive(true);
}

platform::Routine UI_Cell_Test::HideSubContents() {
  fold_ = StartRoutine(Fold(MAIN_CONTENT_HEIGHT, kClosedSpacing, kHideSeconds));
  co_await platform::SecondsRealtime(kHideSeconds);
  if (objSubContents) objSubContents->SetActive(false);
}

platform::Routine UI_Cell_Test::Fold(float toHeight, float toSpacing, double seconds) {
  // Starting from the current values keeps a fold begun midway from jumping.
  const float fromHeight = height.Value();
  const float fromSpacing = spacing.Value();
  const double start = platform::Runtime::Instance().time().time;
  while (true) {
    // Capped at 1 so the last step lands on the targets. Opening from 50 to 200 over 0.5 seconds
    // gives f = 0.5 after 0.25 seconds: height 125, spacing -15.
    const double f = std::min(1.0, (platform::Runtime::Instance().time().time - start) / seconds);
    height.SetValue(static_cast<float>(fromHeight + (toHeight - fromHeight) * f));
    spacing.SetValue(static_cast<float>(fromSpacing + (toSpacing - fromSpacing) * f));
    if (f >= 1) co_return;
    co_await platform::NextFrame();
  }
}

}  // namespace Test
