/*
 * Shows the user's items on two tabs and sends the requests that put them to use. LoadLists asks
 * for both lists, and the two Set methods filter the answers and turn them into rows. A tap on a
 * comment row asks for a yes, then Apply sends the change and MarkApplied moves the mark without
 * loading the list again. A page item goes through OpenSelectBook to the book popup, whose
 * onComplete loads the support list anew. In the comment list row 0 is the basic colour, and a key
 * below 1 tells it apart when tapped.
 */
#include "economy/items/ui_page_my_items.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/controls/ui_common_tab_bar.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "economy/items/bg_item_pair_cell_data.h"
#include "economy/items/ui_contents_unit_my_items_page.h"
#include "economy/items/ui_contents_unit_my_items_support_pair.h"
#include "economy/items/ui_popup_select_book.h"
#include "economy/shop/state_shop.h"
#include "kit/pages/owned_page.h"
#include "kit/shop/ui_contents_unit_my_items_comment.h"
#include "net/service_requests.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/text/date_time_arithmetic.h"
#include "platform/text/date_time_reader.h"
#include "platform/text/format.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::text::LocalDateTime;

// With this status an item counts as ended, whatever its end time says.
constexpr int kExpired = 99;
constexpr int kInUse = 1;
constexpr float kTopBarHeight = 140;
// The lists start below both bars, at 140 + 96 = 236.
constexpr float kTabBarHeight = 96;
// Given to the basic row, which is made on the page and brings no colour from the server.
constexpr const char* kBasicColour = "F1F2F6";
// The kinds each tab lists: comment colours bought and got by ads; hearts and emoticons.
constexpr const char* kCommentKinds = "1,5";
constexpr const char* kSupportKinds = "3,4";
// The earliest date a value holds: a creation time that does not read sorts first among equal end times.
constexpr LocalDateTime kMinDateTime{1, 1, 1, 0, 0, 0, 0, -1};

// Status 99 is enough by itself; status 1 also needs an end time that has been reached. An item in
// use that ends at 12:00:00 is expired from that second on, as equal times compare to 0. With
// status 0 the result is false.
bool IsExpired(const BuyItemStructure& item) {
  if (item.status == kExpired) return true;
  return item.status == kInUse &&
         platform::text::CompareDateTime(item.endTime, platform::Runtime::Instance().LocalNow()) <= 0;
}

}  // namespace

void UI_Page_MyItems::Awake() {
  Base::Awake();
  if (tabBar) {
    tabBar->SetText({TxtMgr::Get("Tiltle_My_Item_Tab_0"), TxtMgr::Get("Tiltle_My_Item_Tab_1")});
    tabBar->onClickTab = platform::BindToOwner<int, int, std::function<void()>>(
        Ref(), [this](int index, int prev, std::function<void()> done) { OnClickTab(index, prev, std::move(done)); });
  }
  if (mainTopBar) {
    mainTopBar->SetType(UI_Contents_MainMenuBar::eType::Btn_Back | UI_Contents_MainMenuBar::eType::Txt_Title);
    mainTopBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
  if (btnShop)
    btnShop->onClick().Subscribe(lifetime(), [this] {
      if (iGame) PushOverCurrent<GameState::StateShop>(*iGame, std::make_shared<LoadStateParam>());
    });
  if (txtSupportGuide) txtSupportGuide->text = TxtMgr::Get("MyItems_Guide");
  if (txtEmpty) txtEmpty->text = TxtMgr::Get("MyItems_Empty");
  if (txtShopBtn) txtShopBtn->text = TxtMgr::Get("Btn_GoTo_Shop");
}

void UI_Page_MyItems::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (scrollViewComment) {
    scrollViewComment->iUI = ui;
    // The tapped unit passes itself, so OnClickCommentItem reads the item and row it shows at the
    // moment of the tap, not those it had when the cell was wired.
    scrollViewComment->onAddItem = platform::BindToOwner<GameObject&>(Ref(), [this](GameObject& cell) {
      if (auto* unit = cell.GetComponent<UI_ContentsUnit_MyItems_Comment>())
        unit->onClick = platform::BindToOwner<UI_ContentsUnit_MyItems_Comment*>(
            Ref(), [this](UI_ContentsUnit_MyItems_Comment* tapped) { OnClickCommentItem(tapped); });
    });
  }
  if (scrollViewSupport) {
    scrollViewSupport->iUI = ui;
    scrollViewSupport->onAddItem = platform::BindToOwner<GameObject&>(Ref(), [this](GameObject& cell) {
      if (auto* pair = cell.GetComponent<UI_ContentsUnit_MyItems_Support_Pair>()) pair->InitAfterCreation(iGameUI);
      // No list holds page items yet; a row of them applies its item to a book.
      if (auto* pages = cell.GetComponent<UI_ContentsUnit_MyItems_Page>()) {
        pages->InitAfterCreation(iGameUI);
        pages->onClick = platform::BindToOwner<int, const BuyItemStructure&>(
            Ref(), [this](int row, const BuyItemStructure& item) { OnClickPageItem(row, item); });
      }
    });
  }
}

