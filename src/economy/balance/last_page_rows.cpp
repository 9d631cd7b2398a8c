/*
 * Appends a reply's rows to the kept list, gives the view the whole list on a first page or just
 * the new rows later, and tells the pager whether more pages remain.
 */
#include "economy/balance/last_page_rows.h"

#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"

namespace UI {

void LastPageRows::Show(std::vector<CellRow> added, int32_t lastPage, bool isInit, const Parts& parts) {
  rows_.insert(rows_.end(), added.begin(), added.end());
  if (isInit) {
    lastPage_ = lastPage;
    ListPage::ShowFirstPage(parts.view, parts.objEmpty, rows_, parts.ui);
    if (parts.pager) parts.pager->SetFirstPage(static_cast<int>(added.size()));
  } else if (parts.view) {
    parts.view->AddData(added);
  }
  // With a last page of 3, CurPage 2 keeps paging open and CurPage 3 ends it.
  if (parts.pager) parts.pager->SetEndOfData(parts.pager->CurPage() >= (isInit ? lastPage_ : lastPage));
}

}  // namespace UI
