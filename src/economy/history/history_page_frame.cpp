/*
 * Lays out and wires the header that two history pages have in common. Build creates the bars and
 * the notice and returns their pointers; Bind later gives them texts and callbacks, skipping a bar
 * that is null. No state is kept between the two calls.
 */
#include "economy/history/history_page_frame.h"

#include <utility>

#include "app/controls/ui_common_tab_bar.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"

namespace UI {

HistoryPageFrame HistoryPageFrame::Build(platform::GameObject* root) {
  HistoryPageFrame frame;
  frame.txtNotice = parts::Label("TxtNotice", root, {0, 0});
  platform::RectTransform& notice = frame.txtNotice->transform();
  notice.anchorMin = {0.5f, 1};
  notice.anchorMax = {0.5f, 1};
  // Centres the notice in its band: -140 - 96 - 40 = -276, the middle of 236 to 316, where
  // kListTop begins.
  notice.anchoredPosition = {0, -kTopBarHeight - kTabBarHeight - kNoticeHeight / 2};
  frame.tabBar = UI_Common_Tab_Bar::BuildAcrossTop(root, kTopBarHeight, kTabBarHeight);
  frame.topBar = UI_Contents_MainMenuBar::BuildUnder(root, "TopBar");
  return frame;
}

void HistoryPageFrame::Bind(UI_Contents_MainMenuBar* topBar, UI_Common_Tab_Bar* tabBar, const std::string& titleKey,
                            platform::OwnerRef owner, std::function<void()> onClickTop,
                            std::function<void(int, int, std::function<void()>)> onClickTab) {
  if (topBar) {
    topBar->SetType(UI_Contents_MainMenuBar::eType::Btn_Back | UI_Contents_MainMenuBar::eType::Txt_Title);
    topBar->SetTitle(TxtMgr::Get(titleKey));
    topBar->onClickTop = platform::BindToOwner<>(owner, std::move(onClickTop));
  }
  if (tabBar) {
    // The order fixes the tab indices: 0 is charges, 1 is spending.
    tabBar->SetText({TxtMgr::Get("Charge_History"), TxtMgr::Get("Pay_History")});
    tabBar->onClickTab = platform::BindToOwner<int, int, std::function<void()>>(owner, std::move(onClickTab));
  }
}

}  // namespace UI