// The second request goes out after the first is answered, and each answer is checked alone: a
// failed comment request does not keep the support items from loading.
platform::Routine UI_Page_MyItems::LoadLists() {
  HttpConnector& net = HttpConnector::Instance();
  const auto comments = co_await net.Await(&ServiceRequests::ReqBuyItemList, std::string(kCommentKinds));
  if (comments.ok() && comments.reply->result.err == 0) SetCommentItemData(comments.reply->itemList);
  const auto support = co_await net.Await(&ServiceRequests::ReqBuyItemList, std::string(kSupportKinds));
  if (support.ok() && support.reply->result.err == 0) SetSupportItemData(support.reply->itemList);
}

// Takes the items by value because it fills in their times and moves the kept ones into the rows.
void UI_Page_MyItems::SetCommentItemData(std::vector<BuyItemStructure> items) {
  std::vector<BuyItemStructure> kept;
  bool anyApplied = false;
  for (BuyItemStructure& item : items) {
    if (item.status == kExpired) continue;
    // An end date that does not read becomes the latest date, so the item sorts last and does not
    // count as run out in IsExpired.
    item.endTime = platform::text::ReadDateTime(item.end_dt).value_or(platform::text::kMaxDateTime);
    item.createTime = platform::text::ReadDateTime(item.create_dt).value_or(kMinDateTime);
    // Expired items were skipped above, so an ended item still flagged as applied does not count,
    // and the basic colour gets the mark instead.
    anyApplied = anyApplied || item.equip_type == 1;
    kept.push_back(std::move(item));
  }
  // The item that ends soonest comes first, and the older creation time decides between equal
  // ends. Items ending on the 9th, 3rd and 9th, created on the 2nd, 1st and 1st, come out as
  // second, third, first. If both times are equal the server's order stays.
  std::stable_sort(kept.begin(), kept.end(), [](const BuyItemStructure& a, const BuyItemStructure& b) {
    const int byEnd = platform::text::CompareDateTime(a.endTime, b.endTime);
    return byEnd != 0 ? byEnd < 0 : platform::text::CompareDateTime(a.createTime, b.createTime) < 0;
  });
  // The item's key is not set here, and OnClickCommentItem knows the basic colour by a key below
  // 1, so the default key has to stay below 1.
  BuyItemStructure basic;
  basic.item_nm = TxtMgr::Get("Basic_Comment_Item");
  basic.colour = kBasicColour;
  basic.equip_type = anyApplied ? 0 : 1;
  std::vector<CellRow> rows;
  rows.reserve(kept.size() + 1);
  // Each row owns its own copy of the item behind a shared pointer, through which MarkApplied
  // later changes the flag in place.
  auto addRow = [&rows](BuyItemStructure item) {
    auto row = std::make_shared<CellDataContainer>();
    row->SetData(std::make_shared<BuyItemStructure>(std::move(item)));
    rows.push_back(std::move(row));
  };
  // The basic colour goes in ahead of the sorted items, so sorted item i stands in row i + 1.
  addRow(std::move(basic));
  for (BuyItemStructure& item : kept) addRow(std::move(item));
  if (scrollViewComment) {
    scrollViewComment->Clear();
    scrollViewComment->SetData(rows, iGameUI);
  }
}

