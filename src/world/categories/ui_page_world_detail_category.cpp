#include "world/categories/ui_page_world_detail_category.h"

#include <string>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/lists/infinity_scroll_view.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/loop_scroll_rect.h"
#include "platform/scene/view_template.h"
#include "world/categories/ui_contents_unit_world_add_category.h"

namespace UI {

namespace {

constexpr float kTopBarHeight = 140;

}  // namespace

void UI_Page_World_Detail_Category::Awake() {
  Base::Awake();
  if (scrollView)
    scrollView->onAddItem = platform::BindToOwner<platform::GameObject&>(Ref(), [this](platform::GameObject& cell) {
      if (auto* row = cell.GetComponent<UI_ContentsUnit_World_Add_Category>()) row->SetState(ownerState);
    });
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
    topBar->onClickBack = platform::BindToOwner<>(Ref(), [this] {
      if (onClickClose) onClickClose();
    });
  }
  if (!scrollView) return;
  scrollView->Clear();
  scrollView->SetData(dataList, ui);
}

void UI_Page_World_Detail_Category::ScrollToTop() {
  if (platform::LoopScrollRect* list = scrollView ? scrollView->RecyclingScrollRect() : nullptr)
    list->ScrollToCell(0, kScrollToTopSpeed);
}

std::unique_ptr<platform::GameObject> UI_Page_World_Detail_Category::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_World_Detail_Category>();
  view->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  GameObject* list = GameObject::Create("InfinityScroll", root.get());
  list->transform().Stretch();
  list->transform().sizeDelta = {0, -kTopBarHeight};
  list->transform().anchoredPosition = {0, -kTopBarHeight / 2};
  list->AddComponent<platform::LoopScrollRect>();
  view->scrollView = list->AddComponent<InfinityScrollView>();
  view->scrollView->cellTemplate = std::make_shared<const platform::ViewTemplate>(platform::ViewTemplate{
      std::string(UI_ContentsUnit_World_Add_Category::kTypeName), &UI_ContentsUnit_World_Add_Category::BuildTemplate});
  return root;
}

}  // namespace UI
