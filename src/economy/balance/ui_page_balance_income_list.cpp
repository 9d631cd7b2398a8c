/*
 * Shows the income of one month at a time, with its total and a paged list of records. Choosing a
 * tab clears the list, sets period_ and starts RequestData, which loads the total and page 1;
 * reaching the end of the list takes a ticket from the pager and runs NextPage. A pull to refresh
 * repeats the first load for the same period. Rows from all these paths go through SetScroll into
 * rows_, which works with the same pager. The period, pager, rows and scroll view have to be reset
 * together, or rows of two months could mix.
 */
#include "economy/balance/ui_page_balance_income_list.h"

#include <optional>
#include <string>
#include <utility>

#include "app/controls/ui_common_tab_bar.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/lists/scroll_top_checker.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "economy/balance/ui_contents_unit_income_list.h"
#include "net/http_connector.h"
#include "net/shop_requests.h"

namespace UI {

namespace {
constexpr float kTabBarHeight = 100;
constexpr float kHeaderHeight = 260;
constexpr int kTabCount = 2;
// A month without income answers 1 and still has its total.
constexpr int kErrNoIncome = 1;
}  // namespace

// Any value other than 2 gives "CurrentMonth", including the -1 that stands for no period chosen
// yet.
const char* UI_Page_Balance_IncomeList::PeriodName(int32_t period) {
  return period == static_cast<int32_t>(ePaymentsPeriodsType::PrevMonth) ? "PrevMonth" : "CurrentMonth";
}

void UI_Page_Balance_IncomeList::Awake() {
  Base::Awake();
  if (textGuide) textGuide->text = TxtMgr::Get("IncomeList_Guide");
  ListPage::BindList(Ref(), scrollView, nullptr, [this] { OnReachEnd(); });
}

void UI_Page_Balance_IncomeList::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (scrollView) scrollView->iUI = ui;
  // The callback only starts the routine and returns true at once; the end of the refresh is
  // reported later, by SetCompleted in RefreshCurrentScroll.
  ListPage::BindRefresh(Ref(), dynamic_cast<IGame*>(ui), topChecker, [this] {
    StartRoutine(RefreshCurrentScroll(nullptr));
    return true;
  });
}