// Keeps the items of status 0. The list and the empty view are shown in turn: one is switched on
// as the other is switched off.
void UI_Page_MyItems::SetSupportItemData(const std::vector<BuyItemStructure>& items) {
  std::vector<BuyItemStructure> unspent;
  for (const BuyItemStructure& item : items)
    if (item.status == 0) unspent.push_back(item);
  const bool empty = unspent.empty();
  if (scrollViewSupport) scrollViewSupport->gameObject().SetActive(!empty);
  if (objEmpty) objEmpty->SetActive(empty);
  if (empty) return;
  // The first row is the place of the list's guide.
  std::vector<CellRow> rows{std::make_shared<BgItemPairCellData>()};
  // Five items make three pair rows, (0, 1), (2, 3) and (4, none), so the list holds four rows
  // with the guide's.
  for (size_t i = 0; i < unspent.size(); i += 2) {
    auto row = std::make_shared<BgItemPairCellData>();
    row->data1 = unspent[i];
    if (i + 1 < unspent.size()) row->data2 = unspent[i + 1];
    rows.push_back(std::move(row));
  }
  if (scrollViewSupport) {
    scrollViewSupport->Clear();
    scrollViewSupport->SetData(rows, iGameUI);
  }
}

// Returns copies, so changing them leaves the list as it is. The basic colour is among them, and a
// row without an item is passed over.
std::vector<BuyItemStructure> UI_Page_MyItems::CommentItems() const {
  std::vector<BuyItemStructure> items;
  if (!scrollViewComment) return items;
  for (const CellRow& row : scrollViewComment->Datas())
    if (auto item = row ? row->Data<BuyItemStructure>() : nullptr) items.push_back(*item);
  return items;
}

// Any index but 0 and 1 is ignored and leaves the current tab in place.
void UI_Page_MyItems::OnClickTab(int index, int, std::function<void()>) {
  if (index != 0 && index != 1) return;
  tabIndex_ = index;
  if (objComment) objComment->SetActive(index == 0);
  if (objPage) objPage->SetActive(index == 1);
  if (mainTopBar) mainTopBar->SetTitle(TxtMgr::Get(index == 0 ? "Title_My_Item" : "Title_Support_Item"));
  // The empty view hangs from the root and not from objPage, so hiding objPage would leave it
  // standing over the comment list.
  if (index == 0 && objEmpty) objEmpty->SetActive(false);
}

// Until a tab has been chosen tabIndex_ is -1, and the call ends in the log line.
void UI_Page_MyItems::ScrollToTop() {
  if (tabIndex_ == 0 || tabIndex_ == 1) {
    ListPage::ScrollToTop(tabIndex_ == 0 ? scrollViewComment : scrollViewSupport);
    return;
  }
  Debug::LogError(platform::text::Format("ScrollToTop is not implemented~!:{0}", {tabIndex_}));
}

