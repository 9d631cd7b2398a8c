/*
 * Shows energy charges and energy spendings in two lists, one for each tab, of which only the
 * selected one is active. LoadFirstPages asks for both first pages one after the other under a
 * loading cover, so a tab click merely switches lists and sends nothing. Each tab keeps its own
 * rows, page counter and flags, and NextPage uses them to add pages as the list's end is reached.
 * Fill turns records into rows for both the first and the further pages.
 */
#include "economy/history/ui_page_energy_history.h"

#include <memory>
#include <utility>

#include "app/controls/ui_common_tab_bar.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "economy/history/coin_history_cell_data.h"
#include "economy/history/history_page_frame.h"
#include "economy/history/ui_contents_unit_energy_history.h"
#include "net/shop_requests.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/text/date_time_reader.h"
#include "platform/text/format.h"

namespace UI {

namespace {

using platform::GameObject;

// Hides the loading cover however the first pages end.
struct CoverHider {
  IGameUI* ui;
  ~CoverHider() {
    if (ui) ui->HideLoadingUI();
  }
};

// The order of the two tests matters: the reply is looked into only after ok() has held.
template <class Ack>
bool Accepted(const RequestAnswer<Ack>& answer) {
  return answer.ok() && answer.reply->result.err == 0;
}

}  // namespace

std::string UI_Page_Energy_History::DateText(const std::string& createDt) {
  const auto read = platform::text::ReadDateTime(createDt);
  if (!read) return "";
  // The year has no leading zero while month and day are padded to two digits, so 9 March 2005
  // becomes 5.03.09.
  return platform::text::Format("{0}.{1:00}.{2:00}", {read->year % 100, read->month, read->day});
}

void UI_Page_Energy_History::Awake() {
  Base::Awake();
  HistoryPageFrame::Bind(
      topBar, tabBar, "Energy_History_Title", Ref(), [this] { ScrollToTop(); },
      [this](int index, int, std::function<void()>) { OnClickTab(index); });
  for (size_t i = 0; i < tabs.size(); ++i) {
    Tab& tab = tabs[i];
    if (tab.txtEmpty)
      tab.txtEmpty->text = TxtMgr::Get(i == 0 ? "Alert_Coin_No_Charge_History" : "Alert_Coin_No_Use_History");
    // The end action stays on the list for good, unlike in the coin history; NextPage itself
    // refuses when the list has ended or a page is out.
    if (platform::LoopScrollRect* list = tab.list ? tab.list->RecyclingScrollRect() : nullptr)
      list->onEndItem = platform::BindToOwner<>(Ref(), [this, i] {
        if (i == 0)
          OnReachEndOfScroll_Charge();
        else
          OnReachEndOfScroll_Use();
      });
  }
  // Selects the charges before any answer has come, so one list is active and the notice is set
  // from the start.
  OnClickTab(0);
}

void UI_Page_Energy_History::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  for (Tab& tab : tabs) {
    if (!tab.list) continue;
    tab.list->iUI = ui;
    // Hands each added cell the UI it takes its icons from. The member is read when the cell is
    // added, not when the action is bound.
    tab.list->onAddItem = platform::BindToOwner<GameObject&>(Ref(), [this](GameObject& cell) {
      if (auto* unit = cell.GetComponent<UI_ContentsUnit_EnergyHistory>()) unit->InitAfterCreation(iGameUI);
    });
  }
}

platform::Routine UI_Page_Energy_History::LoadFirstPages() {
  if (iGameUI) iGameUI->ShowLoadingUI(false, true);
  // As a local of the coroutine it is destroyed when the routine finishes, and also if the routine
  // is destroyed while it waits for an answer.
  const CoverHider hider{iGameUI};
  HttpConnector& net = HttpConnector::Instance();
  const auto charges = co_await net.Await(&ShopRequests::ReqEnergyChargeHistory, 1, kPageSize);
  // A failed answer for the charges is passed over and the spendings are still asked for, so one
  // tab can fill without the other.
  if (Accepted(charges)) SetData_Charge(charges.reply->historyList.data);
  const auto uses = co_await net.Await(&ShopRequests::ReqEnergyUseHistory, 1, kPageSize);
  if (Accepted(uses)) SetData_Use(uses.reply->historyList.data);
  // Applies the current tab again, so a tab selected during the loading stays selected.
  CompletedDataSettings();
}

void UI_Page_Energy_History::OnClickTab(int index) {
  if (index != 0 && index != 1) return;
  shownTab_ = index;
  if (txtNotice) txtNotice->text = TxtMgr::Get(index == 0 ? "Energy_Charge_History_Guide" : "Energy_Use_History_Guide");
  for (size_t i = 0; i < tabs.size(); ++i)
    if (tabs[i].list) tabs[i].list->gameObject().SetActive(static_cast<int>(i) == index);
}

