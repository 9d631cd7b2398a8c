// The income and withdrawal histories over real HTTP: paging by the reply's last page, one page asked at a
// time, a failed page asked again, the month tabs, empty months, and what the cells show of a record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/lists/infinity_scroll_view.h"
#include "content/texts/txt_mgr.h"
#include "economy/balance/state_balance_income_list.h"
#include "economy/balance/state_balance_outcome_list.h"
#include "economy/balance/ui_contents_unit_income_list.h"
#include "economy/balance/ui_contents_unit_outcome_list.h"
#include "economy/balance/ui_page_balance_income_list.h"
#include "economy/balance/ui_page_balance_outcome_list.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "testing/feature_fixture.h"

namespace {

using GameState::StateBalanceIncomeList;
using GameState::StateBalanceOutcomeList;
using UI::UI_Page_Balance_IncomeList;
using UI::UI_Page_Balance_OutcomeList;
using Who = testhost::FeatureFixture::Who;

// Faults are set and recorded requests looked up by path, so each of these selects one endpoint
// and leaves the others answering normally.
constexpr const char* kOutcomeList = "/api/sales/withdrawrequestList";
constexpr const char* kIncomeList = "/api/sales/monthlyIncomeList_V1";
// The month's total has its own endpoint, apart from the rows under kIncomeList, so a test can
// fault or count either one alone.
constexpr const char* kIncome = "/api/sales/monthlyIncome_V1";

// A page of withdrawals of that size that says the list has lastPage pages.
std::string WithdrawPage(int rows, int lastPage) {
  // Rows are joined with a comma before every row but the first, so 0 rows give "data":[] and the
  // reply stays valid JSON.
  std::string data;
  for (int i = 0; i < rows; ++i)
    data += std::string(i ? "," : "") + R"({"price":20000,"create_dt":"2026-11-03 10:00:00"})";
  // sum_price is 600000 however many rows there are, so a test on the shown total can tell the
  // reply's figure from a sum of the rows.
  return R"({"result":{"err":0,"msg":""},"sum_price":600000,"withdrawrequest":{"last_page":)" +
         std::to_string(lastPage) + R"(,"data":[)" + data + "]}}";
}

// The page numbers in the order they were asked. A request without a page field becomes "?" and so
// fails the comparison instead of dropping out of it.
std::vector<std::string> PagesAsked(const std::vector<backend::RecordedRequest>& requests) {
  std::vector<std::string> pages;
  for (const backend::RecordedRequest& r : requests) pages.push_back(r.Field("page").value_or("?"));
  return pages;
}

// Every test here runs as the sample writer. The Open helpers return a page whose first load is
// over, and the end-of-list helpers stand in for the user's scrolling.
class BalanceListsTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override { Boot(Who::SampleWriter, WithPreference("Tutorial", 1)); }
  void TearDown() override { server().Stop(); }

  // Waits until the first page is answered, so a test may read the row count at once. Null means
  // the screen did not open, the wire did not go quiet or another state is current; callers assert
  // on it before using the page.
  UI_Page_Balance_OutcomeList* OpenOutcome() {
    if (!Open("StateBalanceOutcomeList", std::make_shared<LoadStateParam>()) || !WaitForQuietWire("the first page"))
      return nullptr;
    return Current<StateBalanceOutcomeList>() ? Current<StateBalanceOutcomeList>()->uiPage() : nullptr;
  }
  // Works as OpenOutcome does, for the income history.
  UI_Page_Balance_IncomeList* OpenIncome() {
    if (!Open("StateBalanceIncomeList", std::make_shared<LoadStateParam>()) || !WaitForQuietWire("the first page"))
      return nullptr;
    return Current<StateBalanceIncomeList>() ? Current<StateBalanceIncomeList>()->uiPage() : nullptr;
  }
  // The list scrolled to its last cell, and whatever that asked answered.
  bool ReachEnd(UI::InfinityScrollView* list) {
    if (!EndItem(list)) return false;
    return WaitForQuietWire("the next page");
  }
  // Calls the list's end handler directly and returns without waiting for an answer. Tests that
  // need to act while a request is still out use this one instead of ReachEnd.
  bool EndItem(UI::InfinityScrollView* list) {
    platform::LoopScrollRect* rect = list ? list->RecyclingScrollRect() : nullptr;
    // An unbound handler is reported as a failure here, because otherwise a test that expects no
    // request would pass without having tried anything.
    if (!rect || !rect->onEndItem) {
      ADD_FAILURE() << "no end of the list is bound";
      return false;
    }
    rect->onEndItem();
    return true;
  }
};

