/*
 * Names a cell after its row and fills the scene's list once at start, doing nothing when no list
 * is set.
 */
#include "testscenes/scroll_unit_test_cells.h"

#include <vector>

#include "platform/scene/game_object.h"
#include "platform/text/format.h"

namespace Test {

void Scroll_Unit_Test::OnUpdateScroll(int idx, const UI::CellRow&, IGameUI*) {
  gameObject().SetName(platform::text::Format("Scroll_Unit_Test:{0}", idx));
}

void Scroll_Test_Mono::Start() {
  if (!scrollView) return;
  std::vector<UI::CellRow> rows;
  // Each row gets its own container, so no two rows share data.
  for (int i = 0; i < kRowCount; ++i) rows.push_back(std::make_shared<UI::CellDataContainer>());
  scrollView->SetData(rows);
}

}  // namespace Test
