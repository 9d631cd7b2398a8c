/*
 * Runs a screen with two lists of support records, received and sent, showing one at a time. The
 * owner calls Initialize first, which settles whether the user is a writer and so whether there
 * are tabs; the list setters refuse records before that. Both lists are filled through FillList,
 * and a tap on a row carries its record to the detail popup. uiPopupDetail and popupBusy_ together
 * keep it to one popup and ignore taps while it slides. A pull on either list goes out through
 * onPull, and CompleteReload ends it.
 */
#include "economy/support/ui_page_support_history.h"

#include <utility>

#include "app/controls/ui_common_tab_bar.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/lists/scroll_top_checker.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "economy/support/ui_contents_unit_support_list.h"
#include "economy/support/ui_popup_support_detail.h"
#include "platform/log/debug.h"
#include "platform/text/format.h"

namespace UI {

namespace {
using platform::GameObject;
// The two bars stack from the top edge, so each list's part starts 140 + 96 = 236 down. Initialize
// moves the sent part up to 140 when there are no tabs.
constexpr float kTopBarHeight = 140;
constexpr float kTabBarHeight = 96;
// Space kept above the received list for the count and the guide, which BuildTemplate places 60
// and 140 below the part's top.
constexpr float kCountHeight = 200;
constexpr float kSentTitleHeight = 80;
}  // namespace

void UI_Page_Support_History::Awake() {
  Base::Awake();
  if (mainTopBar) {
    mainTopBar->SetType(UI_Contents_MainMenuBar::eType::Btn_Back | UI_Contents_MainMenuBar::eType::Txt_Title);
    mainTopBar->SetTitle(TxtMgr::Get("Title_Support_History"));
    mainTopBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
  if (tabBar) {
    // The order of the titles is the tab index: received must stay first (kReceivedTab, 0) and
    // sent second (kSentTab, 1), or the tabs would open each other's list.
    tabBar->SetText({TxtMgr::Get("Title_Receive_Support"), TxtMgr::Get("Title_Send_Support")});
    tabBar->onClickTab = platform::BindToOwner<int, int, std::function<void()>>(
        Ref(), [this](int index, int prev, std::function<void()> done) { OnClickTab(index, prev, std::move(done)); });
  }
  if (txtCountTitle) txtCountTitle->text = TxtMgr::Get("Received_Support_Count");
  if (txtGuide) txtGuide->text = TxtMgr::Get("Support_Guide");
  if (txtSentTitle) txtSentTitle->text = TxtMgr::Get("Title_Send_Support");
  if (txtEmptyReceived) txtEmptyReceived->text = TxtMgr::Get("Empty_Received_Support");
  if (txtEmptySent) txtEmptySent->text = TxtMgr::Get("Empty_Send_Support");
  const platform::OwnerRef self = Ref();
  // The handler belongs to the cell, not to a record. The cell passes itself and OnClickRow reads
  // the record it holds at that moment, so a cell that is given another record needs no new
  // handler.
  ListPage::BindList(
      self, scrollReceived,
      [this](GameObject& cell) {
        if (auto* row = cell.GetComponent<UI_ContentsUnit_Support_List>())
          row->onClick = platform::BindToOwner<UI_ContentsUnit_Support_List*>(
              Ref(), [this](UI_ContentsUnit_Support_List* tapped) { OnClickRow(tapped, false); });
      },
      nullptr);
  // Wired like the received list, except for the flag that tells the popup the record was sent.
  ListPage::BindList(
      self, scrollSent,
      [this](GameObject& cell) {
        if (auto* row = cell.GetComponent<UI_ContentsUnit_Support_List>())
          row->onClick = platform::BindToOwner<UI_ContentsUnit_Support_List*>(
              Ref(), [this](UI_ContentsUnit_Support_List* tapped) { OnClickRow(tapped, true); });
      },
      nullptr);
}

void UI_Page_Support_History::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (scrollReceived) scrollReceived->iUI = ui;
  if (scrollSent) scrollSent->iUI = ui;
  // Both checkers share this callback. It looks at onPull when the pull happens, so the owner may
  // set onPull after this has run.
  for (ScrollTopChecker* checker : {topCheckerReceived, topCheckerSent})
    ListPage::BindRefresh(Ref(), iGame, checker, [this] {
      if (onPull) onPull();
      return true;
    });
}

void UI_Page_Support_History::Initialize(bool writer) {
  // The first call decides; a later one is ignored, even with another value. Lists, tabs and popup
  // flags are therefore never rearranged once the role is known.
  if (isInitialized) return;
  isInitialized = true;
  isWriter = writer;
  if (tabBar) tabBar->gameObject().SetActive(writer);
  // Without tabs the sent list fills the screen below the top bar.
  if (!writer && objSent) objSent->transform().SetOffsetMax({0, -kTopBarHeight});
  // The title names the list where no tab does.
  if (txtSentTitle) txtSentTitle->gameObject().SetActive(!writer);
}

void UI_Page_Support_History::SetReceivedCount(int count) {
  // Thousands are grouped: 1234 shows as "1,234".
  if (txtCount) txtCount->text = platform::text::Format("{0:N0}", count);
}

void UI_Page_Support_History::SetReceivedSupportList(const std::vector<HeartListStructure>& list) {
  // Records that come before Initialize are logged and dropped, not kept for later, so the owner
  // has to hand them over again.
  if (!isInitialized) {
    Debug::LogError("ERROR: initialize first!!");
    return;
  }
  FillList(scrollReceived, objEmptyReceived, list, false);
}

void UI_Page_Support_History::SetSentSupportList(const std::vector<HeartListStructure>& list) {
  if (!isInitialized) {
    Debug::LogError("ERROR: initialize first!!");
    return;
  }
  FillList(scrollSent, objEmptySent, list, true);
}

void UI_Page_Support_History::FillList(InfinityScrollView* list, GameObject* empty,
                                       const std::vector<HeartListStructure>& records, bool sent) {
  std::vector<CellRow> rows;
  rows.reserve(records.size());
  // Taken by value because the loop changes the record and then moves it into the row; the
  // caller's list stays as it was.
  for (HeartListStructure record : records) {
    // The direction follows from the list being filled and overwrites whatever the record carried.
    record.isSend = sent;
    auto row = std::make_shared<CellDataContainer>();
    row->SetData(std::make_shared<HeartListStructure>(std::move(record)));
    rows.push_back(std::move(row));
  }
  ListPage::ShowFirstPage(list, empty, rows, iGameUI);
}

std::vector<HeartListStructure> UI_Page_Support_History::Rows(int tab) const {
  std::vector<HeartListStructure> records;
  // Any tab other than kReceivedTab reads the sent list.
  InfinityScrollView* list = tab == kReceivedTab ? scrollReceived : scrollSent;
  if (!list) return records;
  // Rows that are null or hold no support record are skipped. The caller gets copies, so changing
  // them does not change the list.
  for (const CellRow& row : list->Datas())
    if (auto record = row ? row->Data<HeartListStructure>() : nullptr) records.push_back(*record);
  return records;
}

// Opens the received list for a writer and the sent list for anyone else. It depends on isWriter,
// so Initialize has to come first. The -1 stands for no previous tab, and OnClickTab accepts the
// null callback.
void UI_Page_Support_History::Focuse1stTab() {
  if (isWriter && tabBar) tabBar->SetIndex(kReceivedTab, false);
  OnClickTab(isWriter ? kReceivedTab : kSentTab, -1, nullptr);
}

void UI_Page_Support_History::OnClickTab(int index, int, std::function<void()> onFinish) {
  // An unknown index changes nothing, and its onFinish is not called either.
  if (index != kReceivedTab && index != kSentTab) return;
  tabIndex_ = index;
  if (objReceived) objReceived->SetActive(index == kReceivedTab);
  if (objSent) objSent->SetActive(index == kSentTab);
  // Called after the switch, so the callback finds the new list already active.
  if (onFinish) onFinish();
}

// tabIndex_ starts at the received tab, which a non-writer doesn't have. The role is checked here
// so that scrolling and reloading reach the sent list even before any tab was chosen.
int UI_Page_Support_History::TabIndex() const { return isWriter ? tabIndex_ : kSentTab; }

void UI_Page_Support_History::ScrollToTop() {
  ListPage::ScrollToTop(TabIndex() == kReceivedTab ? scrollReceived : scrollSent);
}

void UI_Page_Support_History::CompleteReload() {
  // Picks the checker by the same rule as ScrollToTop, so it is the visible list whose pull is
  // completed.
  if (ScrollTopChecker* checker = TabIndex() == kReceivedTab ? topCheckerReceived : topCheckerSent)
    checker->SetCompleted();
}

void UI_Page_Support_History::OnClickRow(UI_ContentsUnit_Support_List* row, bool sent) {
  // uiPopupDetail blocks a tap while a popup exists, and popupBusy_ while one slides in or out. A
  // cell without a record has nothing to show.
  if (!row || !row->Data || uiPopupDetail || popupBusy_) return;
  // The record is copied into the routine, which goes on after this call returns; by then the cell
  // may hold another record.
  StartRoutine(ShowDetailPopup(*row->Data, sent));
}

platform::Routine UI_Page_Support_History::ShowDetailPopup(HeartListStructure record, bool sent) {
  if (!iGameUI) co_return;
  popupBusy_ = true;
  uiPopupDetail = iGameUI->ShowUI<UI_Popup_Support_Detail>();
  if (!uiPopupDetail) {
    // Without this reset a popup that could not be created would block every later tap.
    popupBusy_ = false;
    co_return;
  }
  // Filled before the slide starts, so the popup comes in with its contents.
  uiPopupDetail->SetData(record, sent);
  if (uiPopupDetail->TopBar())
    uiPopupDetail->TopBar()->onClose = platform::BindToOwner<>(Ref(), [this] {
      // A close during the slide in is ignored, and so is a second close during the slide out:
      // both run with popupBusy_ set.
      if (!popupBusy_) StartRoutine(HideDetailPopup());
    });
  platform::ObjectRef popup(&uiPopupDetail->gameObject());
  co_await uiPopupDetail->Play_TP(ETweenDirection::Bottom_Top, kPopupTweenSeconds, false);
  // From here on the popup can be closed.
  popupBusy_ = false;
}

platform::Routine UI_Page_Support_History::HideDetailPopup() {
  if (!uiPopupDetail) co_return;
  popupBusy_ = true;
  UI_Popup_Support_Detail* popup = uiPopupDetail;
  // The popup can be destroyed while the routine waits for the slide. This reference tells whether
  // it still exists, so that DestroyUI isn't called on a popup that is gone.
  platform::ObjectRef popupObject(&popup->gameObject());
  co_await popup->PlayReverse_TP(false);
  if (popupObject && iGameUI) iGameUI->DestroyUI(popup);
  // Cleared after the popup is destroyed; until then OnClickRow opens no other.
  uiPopupDetail = nullptr;
  popupBusy_ = false;
}

// A screen left with its popup open takes the popup with it.
void UI_Page_Support_History::OnDestroy() {
  // The pointers are compared without touching the popup, so one that was already taken down is
  // not destroyed again.
  if (uiPopupDetail && iGameUI && iGameUI->GetUILoaded<UI_Popup_Support_Detail>() == uiPopupDetail)
    iGameUI->DestroyUI(uiPopupDetail);
  uiPopupDetail = nullptr;
  Base::OnDestroy();
}

// Builds the page with the received part active and the sent part hidden, which matches the
// initial tabIndex_. Texts stay unset here; Awake fills them.
std::unique_ptr<GameObject> UI_Page_Support_History::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_Support_History>();
  GameObject* r = root.get();
  auto part = [r](const char* name) {
    GameObject* go = GameObject::Create(name, r);
    go->transform().Stretch();
    // The part fills the page except for the top 236, where the two bars go.
    go->transform().SetOffsetMax({0, -(kTopBarHeight + kTabBarHeight)});
    return go;
  };
  const auto cell = ListPage::CellTemplate<UI_ContentsUnit_Support_List>();
  view->objReceived = part("ObjReceived");
  view->txtCountTitle = parts::Label("TxtCountTitle", view->objReceived, {-300, 0});
  // Anchored to the top centre, so the offsets count from the part's upper edge: -60 is 60 below
  // it. The other labels in the two parts work the same way.
  view->txtCountTitle->transform().anchorMin = view->txtCountTitle->transform().anchorMax = {0.5f, 1};
  view->txtCountTitle->transform().anchoredPosition = {-300, -60};
  view->txtCount = parts::Label("TxtCount", view->objReceived);
  view->txtCount->transform().anchorMin = view->txtCount->transform().anchorMax = {0.5f, 1};
  view->txtCount->transform().anchoredPosition = {300, -60};
  view->txtGuide = parts::Label("TxtGuide", view->objReceived);
  view->txtGuide->transform().anchorMin = view->txtGuide->transform().anchorMax = {0.5f, 1};
  view->txtGuide->transform().anchoredPosition = {0, -140};
  const ListPage::List received = ListPage::BuildList(
      *view->objReceived, {.listName = "ScrollReceived", .topBarHeight = kCountHeight, .cellTemplate = cell});
  view->scrollReceived = received.view;
  view->topCheckerReceived = ListPage::AddPullToRefresh(*view->scrollReceived);
  const ListPage::EmptyView emptyReceived =
      ListPage::AddEmptyView(*view->objReceived, "ObjEmptyReceived", "TxtEmpty", {900, 300});
  view->objEmptyReceived = emptyReceived.obj;
  view->txtEmptyReceived = emptyReceived.text;

  view->objSent = part("ObjSent");
  view->objSent->SetActive(false);
  view->txtSentTitle = parts::Label("TxtSentTitle", view->objSent);
  view->txtSentTitle->transform().anchorMin = view->txtSentTitle->transform().anchorMax = {0.5f, 1};
  view->txtSentTitle->transform().anchoredPosition = {0, -40};
  const ListPage::List sent = ListPage::BuildList(
      *view->objSent, {.listName = "ScrollSent", .topBarHeight = kSentTitleHeight, .cellTemplate = cell});
  view->scrollSent = sent.view;
  view->topCheckerSent = ListPage::AddPullToRefresh(*view->scrollSent);
  const ListPage::EmptyView emptySent = ListPage::AddEmptyView(*view->objSent, "ObjEmptySent", "TxtEmpty", {900, 300});
  view->objEmptySent = emptySent.obj;
  view->txtEmptySent = emptySent.text;

  view->tabBar = UI_Common_Tab_Bar::BuildAcrossTop(r, kTopBarHeight, kTabBarHeight);
  view->mainTopBar = UI_Contents_MainMenuBar::BuildUnder(r, "TopBar");
  return root;
}

}  // namespace UI