// With append false the rows are replaced and the tab's paging starts over at page 1; with append
// true the rows are added and the counter and end flag are left to NextPage.
void UI_Page_Energy_History::Fill(int tabIndex, const std::vector<CoinUseHistoryStructure>& records, bool append) {
  Tab& tab = tabs[static_cast<size_t>(tabIndex)];
  if (!append) tab.rows.clear();
  for (const CoinUseHistoryStructure& record : records) {
    auto row = std::make_shared<CoinHistoryCellData>();
    row->date = DateText(record.create_dt);
    row->desc = record.content;
    row->isEnergyUse = tabIndex == 1;
    row->coinUseData = tabIndex == 1;
    // Both tabs use the same record type, but the amount is in coin for a charge and in energy for
    // a spending.
    row->price = platform::text::Format("{0:N0}", {tabIndex == 0 ? record.coin : record.energy});
    tab.rows.push_back(std::move(row));
  }
  if (tab.list) {
    if (append)
      tab.list->SetData(tab.rows, iGameUI);
    else {
      // Replaced rows start from a cleared list, while added ones go in without clearing, as the
      // rows already shown are still part of the set.
      tab.list->Clear();
      tab.list->SetData(tab.rows, iGameUI);
    }
  }
  if (!append) {
    if (tab.objEmpty) tab.objEmpty->SetActive(records.empty());
    tab.page = 1;
    // Only the first page can end the list by being short; after that NextPage goes on until it
    // gets an empty page.
    tab.endOfData = records.size() < kFullPage;
  }
}

void UI_Page_Energy_History::SetData_Charge(const std::vector<CoinUseHistoryStructure>& records) {
  Fill(0, records, false);
}

void UI_Page_Energy_History::SetData_Use(const std::vector<CoinUseHistoryStructure>& records) {
  Fill(1, records, false);
}

void UI_Page_Energy_History::CompletedDataSettings() { OnClickTab(shownTab_); }

// Asks for the page after the last one received. Both a refusal and a failure leave tab.page as it
// was, so the next reach of the end repeats the same number.
platform::Routine UI_Page_Energy_History::NextPage(int tabIndex) {
  Tab& tab = tabs[static_cast<size_t>(tabIndex)];
  // One page at a time: the counter moves only when the page came.
  if (tab.endOfData || tab.asking) co_return;
  tab.asking = true;
  const int page = tab.page + 1;
  HttpConnector& net = HttpConnector::Instance();
  RequestAnswer<CoinUseHistoryList_Ack> got;
  if (tabIndex == 0)
    got = co_await net.Await(&ShopRequests::ReqEnergyChargeHistory, page, kPageSize);
  else
    got = co_await net.Await(&ShopRequests::ReqEnergyUseHistory, page, kPageSize);
  // Cleared before the answer is judged; otherwise a failed page would block the tab from asking
  // again.
  tab.asking = false;
  if (!Accepted(got)) co_return;
  tab.page = page;
  // The empty page is counted but adds no rows, and from here on the first check turns further
  // calls away.
  if (got.reply->historyList.data.empty()) {
    tab.endOfData = true;
    co_return;
  }
  Fill(tabIndex, got.reply->historyList.data, true);
}

void UI_Page_Energy_History::ScrollToTop() { ListPage::ScrollToTop(tabs[static_cast<size_t>(shownTab_)].list); }

std::unique_ptr<GameObject> UI_Page_Energy_History::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_Energy_History>();
  GameObject* r = root.get();
  for (size_t i = 0; i < view->tabs.size(); ++i) {
    Tab& tab = view->tabs[i];
    const std::string name = i == 0 ? "ScrollCharge" : "ScrollUse";
    tab.list = ListPage::BuildList(*r, {.listName = name,
                                        .topBarHeight = HistoryPageFrame::kListTop,
                                        .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_EnergyHistory>()})
                   .view;
    // The message is a child of its own list, so it disappears with the list when the other tab is
    // selected.
    tab.objEmpty = parts::Place("ObjEmpty", &tab.list->gameObject(), {}, {900, 200});
    tab.txtEmpty = parts::Label("TxtEmpty", tab.objEmpty);
    tab.objEmpty->SetActive(false);
  }
  const HistoryPageFrame frame = HistoryPageFrame::Build(r);
  view->topBar = frame.topBar;
  view->tabBar = frame.tabBar;
  view->txtNotice = frame.txtNotice;
  return root;
}

}  // namespace UI
