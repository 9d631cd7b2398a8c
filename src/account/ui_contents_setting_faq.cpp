/*
 * Turns the questions into list rows, prepares the scroll view, then hands it the rows and
 * refreshes it; without a scroll view nothing happens.
 */
#include "account/ui_contents_setting_faq.h"

#include <memory>

#include "account/faq_data_element.h"
#include "account/setting_list_rows.h"
#include "app/lists/cell_data_container.h"
#include "app/lists/infinity_scroll_view.h"

namespace UI {

void UI_Contents_Setting_FAQ::InitContents(const std::vector<FaqStructure>& datas) {
  if (!scroll) return;
  const std::vector<CellRow> rows = SettingListRows<FaqDataElement>(datas);
  scroll->InitScrollView();
  scroll->SetData(rows);
  scroll->Refresh();
}

}  // namespace UI
