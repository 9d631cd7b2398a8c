/*
 * Lists the support items that are still unused and runs the popup that spends one on a writer.
 * LoadItems asks the server and passes a good reply to SetData, which remembers the writer and
 * packs the items into rows of two. A tap leads through OnClickItem to ShowUsePopupImpl, which
 * hides the page once the popup has slid in. Closing runs HideUsePopupImpl, which shows the page
 * again, resumes the current state and then removes the popup. uiPopupUse, popupOpening_ and
 * popupClosing_ keep these routines from overlapping.
 */
#include "economy/support/ui_page_support_item_list.h"

#include <utility>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/states/abstract_game_state.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "economy/items/bg_item_pair_cell_data.h"
#include "economy/shop/state_shop.h"
#include "economy/support/ui_contents_unit_my_items_use_support_pair.h"
#include "economy/support/ui_popup_use_support_item.h"
#include "net/http_connector.h"
#include "net/service_requests.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {
using platform::GameObject;
constexpr int32_t kUnused = 0;
// Hearts and emoticons.
constexpr const char* kSupportKinds = "3,4";
}  // namespace

void UI_Page_SupportItem_List::Awake() {
  Base::Awake();
  if (mainTopBar) {
    mainTopBar->SetType(UI_Contents_MainMenuBar::eType::Btn_Back | UI_Contents_MainMenuBar::eType::Txt_Title);
    mainTopBar->SetTitle(TxtMgr::Get("Title_Support_Item"));
    mainTopBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
  if (btnShop)
    btnShop->onClick().Subscribe(lifetime(), [this] {
      if (iGame) PushOverCurrent<GameState::StateShop>(*iGame, std::make_shared<LoadStateParam>());
    });
  if (txtEmpty) txtEmpty->text = TxtMgr::Get("MyItems_Empty");
  if (txtShop) txtShop->text = TxtMgr::Get("Btn_GoTo_Shop");
}

void UI_Page_SupportItem_List::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (!scrollView) return;
  scrollView->iUI = ui;
  // A cell holds a pair of items. Each new one gets the UI handle first and then the tap handler,
  // which receives the item of the half that was tapped.
  scrollView->onAddItem = platform::BindToOwner<GameObject&>(Ref(), [this](GameObject& cell) {
    auto* pair = cell.GetComponent<UI_ContentsUnit_MyItems_Use_Support_Pair>();
    if (!pair) return;
    pair->InitAfterCreation(iGameUI);
    pair->onClickItem = platform::BindToOwner<const BuyItemStructure&>(
        Ref(), [this](const BuyItemStructure& item) { OnClickItem(item); });
  });
}

void UI_Page_SupportItem_List::SetData(const std::vector<BuyItemStructure>& items, int32_t writerKey,
                                       const std::string& name) {
  // Kept for the popup: the writer is read when an item is tapped, not when the rows are built.
  writerUserKey = writerKey;
  writerName = name;
  std::vector<BuyItemStructure> unused;
  for (const BuyItemStructure& item : items)
    if (item.status == kUnused) unused.push_back(item);
  const bool empty = unused.empty();
  // List and empty notice exclude each other, and used items don't count: a reply with nothing but
  // used items shows the notice.
  if (scrollView) scrollView->gameObject().SetActive(!empty);
  if (objEmpty) objEmpty->SetActive(empty);
  if (!scrollView) return;
  std::vector<CellRow> rows;
  // Five unused items give the rows (0,1), (2,3) and (4, none); the last row's data2 stays unset
  // when the count is odd.
  for (size_t i = 0; i < unused.size(); i += 2) {
    auto row = std::make_shared<BgItemPairCellData>();
    row->data1 = unused[i];
    if (i + 1 < unused.size()) row->data2 = unused[i + 1];
    rows.push_back(std::move(row));
  }
  // Cleared even when no rows follow, so that no item spent in the meantime stays in the list.
  scrollView->Clear();
  if (!rows.empty()) scrollView->SetData(rows, iGameUI);
}

// The name is taken by value because the routine still needs it after waiting for the server, when
// the caller's string may be gone.
platform::Routine UI_Page_SupportItem_List::LoadItems(int32_t writerKey, std::string name) {
  const auto items =
      co_await HttpConnector::Instance().Await(&ServiceRequests::ReqBuyItemList, std::string(kSupportKinds));
  // The reply is read only after ok(), and its items only when the server reports err 0.
  if (items.ok() && items.reply->result.err == 0) SetData(items.reply->itemList, writerKey, name);
}

