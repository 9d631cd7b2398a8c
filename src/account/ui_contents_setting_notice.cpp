/*
 * Fills the notice list and brings one notice into view or opens it by key. FocusItem works on the
 * row data, while ForceOpen works on the cells now under the list's content, so a notice without a
 * cell there cannot be opened.
 */
#include "account/ui_contents_setting_notice.h"

#include <memory>

#include "account/notice_data_element.h"
#include "account/setting_list_rows.h"
#include "account/ui_contents_unit_notice_element.h"
#include "app/lists/cell_data_container.h"
#include "app/lists/infinity_scroll_view.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scroll/loop_scroll_rect.h"

namespace UI {

void UI_Contents_Setting_Notice::InitContents(const std::vector<InquiryStructure>& datas, IGameUI* ui) {
  if (!scroll) return;
  const std::vector<CellRow> rows = SettingListRows<NoticeDataElement>(datas);
  scroll->InitScrollView();
  scroll->SetData(rows, ui);
  scroll->Refresh();
}

void UI_Contents_Setting_Notice::FocusItem(int notice_key) {
  if (!scroll) return;
  const int index = scroll->FindIndex([notice_key](const CellRow& row) {
    // Empty rows and rows holding another data type count as no match.
    auto element = row ? row->Data<NoticeDataElement>() : nullptr;
    return element && element->data.notice_key == notice_key;
  });
  if (index >= 0 && scroll->RecyclingScrollRect()) scroll->RecyclingScrollRect()->ScrollToCell(index, kFocusSpeed);
}

void UI_Contents_Setting_Notice::ForceOpen(int notice_key) {
  platform::LoopScrollRect* list = scroll ? scroll->RecyclingScrollRect() : nullptr;
  if (!list || !list->content()) return;
  platform::GameObject* content = list->content();
  for (size_t i = 0; i < content->childCount(); ++i) {
    platform::GameObject* child = content->child(i);
    auto* cell = child->GetComponent<UI_ContentsUnit_NoticeElement>();
    // A cell keeps its Data until it is given another row, so an inactive one could still match
    // the key; the activity check skips it.
    if (cell && child->activeSelf() && cell->Data && cell->Data->data.notice_key == notice_key) {
      cell->ForceOpen();
      return;
    }
  }
}

}  // namespace UI
