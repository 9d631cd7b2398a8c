/*
 * Fills a list with numbered test rows when the component starts, each in its own container, from
 * name:0 to name:39.
 */
#include "testscenes/ui_scroll_view_test_mono.h"

#include <memory>

#include "platform/text/format.h"
#include "testscenes/ui_cell_test_row.h"

namespace Test {

void UI_ScrollView_TestMono::Start() {
  datas.clear();
  for (int i = 0; i < kRowCount; ++i) {
    auto row = std::make_shared<UI::CellDataContainer>();
    row->SetData(std::make_shared<CellDataTest>(CellDataTest{platform::text::Format("name:{0}", i)}));
    datas.push_back(row);
  }
}

}  // namespace Test