// Applying a bought colour sends that item's own key. Applying the basic colour means taking off
// the item now applied, so the key sent is that other item's.
void UI_Page_MyItems::OnClickCommentItem(UI_ContentsUnit_MyItems_Comment* unit) {
  if (!unit || !unit->Data || !iGameUI || isApplying_) return;
  // The answer to the popup comes later, when the cell may show another row, so the item and the
  // row number are copied now.
  const BuyItemStructure item = *unit->Data;
  const int row = unit->index;
  if (item.equip_type == 1) return;
  // The basic colour skips this check, as it is not bought and has no end time.
  if (item.itembuy_key >= 1 && IsExpired(item)) {
    iGameUI->OpenPopupNormal(TxtMgr::Get("Alert"), TxtMgr::Get("Alert_Expired_Item"));
    return;
  }
  const platform::OwnerRef self = Ref();
  // With item 42 applied, a yes on the basic row calls Apply(0, 42, true): the request takes off
  // 42, and row 0 gets the mark.
  if (item.itembuy_key < 1) {
    const std::vector<BuyItemStructure> items = CommentItems();
    auto applied = std::find_if(items.begin(), items.end(), [](const auto& i) { return i.equip_type == 1; });
    // With no bought item applied there is nothing to take off, so neither a popup nor a request
    // follows.
    if (applied == items.end() || applied->itembuy_key < 1) return;
    const int32_t appliedKey = applied->itembuy_key;
    iGameUI->OpenPopupYesOrNo("", TxtMgr::Get("Alert_Comment_Apply", item.item_nm), TxtMgr::Get("Do_Apply"),
                              TxtMgr::Get("No"),
                              platform::BindToOwner<ePopupResult>(self, [this, row, appliedKey](ePopupResult result) {
                                if (result == ePopupResult::Yes) StartRoutine(Apply(row, appliedKey, true));
                              }));
    return;
  }
  iGameUI->OpenPopupYesOrNo(
      "", TxtMgr::Get("Popup_Apply_Item_2", item.item_nm, item.period), TxtMgr::Get("Do_Apply"), TxtMgr::Get("No"),
      platform::BindToOwner<ePopupResult>(self, [this, row, key = item.itembuy_key](ePopupResult result) {
        if (result == ePopupResult::Yes) StartRoutine(Apply(row, key, false));
      }));
}

platform::Routine UI_Page_MyItems::Apply(int row, int32_t itemBuyKey, bool unuse) {
  // Tested again because the test in OnClickCommentItem was made before the popup was answered,
  // and another change may have started since.
  if (isApplying_) co_return;
  isApplying_ = true;
  // Stands for a request that brought no reply. It matches neither case below, so the marks stay
  // as they were.
  int err = -1;
  {
    // One change at a time: touches wait for the answer.
    LoadCover cover(iGameUI);
    HttpConnector& net = HttpConnector::Instance();
    if (unuse) {
      // The second argument is where the book popup passes a book's key; a comment colour goes on
      // no book, so it is 0.
      const auto answer = co_await net.Await(&ServiceRequests::ReqUnuseItem, itemBuyKey, int32_t{0});
      if (answer.ok()) err = answer.reply->result.err;
    } else {
      const auto answer = co_await net.Await(&ServiceRequests::ReqUseItem, itemBuyKey, int32_t{0});
      if (answer.ok()) err = answer.reply->result.err;
    }
  }
  // The cover is gone by now, as its block has ended, so the alert below does not open under it.
  isApplying_ = false;
  // The marks move after the server has agreed, so a refusal has nothing to undo. Code 71 on a use
  // request brings an alert; other codes change nothing.
  if (err == 0) {
    MarkApplied(row);
  } else if (!unuse && err == kNotUsable && iGameUI) {
    iGameUI->OpenPopupNormal(TxtMgr::Get("Alert"), TxtMgr::Get("Alert_Item_Use_Already"));
  }
}

void UI_Page_MyItems::OnClickPageItem(int, const BuyItemStructure& item) {
  if (!iGameUI) return;
  if (IsExpired(item)) {
    iGameUI->OpenPopupNormal(TxtMgr::Get("Alert"), TxtMgr::Get("Alert_Expired_Item"));
    return;
  }
  // Guard may hand back nothing, and then no request is sent and no second popup is made.
  if (auto open = pageItemLatch_.Guard(OpenSelectBook(item))) StartRoutine(std::move(*open));
}

// The item is taken by value: the routine goes on after the caller's reference may have ended. The
// first page of books is loaded before the popup is made, so a failed request opens nothing.
platform::Routine UI_Page_MyItems::OpenSelectBook(BuyItemStructure item) {
  const auto books = co_await HttpConnector::Instance().Await(&ServiceRequests::ReqMyMainBookList, false, int32_t{1},
                                                              int32_t{UI_Popup_Select_Book::kPageSize});
  // The page's host is tested again after the wait, since it is used right below.
  if (!books.ok() || books.reply->result.err != 0 || !iGameUI) co_return;
  auto* popup = iGameUI->GetUI<UI_Popup_Select_Book>();
  if (!popup) co_return;
  popup->SetData(books.reply->booklist.data, item, CommentItems());
  // The callback runs much later, so it keeps a reference it can test instead of the bare popup
  // pointer, which would dangle once the popup is destroyed.
  platform::ObjectRef popupObject(&popup->gameObject());
  popup->onComplete = platform::BindToOwner<>(Ref(), [this, popupObject] {
    // An item the server no longer gives status 0 drops out of the list on this reload.
    StartRoutine(ReloadSupportItems());
    if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Noti_Item_Applied"), 1.f);
    if (popupObject)
      if (auto* shown = popupObject->GetComponent<UI_Popup_Select_Book>()) shown->Close();
  });
  popup->Show();
}