// Reads the sample writer's real history of 31 rows: 30 on page 1 and 1 on page 2.
TEST_F(BalanceListsTest, WithdrawalsPageUntilTheReplysLastPage) {
  UI_Page_Balance_OutcomeList* page = OpenOutcome();
  ASSERT_NE(page, nullptr);
  // The sample writer withdrew 31 times: a full page, then one more row.
  EXPECT_EQ(page->RowCount(), 30u);
  EXPECT_EQ(page->LastPage(), 2);
  EXPECT_EQ(page->textTotal->text.empty(), false);
  // Drops the request for page 1, so the list checked below holds just what the two ends asked.
  ForgetRequests();
  ASSERT_TRUE(ReachEnd(page->scrollView));
  // Page 2 is the last one, so this second end must ask nothing and leave the request list at
  // {"2"}.
  ASSERT_TRUE(ReachEnd(page->scrollView));
  EXPECT_EQ(page->RowCount(), 31u);
  EXPECT_EQ(PagesAsked(RequestsTo(kOutcomeList)), (std::vector<std::string>{"2"}));
  for (const auto& r : RequestsTo(kOutcomeList)) EXPECT_EQ(r.Field("paginate"), "30");
}

TEST_F(BalanceListsTest, LastPageThreeAsksPagesTwoAndThreeThenStops) {
  // The fault answers every page with the same 30 rows, so three pages add up to 3 * 30 = 90.
  server().SetFault(kOutcomeList, testhost::Replying(WithdrawPage(30, 3)));
  UI_Page_Balance_OutcomeList* page = OpenOutcome();
  ASSERT_NE(page, nullptr);
  ForgetRequests();
  // Four ends against two remaining pages: the first two ask pages 2 and 3, the other two must ask
  // nothing.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(ReachEnd(page->scrollView));
  EXPECT_EQ(PagesAsked(RequestsTo(kOutcomeList)), (std::vector<std::string>{"2", "3"}));
  EXPECT_EQ(page->RowCount(), 90u);
}

TEST_F(BalanceListsTest, AFirstPageThatIsTheLastAsksNoSecond) {
  // The page is full at 30 rows yet last_page is 1, so paging has to stop by the reply's number
  // and not by a short page.
  server().SetFault(kOutcomeList, testhost::Replying(WithdrawPage(30, 1)));
  UI_Page_Balance_OutcomeList* page = OpenOutcome();
  ASSERT_NE(page, nullptr);
  ForgetRequests();
  ASSERT_TRUE(ReachEnd(page->scrollView));
  EXPECT_TRUE(RequestsTo(kOutcomeList).empty());
}

TEST_F(BalanceListsTest, AnEndReachedWhileAPageIsOutAsksNothingMore) {
  UI_Page_Balance_OutcomeList* page = OpenOutcome();
  ASSERT_NE(page, nullptr);
  backend::Fault hold;
  hold.kind = backend::Fault::Hold;
  // The hold is set after page 1 has loaded, so it catches the request for page 2.
  server().SetFault(kOutcomeList, hold);
  ForgetRequests();
  ASSERT_TRUE(EndItem(page->scrollView));
  // Waiting until the server holds the request makes sure the second end falls while page 2 is
  // still out.
  ASSERT_TRUE(RunUntil([&] { return server().HeldCount(kOutcomeList) == 1; }, "page 2 held"));
  ASSERT_TRUE(EndItem(page->scrollView));
  // Leaves time for a wrongly sent second request to arrive and be counted.
  AdvanceSeconds(0.5);
  server().ReleaseHeld(kOutcomeList);
  server().ClearFaults();
  ASSERT_TRUE(WaitForQuietWire("page 2"));
  EXPECT_EQ(RequestsTo(kOutcomeList).size(), 1u);
  // 30 + 1 rows: the held page was added once although the end was reached twice.
  EXPECT_EQ(page->RowCount(), 31u);
}

TEST_F(BalanceListsTest, AFailedPageIsAskedAgainUnderTheSameNumber) {
  UI_Page_Balance_OutcomeList* page = OpenOutcome();
  ASSERT_NE(page, nullptr);
  // Page 1 is already loaded at this point, so it is the request for page 2 that gets refused.
  server().SetFault(kOutcomeList, testhost::Replying(R"({"result":{"err":5,"msg":"잠시 후 다시 시도해 주세요."}})"));
  ForgetRequests();
  ASSERT_TRUE(ReachEnd(page->scrollView));
  // A refused page does not move the pager. It stays at 1, which is why the next end asks for page
  // 2 again rather than page 3.
  EXPECT_EQ(page->pager.CurPage(), 1);
  server().ClearFaults();
  ASSERT_TRUE(ReachEnd(page->scrollView));
  EXPECT_EQ(PagesAsked(RequestsTo(kOutcomeList)), (std::vector<std::string>{"2", "2"}));
  EXPECT_EQ(page->RowCount(), 31u);
}