void UI_Page_Balance_IncomeList::InitPage(std::function<void()> onClickBack) {
  if (uiTopBar) {
    uiTopBar->SetType(UI_Contents_MainMenuBar::eType::Btn_Back | UI_Contents_MainMenuBar::eType::Txt_Title);
    uiTopBar->SetTitle(TxtMgr::Get("Balance_Income_History"));
    uiTopBar->onClickBack = std::move(onClickBack);
    uiTopBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
  // Forgets the month of an earlier opening. Otherwise a page left on period 1 would fail the
  // guard in OnClickTab and not load again.
  period_ = -1;
  if (tabBar) {
    tabBar->SetText({TxtMgr::Get("Month_Current"), TxtMgr::Get("Month_Prev")});
    tabBar->onClickTab = platform::BindToOwner<int, int, std::function<void()>>(
        Ref(), [this](int index, int prevIndex, std::function<void()> onFinish) {
          OnClickTab(index, prevIndex, std::move(onFinish));
        });
    tabBar->SetIndex(0, false);
  }
  // Loads the current month even when there is no tab bar. If period_ is already 1 by now, the
  // guard in OnClickTab turns this into a no-op.
  OnClickTab(0, -1, nullptr);
}

void UI_Page_Balance_IncomeList::ClearList() {
  // A page still out belongs to the list this one replaces.
  StopAllRoutines();
  pager.Clear();
  rows_.Clear();
  if (scrollView) scrollView->Clear();
}

void UI_Page_Balance_IncomeList::OnClickTab(int index, int prevIndex, std::function<void()> onFinish) {
  // Tab 0 is period 1 and tab 1 is period 2. A second click on the tab already shown returns here
  // without a new request, and onFinish is not called.
  if (index == prevIndex || period_ == index + 1) return;
  // Has to come before StartRoutine below, because it stops the page's routines and would end the
  // new request too.
  ClearList();
  period_ = index + 1;
  if (textPeriodTitle) textPeriodTitle->text = TxtMgr::Get(std::string("Balance_") + PeriodName(period_));
  StartRoutine(RequestData(std::move(onFinish), true));
}

platform::Routine UI_Page_Balance_IncomeList::RequestData(std::function<void()> onFinish, bool isInit) {
  // A copy keeps both requests and the empty text on the same month, whatever happens to period_
  // during the waits.
  const int32_t period = period_;
  const auto total = co_await HttpConnector::Instance().Await(&ShopRequests::ReqMonthlyIncome, period);
  // The total and the list are judged apart: a failed total leaves its label unchanged, and the
  // list is still asked for.
  if (total.ok() && (total.reply->result.err == 0 || total.reply->result.err == kErrNoIncome) && textMonthTotal)
    textMonthTotal->text = TxtMgr::Get("Balance_PriceAmount", total.reply->monthlyIncome);
  const auto answer =
      co_await HttpConnector::Instance().Await(&ShopRequests::ReqMonthlyIncomeList, period, REQ_ITEM_COUNT, 1);
  if (answer.ok() && answer.reply->result.err == 0) {
    const IncomListStructure& list = answer.reply->IncomeList;
    if (!list.data.empty()) {
      if (objEmpty) objEmpty->SetActive(false);
      SetScroll(list.data, list.last_page, isInit);
    } else if (objEmpty && textEmpty) {
      // An empty first page shows a text for its own month, such as "Noti_NoBalance_PrevMonth" for
      // period 2. A failed page does not reach this, so an error is not presented as a month
      // without income.
      textEmpty->text = TxtMgr::Get(std::string("Noti_NoBalance_") + PeriodName(period));
      objEmpty->SetActive(true);
    }
  }
  if (onFinish) onFinish();
}

platform::Routine UI_Page_Balance_IncomeList::RefreshCurrentScroll(std::function<void()> onFinish) {
  if (period_ < 0) {
    // Without a period there is nothing to load, but the pull indicator still has to be ended.
    if (topChecker) topChecker->SetCompleted();
    co_return;
  }
  // Clears the same three things as ClearList but does not call it: this runs as a routine of the
  // page itself, and StopAllRoutines would stop it as well.
  pager.Clear();
  rows_.Clear();
  if (scrollView) scrollView->Clear();
  if (textPeriodTitle) textPeriodTitle->text = TxtMgr::Get(std::string("Balance_") + PeriodName(period_));
  co_await RequestData(std::move(onFinish), true);
  if (topChecker) topChecker->SetCompleted();
}

void UI_Page_Balance_IncomeList::SetScroll(const std::vector<IncomeStructure>& records, int32_t lastPage, bool isInit) {
  // isInit is true for page 1 and false for pages that NextPage adds.
  rows_.Show(records, lastPage, isInit, {scrollView, objEmpty, &pager, iGameUI});
}

void UI_Page_Balance_IncomeList::OnReachEnd() {
  // The list is bound in Awake, so its end can be reported before InitPage has chosen a month.
  if (period_ < 0) return;
  // When the pager gives no ticket, nothing is asked.
  if (const std::optional<Pager::Ticket> ticket = pager.Begin()) StartRoutine(NextPage(*ticket));
}

platform::Routine UI_Page_Balance_IncomeList::NextPage(Pager::Ticket ticket) {
  const auto answer = co_await HttpConnector::Instance().Await(&ShopRequests::ReqMonthlyIncomeList, period_,
                                                               REQ_ITEM_COUNT, ticket.page);
  if (!answer.ok() || answer.reply->result.err != 0) {
    // Hands the ticket back as failed, so that the page can be asked for again at the next end of
    // the list.
    pager.Fail(ticket);
    co_return;
  }
  const IncomListStructure& list = answer.reply->IncomeList;
  // The pager has the last word on a reply: if it refuses the ticket, the records are dropped. The
  // record count is passed along with it.
  if (!pager.Accept(ticket, static_cast<int>(list.data.size()))) co_return;
  SetScroll(list.data, list.last_page, false);
}

void UI_Page_Balance_IncomeList::ScrollToTop() {
  if (scrollView && scrollView->gameObject().activeInHierarchy()) ListPage::ScrollToTop(scrollView);
}

std::unique_ptr<platform::GameObject> UI_Page_Balance_IncomeList::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_Balance_IncomeList>();
  page->uiTopBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  const ListPage::List list =
      ListPage::BuildList(*root, {.listName = "Scroll",
                                  .topBarHeight = ListPage::kTopBarHeight + kHeaderHeight,
                                  .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_IncomeList>()});
  page->scrollView = list.view;
  page->topChecker = ListPage::AddPullToRefresh(*list.view);
  GameObject* header = parts::Place("Header", root.get(), {0, 700}, {1000, kHeaderHeight});
  std::unique_ptr<GameObject> tabs =
      UI_Common_Tab_Bar::BuildTemplate(UI_Common_Tab_Bar::eSelectedFxType::ObjectOnOff, kTabCount);
  tabs->SetName("TabBar");
  tabs->transform().sizeDelta = {0, kTabBarHeight};
  tabs->transform().anchoredPosition = {0, 80};
  // Adopt takes over ownership of the tab bar; the page keeps a plain pointer to the component
  // inside it.
  page->tabBar = header->Adopt(std::move(tabs))->GetComponent<UI_Common_Tab_Bar>();
  // InitPage sets the tab texts and the first index itself, so the bar is told not to do its own
  // setup on Awake.
  page->tabBar->isInitOnAwake = false;
  page->textPeriodTitle = parts::Label("TextPeriodTitle", header, {-300, -40});
  page->textMonthTotal = parts::Label("TextMonthTotal", header, {300, -40});
  page->textGuide = parts::Label("TextGuide", header, {0, -110});
  const ListPage::EmptyView empty = ListPage::AddEmptyView(*root, "ObjEmpty", "TextEmpty", {});
  page->objEmpty = empty.obj;
  page->textEmpty = empty.text;
  return root;
}

}  // namespace UI
