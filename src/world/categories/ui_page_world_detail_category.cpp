/*
 * Shows a single list of category rows under a top bar. Awake binds the list's cells,
 * InitAfterCreation gives the scroll view its UI, and InitPage sets up the bar and fills the list.
 * The owning state supplies ownerState and onClickClose, and both are read at the moment of use.
 */
#include "world/categories/ui_page_world_detail_category.h"

#include <string>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/view_template.h"
#include "world/categories/ui_contents_unit_world_add_category.h"

namespace UI {

void UI_Page_World_Detail_Category::Awake() {
  Base::Awake();
  // The whole list comes in one answer: its end asks for nothing.
  ListPage::BindList(
      Ref(), scrollView,
      [this](platform::GameObject& cell) {
        // Each cell takes ownerState when it is bound, so the state must be set before InitPage
        // fills the list.
        if (auto* row = cell.GetComponent<UI_ContentsUnit_World_Add_Category>()) row->SetState(ownerState);
      },
      nullptr);
}

void UI_Page_World_Detail_Category::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (scrollView) scrollView->iUI = ui;
  if (topBar) topBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
}

void UI_Page_World_Detail_Category::InitPage(const std::vector<CellRow>& dataList, IGameUI* ui) {
  if (topBar) {
    topBar->SetType(UI_Contents_MainMenuBar::eType::Type_WorldViewCategory);
    topBar->SetTitle(TxtMgr::Get("World_Category_Setting"));
    // onClickClose is looked up on each press, so it may be set or changed after InitPage; while
    // it is empty, back does nothing.
    topBar->onClickBack = platform::BindToOwner<>(Ref(), [this] {
      if (onClickClose) onClickClose();
    });
  }
  if (!scrollView) return;
  // Emptied first, so that a repeated InitPage starts from a clear list.
  scrollView->Clear();
  scrollView->SetData(dataList, ui);
}

void UI_Page_World_Detail_Category::ScrollToTop() { ListPage::ScrollToTop(scrollView, kScrollToTopSpeed); }

std::unique_ptr<platform::GameObject> UI_Page_World_Detail_Category::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_World_Detail_Category>();
  view->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  view->scrollView =
      ListPage::BuildList(*root, {.listName = "InfinityScroll",
                                  .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_World_Add_Category>()})
          .view;
  return root;
}

}  // namespace UI