TEST_F(BalanceListsTest, NoWithdrawalsShowTheEmptyNotice) {
  server().SetFault(kOutcomeList, testhost::Replying(WithdrawPage(0, 1)));
  UI_Page_Balance_OutcomeList* page = OpenOutcome();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->objEmpty->activeSelf());
  EXPECT_FALSE(page->scrollView->gameObject().activeSelf());
  // The total comes from sum_price and is shown even when there is no row to list.
  EXPECT_EQ(page->textTotal->text, TxtMgr::Get("Balance_PriceAmount", 600000));
}

// The sample writer has 161 records this month: 150 on the first page and 11 on the second. The
// second end finds no page left, so one request is recorded.
TEST_F(BalanceListsTest, ThisMonthsIncomeComesInTwoPages) {
  UI_Page_Balance_IncomeList* page = OpenIncome();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Period(), 1);
  EXPECT_EQ(page->RowCount(), 150u);
  EXPECT_EQ(page->textPeriodTitle->text, TxtMgr::Get("Balance_CurrentMonth"));
  ForgetRequests();
  ASSERT_TRUE(ReachEnd(page->scrollView));
  ASSERT_TRUE(ReachEnd(page->scrollView));
  EXPECT_EQ(page->RowCount(), 161u);
  const std::vector<backend::RecordedRequest> asked = RequestsTo(kIncomeList);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Field("type"), "1");
  EXPECT_EQ(asked[0].Field("paginate"), "150");
  EXPECT_EQ(asked[0].Field("page"), "2");
}

TEST_F(BalanceListsTest, TheOtherTabStartsAgainFromPageOneOfThePreviousMonth) {
  UI_Page_Balance_IncomeList* page = OpenIncome();
  ASSERT_NE(page, nullptr);
  ForgetRequests();
  // Clicks on the tab already open, with either second argument, must not load the month again.
  page->OnClickTab(0, 0, nullptr);
  page->OnClickTab(0, 1, nullptr);
  ASSERT_TRUE(WaitForQuietWire("the selected tab"));
  EXPECT_TRUE(RequestsTo(kIncome).empty());
  // The other tab switches to period 2, which goes out as type "2". Paging restarts at page 1 and
  // the 5 rows replace the earlier ones instead of being added to them.
  page->OnClickTab(1, 0, nullptr);
  ASSERT_TRUE(WaitForQuietWire("the previous month"));
  EXPECT_EQ(page->Period(), 2);
  EXPECT_EQ(page->RowCount(), 5u);
  EXPECT_EQ(page->textPeriodTitle->text, TxtMgr::Get("Balance_PrevMonth"));
  EXPECT_EQ(page->textMonthTotal->text, TxtMgr::Get("Balance_PriceAmount", 26100));
  ASSERT_EQ(RequestsTo(kIncomeList).size(), 1u);
  EXPECT_EQ(RequestsTo(kIncomeList)[0].Field("type"), "2");
  EXPECT_EQ(RequestsTo(kIncomeList)[0].Field("page"), "1");
}

TEST_F(BalanceListsTest, AMonthWithoutRecordsSaysSo) {
  UI_Page_Balance_IncomeList* page = OpenIncome();
  ASSERT_NE(page, nullptr);
  // Both faults are set after the current month has loaded, so they apply to the previous month
  // opened by the tab.
  server().SetFault(kIncomeList,
                    testhost::Replying(R"({"result":{"err":0,"msg":""},"IncomeList":{"last_page":1,"data":[]}})"));
  // err 1 on the total is how a month without income is answered. The page shows it as an amount
  // of 0.
  server().SetFault(kIncome, testhost::Replying(R"({"result":{"err":1,"msg":""},"monthlyIncome":0})"));
  page->OnClickTab(1, 0, nullptr);
  ASSERT_TRUE(WaitForQuietWire("the previous month"));
  EXPECT_TRUE(page->objEmpty->activeSelf());
  EXPECT_EQ(page->textEmpty->text, TxtMgr::Get("Noti_NoBalance_PrevMonth"));
  EXPECT_EQ(page->textMonthTotal->text, TxtMgr::Get("Balance_PriceAmount", 0));
}

// Both cells cut the first two characters, and the withdrawal cell also drops the time:
// "2024-05-01 13:20:00" becomes "24-05-01 13:20:00" in one and "24-05-01" in the other. An empty
// text, or one of just "20", gives an empty cell.
TEST(BalanceCellsTest, DatesDropTheCentury) {
  struct Case {
    const char* createDt;
    const char* income;
    const char* outcome;
  };
  const Case cases[] = {
      {"2024-05-01 13:20:00", "24-05-01 13:20:00", "24-05-01"},
      {"2024-05-01", "24-05-01", "24-05-01"},
      {"", "", ""},
      {"20", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UI::UI_ContentsUnit_IncomeList::DateText(c.createDt), c.income) << c.createDt;
    EXPECT_EQ(UI::UI_ContentsUnit_OutcomeList::DateText(c.createDt), c.outcome) << c.createDt;
  }
}

}  // namespace
