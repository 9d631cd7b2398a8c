/*
 * Fills the bank picker with rows of icons under a top bar that closes it. BuildTemplate makes the
 * empty popup, and InitPage then copies the banks, drops the old rows and builds and fills new
 * ones. A tap only runs onSelect; closing the popup after a choice is left to the caller.
 */
#include "kit/bank/ui_popup_select_bank.h"

#include <string>
#include <utility>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/bank/ui_contents_unit_bank_list.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/scene/widgets.h"

namespace UI {

namespace {

constexpr float kTopBarHeight = 150;

}  // namespace

int UI_Popup_SelectBank::RowCount(int banks) {
  // Rounds up: 3 banks give 2 / 3 + 1 = 1 row, 4 give 3 / 3 + 1 = 2. Zero needs its own case,
  // since -1 / 3 is 0 and the sum would be 1.
  return banks <= 0 ? 0 : (banks - 1) / UI_ContentsUnit_BankList::kIconsPerRow + 1;
}

void UI_Popup_SelectBank::InitPage(const std::vector<BankListStructure>& datas, std::function<void(int32_t)> onSelect) {
  // Copied before any address into datas_ is taken below, so the caller's vector need not outlive
  // this call.
  datas_ = datas;
  if (topUI) {
    topUI->SetData_LeftTextTitleOnly(TxtMgr::Get("Popup_SelectBank_Title"), true);
    topUI->onClose = platform::BindToOwner<>(Ref(), [this] {
      if (iGameUI) iGameUI->DestroyUI(this);
    });
  }
  // A repeated call starts from no rows; otherwise the new ones would be added below the old.
  for (UI_ContentsUnit_BankList* row : rows) platform::GameObject::Destroy(&row->gameObject());
  rows.clear();
  if (!content) return;
  const int count = RowCount(static_cast<int>(datas_.size()));
  for (int r = 0; r < count; ++r) {
    const std::string name = "Row" + std::to_string(r);
    UI_ContentsUnit_BankList* row = UI_ContentsUnit_BankList::BuildUnder(content, name.c_str());
    row->InitAfterCreation(iGameUI);
    row->SetButtonCallback(onSelect);
    UI_ContentsUnit_BankList::Row banks;
    for (int i = 0; i < UI_ContentsUnit_BankList::kIconsPerRow; ++i) {
      const size_t at = static_cast<size_t>(r * UI_ContentsUnit_BankList::kIconsPerRow + i);
      // Nulls pad the last row: with four banks, r = 1 looks at 3, 4 and 5 and pushes one record
      // and two nulls, which hide their icons.
      banks.push_back(at < datas_.size() ? &datas_[at] : nullptr);
    }
    row->OnUpdateScroll(r, banks, iGameUI);
    rows.push_back(row);
  }
}

std::unique_ptr<platform::GameObject> UI_Popup_SelectBank::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* popup = root->AddComponent<UI_Popup_SelectBank>();
  popup->topUI = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "TopBar");
  platform::GameObject* body = platform::GameObject::Create("Scroll", root.get());
  body->transform().Stretch();
  // Keeps the scroll area below the top 150 units, where the top bar goes.
  body->transform().SetOffsetMax({0, -kTopBarHeight});
  popup->scrollRect = body->AddComponent<platform::ScrollRect>();
  popup->scrollRect->horizontal = false;
  platform::VerticalLayoutGroup* column = parts::ScrollColumn(body, 0);
  popup->scrollRect->SetContent(&column->gameObject());
  popup->content = &column->gameObject();
  return root;
}

}  // namespace UI