// Undoes the pairing of SetData: left half, then right half, row by row. Rows of another kind and
// unset halves are skipped.
std::vector<BuyItemStructure> UI_Page_SupportItem_List::Items() const {
  std::vector<BuyItemStructure> items;
  if (!scrollView) return items;
  for (const CellRow& row : scrollView->Datas())
    if (auto* pair = dynamic_cast<BgItemPairCellData*>(row.get()))
      for (const auto* half : {&pair->data1, &pair->data2})
        if (*half) items.push_back(**half);
  return items;
}

void UI_Page_SupportItem_List::OnClickItem(const BuyItemStructure& item) {
  // One popup at a time: a second tap while it slides in opens nothing.
  if (uiPopupUse || popupOpening_) return;
  StartRoutine(ShowUsePopupImpl(item));
}

// The item comes by value, since the cell it was tapped on may change while the popup slides in.
platform::Routine UI_Page_SupportItem_List::ShowUsePopupImpl(BuyItemStructure item) {
  if (!iGameUI) co_return;
  popupOpening_ = true;
  uiPopupUse = iGameUI->ShowUI<UI_Popup_Use_SupportItem>();
  if (!uiPopupUse) {
    // Without this reset a popup that could not be created would leave the list deaf to further
    // taps.
    popupOpening_ = false;
    co_return;
  }
  uiPopupUse->SetData(item, writerUserKey, writerName);
  if (uiPopupUse->TopBar())
    uiPopupUse->TopBar()->onClose = platform::BindToOwner<>(Ref(), [this] {
      // A close is accepted even while the popup is still sliding in; only a second close is
      // ignored.
      if (popupClosing_) return;
      // A hidden page runs no routine: it shows first.
      Show();
      StartRoutine(HideUsePopupImpl());
    });
  platform::ObjectRef popup(&uiPopupUse->gameObject());
  // The page stays visible during the slide, because the popup covers it only at the end. Hiding
  // comes last, as a hidden page runs no routine.
  co_await uiPopupUse->Play_TP(ETweenDirection::Bottom_Top, UI_Popup_Use_SupportItem::kTweenSeconds, false);
  popupOpening_ = false;
  // Closed while it slid in: the page stays.
  if (popup && uiPopupUse && !popupClosing_) Hide();
}

platform::Routine UI_Page_SupportItem_List::HideUsePopupImpl() {
  if (!uiPopupUse || popupClosing_) co_return;
  popupClosing_ = true;
  // Held in a local because OnDestroy may clear the member while this routine waits.
  UI_Popup_Use_SupportItem* popup = uiPopupUse;
  platform::ObjectRef popupObject(&popup->gameObject());
  Show();
  // The screen's resume after a pop: a frame later, the list shows again and reloads when asked to.
  co_await platform::NextFrame();
  if (iGameState)
    if (GameState::AbstractGameState* current = iGameState->CurrentState()) current->Resume();
  // The popup is checked before the slide and again after it, since it can disappear while the
  // state resumes or while the slide runs.
  if (popupObject) co_await popup->PlayReverse_TP(false);
  if (popupObject && iGameUI) iGameUI->DestroyUI(popup);
  // Both are reset only at the end, so until then a tap opens nothing and a close starts nothing.
  uiPopupUse = nullptr;
  popupClosing_ = false;
}

// A screen left with its popup open takes the popup with it.
void UI_Page_SupportItem_List::OnDestroy() {
  // Destroys the popup only if it is still the one the UI has loaded; otherwise the pointer may be
  // stale and is merely dropped.
  if (uiPopupUse && iGameUI && iGameUI->GetUILoaded<UI_Popup_Use_SupportItem>() == uiPopupUse)
    iGameUI->DestroyUI(uiPopupUse);
  uiPopupUse = nullptr;
  Base::OnDestroy();
}

void UI_Page_SupportItem_List::ScrollToTop() { ListPage::ScrollToTop(scrollView); }

std::unique_ptr<GameObject> UI_Page_SupportItem_List::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_SupportItem_List>();
  GameObject* r = root.get();
  view->scrollView =
      ListPage::BuildList(*r, {.listName = "ScrollView",
                               .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_MyItems_Use_Support_Pair>()})
          .view;
  view->objEmpty = parts::Place("ObjEmpty", r, {0, 0}, {900, 300});
  view->txtEmpty = parts::Label("TxtEmpty", view->objEmpty, {0, 0});
  // Hidden until SetData finds no unused item, so the notice doesn't show while the first reply is
  // awaited.
  view->objEmpty->SetActive(false);
  view->btnShop = parts::TextButton("BtnShop", r, {0, -800}, {400, 120}, view->txtShop);
  view->mainTopBar = UI_Contents_MainMenuBar::BuildUnder(r, "TopBar");
  return root;
}

}  // namespace UI