platform::Routine UI_Page_MyItems::ReloadSupportItems() {
  const auto support =
      co_await HttpConnector::Instance().Await(&ServiceRequests::ReqBuyItemList, std::string(kSupportKinds));
  if (support.ok() && support.reply->result.err == 0) SetSupportItemData(support.reply->itemList);
}

// Works in two passes: first over the items behind all rows, so that rows scrolled into view later
// carry the right flag, then over the cells now on screen, which would otherwise keep their old
// look.
void UI_Page_MyItems::MarkApplied(int row) {
  if (!scrollViewComment) return;
  const std::vector<CellRow>& rows = scrollViewComment->Datas();
  // The mark is cleared from the other rows in the same pass. With three rows and row 2 chosen,
  // the flags become 0, 0, 1.
  for (size_t i = 0; i < rows.size(); ++i)
    if (auto item = rows[i] ? rows[i]->Data<BuyItemStructure>() : nullptr)
      item->equip_type = static_cast<int>(i) == row ? 1 : 0;
  platform::GameObject* content =
      scrollViewComment->RecyclingScrollRect() ? scrollViewComment->RecyclingScrollRect()->content() : nullptr;
  if (!content) return;
  for (size_t i = 0; i < content->childCount(); ++i)
    if (auto* unit = content->child(i)->GetComponent<UI_ContentsUnit_MyItems_Comment>())
      if (unit->gameObject().activeSelf()) {
        // A cell is matched by the row it shows, not by its place among the children, as cells are
        // reused while scrolling.
        if (unit->Data) unit->Data->equip_type = unit->index == row ? 1 : 0;
        unit->SetUsed(unit->index == row);
      }
}

// Both tab panels fill the page and lie over one another, so one of them has to be hidden at a
// time.
std::unique_ptr<GameObject> UI_Page_MyItems::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_MyItems>();
  GameObject* r = root.get();
  auto stretched = [r](const char* name) {
    GameObject* go = GameObject::Create(name, r);
    go->transform().Stretch();
    return go;
  };
  view->objComment = stretched("ObjComment");
  view->scrollViewComment =
      ListPage::BuildList(*view->objComment,
                          {.listName = "ScrollViewComment",
                           .topBarHeight = kTopBarHeight + kTabBarHeight,
                           .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_MyItems_Comment>()})
          .view;
  view->objPage = stretched("ObjPage");
  view->scrollViewSupport =
      ListPage::BuildList(*view->objPage,
                          {.listName = "ScrollViewSupport",
                           .topBarHeight = kTopBarHeight + kTabBarHeight,
                           .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_MyItems_Support_Pair>()})
          .view;
  view->txtSupportGuide = parts::Label("TxtSupportGuide", view->objPage, {0, 600});
  // The support panel starts hidden, and OnClickTab swaps the two.
  view->objPage->SetActive(false);
  view->objEmpty = parts::Place("ObjEmpty", r, {0, 0}, {900, 400});
  view->txtEmpty = parts::Label("TxtEmpty", view->objEmpty, {0, 80});
  // The button's label comes back through the last argument, which sets txtShopBtn.
  view->btnShop = parts::TextButton("BtnShop", view->objEmpty, {0, -80}, {400, 120}, view->txtShopBtn);
  view->objEmpty->SetActive(false);
  view->tabBar = UI_Common_Tab_Bar::BuildAcrossTop(r, kTopBarHeight, kTabBarHeight);
  view->mainTopBar = UI_Contents_MainMenuBar::BuildUnder(r, "TopBar");
  return root;
}

}  // namespace UI
