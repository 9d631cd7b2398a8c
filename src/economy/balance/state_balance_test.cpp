// The writer's balance over real HTTP: when the request button shows and which notice explains its absence, the
// income history opening on a month without income but not on a refusal, and one tap asking the month's total once.
#include "economy/balance/state_balance.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/host/game_manager.h"
#include "app/popups/ui_popup_common_ab.h"
#include "content/config/contents_config.h"
#include "content/texts/txt_mgr.h"
#include "economy/balance/state_balance_income_list.h"
#include "economy/balance/ui_page_balance.h"
#include "services/world/screen_routes.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

using GameState::StateBalance;
using UI::UI_Page_Balance;
using Who = testhost::FeatureFixture::Who;

constexpr const char* kPage = "UICanvas/PagePanel/UI_Page_Balance/Content/";
constexpr const char* kMonthlyIncome = "/api/sales/monthlyIncome_V1";

// Checks the decision alone, without a screen or a server, with the day passed in as a number.
TEST(BalanceViewTest, RequestButtonOrTheReasonWhyNot) {
  struct Case {
    const char* name;
    bool check;
    int amount;
    int allow;
    int day;
    bool showRequest;
    const char* noticeKey;
  };
  // The reasons have an order: permission, then the amount, then the day. With the check on, allow
  // must be exactly 1, the amount at least 15000 and the day no later than the 5th. With the check
  // off none of these count, so amount 0 on the 20th still shows the button.
  const Case cases[] = {
      {"check off shows the button whatever", false, 0, 0, 20, true, "Req_Withdraw_Apply"},
      {"not allowed", true, 500000, 0, 1, false, "Req_Withdraw_Reject_1"},
      {"allow other than 1", true, 500000, 2, 1, false, "Req_Withdraw_Reject_1"},
      {"below the minimum", true, 14999, 1, 1, false, "Req_Withdraw_Reject_2"},
      {"minimum on the 1st", true, 15000, 1, 1, true, "Req_Withdraw_Apply"},
      {"minimum on the 5th", true, 15000, 1, 5, true, "Req_Withdraw_Apply"},
      {"minimum on the 6th", true, 15000, 1, 6, false, "Req_Withdraw_Reject_3"},
  };
  for (const Case& c : cases) {
    const UI_Page_Balance::BalanceView view = UI_Page_Balance::Decide(c.check, c.amount, c.allow, c.day);
    EXPECT_EQ(view.showRequest, c.showRequest) << c.name;
    // The button and the notice exclude each other: exactly one of them is shown.
    EXPECT_EQ(view.showNotice, !c.showRequest) << c.name;
    EXPECT_EQ(view.noticeKey, c.noticeKey) << c.name;
  }
}

class StateBalanceTest : public testhost::FeatureFixture {
 protected:
  void TearDown() override { server().Stop(); }

  // Opens the screen with the balance and permission given as parameters. Null means it did not
  // open, did not settle or is not current. Boot is left to the test, since tests change the
  // configuration or the date in between.
  UI_Page_Balance* OpenBalance(int withDraw, int allow) {
    auto param = std::make_shared<BalanceStateParam>();
    param->withDraw = withDraw;
    param->allow = allow;
    if (!Open("StateBalance", param) || !Settle()) return nullptr;
    return Current<StateBalance>() ? Current<StateBalance>()->uiBalance() : nullptr;
  }
};

TEST_F(StateBalanceTest, ShowsTheBalanceAndTheReasonOnTheSixth) {
  Boot(Who::SampleWriter, WithPreference("Tutorial", 1));
  gm().GetContentsConfig()->config.isCheckBeforeWithdraw = true;
  // The date is fixed because the decision depends on the day of the month. The 6th is the first
  // day refused.
  host().SetToday({.year = 2026, .month = 12, .day = 6});
  // The amount is well above the minimum and allow is 1, so the day is the one reason left for
  // hiding the button.
  UI_Page_Balance* page = OpenBalance(1234567, 1);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->textBalance->text, TxtMgr::Get("Balance_PriceAmount", 1234567));
  EXPECT_FALSE(page->btnRequest->gameObject().activeSelf());
  EXPECT_EQ(page->textNotice->text, TxtMgr::Get("Req_Withdraw_Reject_3"));
  // The day is still the 6th, yet the notice changes to the amount: being below the minimum is
  // reported ahead of the date. The text names the minimum of 15000.
  page->SetBalanceData(14999, 1);
  EXPECT_EQ(page->textNotice->text, TxtMgr::Get("Req_Withdraw_Reject_2", 15000));
}

TEST_F(StateBalanceTest, IncomeHistoryOpensOnErrOneButNotOnErrTwo) {
  struct Case {
    int err;
    bool opens;
  };
  // err 1 stands for a month without income, so the history opens as it does for 0. err 2 is a
  // refusal and leaves the user on the balance.
  for (const Case c : {Case{1, true}, Case{2, false}, Case{0, true}}) {
    SCOPED_TRACE(c.err);
    // Boots again for every case, because a case that opens the history leaves that screen on top.
    Boot(Who::SampleWriter, WithPreference("Tutorial", 1));
    ASSERT_NE(OpenBalance(50000, 1), nullptr);
    // Set after the screen is open, so it answers the tap on the income button.
    server().SetFault(kMonthlyIncome, testhost::Replying(R"({"result":{"err":)" + std::to_string(c.err) +
                                                         R"(,"msg":""},"monthlyIncome":0})"));
    ForgetRequests();
    ASSERT_TRUE(Tap(std::string(kPage) + "BtnIncome"));
    ASSERT_TRUE(WaitForQuietWire("the month's total"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Current<GameState::StateBalanceIncomeList>() != nullptr, c.opens);
    if (!c.opens) {
      EXPECT_NE(Current<StateBalance>(), nullptr);
    }
    server().ClearFaults();
  }
}

TEST_F(StateBalanceTest, TwoTapsAskTheMonthsTotalOnce) {
  Boot(Who::SampleWriter, WithPreference("Tutorial", 1));
  ASSERT_NE(OpenBalance(50000, 1), nullptr);
  backend::Fault hold;
  hold.kind = backend::Fault::Hold;
  server().SetFault(kMonthlyIncome, hold);
  ForgetRequests();
  ASSERT_TRUE(Tap(std::string(kPage) + "BtnIncome"));
  // The second tap must fall while the first request is unanswered, so the test waits until the
  // server holds it.
  ASSERT_TRUE(RunUntil([&] { return server().HeldCount(kMonthlyIncome) == 1; }, "the month's total held"));
  ASSERT_TRUE(Tap(std::string(kPage) + "BtnIncome"));
  AdvanceSeconds(0.5);
  EXPECT_EQ(RequestsTo(kMonthlyIncome).size(), 1u);
  // Nothing new was sent, and the first request is still the one held.
  EXPECT_EQ(server().HeldCount(kMonthlyIncome), 1);
  server().ClearFaults();
  // The answer to the first tap still opens the history, so ignoring the second tap did not cancel
  // it.
  server().ReleaseHeld(kMonthlyIncome);
  ASSERT_TRUE(WaitForState("StateBalanceIncomeList"));
}

}  // namespace

namespace {

// Enters by the screen route instead of opening the state directly, so the checks made before the
// balance opens are covered too.
class BalanceOpenerTest : public testhost::FeatureFixture {
 protected:
  void TearDown() override { server().Stop(); }
  bool OpenBalanceRoute() {
    IWorldRouting& routing = world();
    return routing.Routes().OpenRoute(EGameState::Balance, routing, {});
  }
};

TEST_F(BalanceOpenerTest, AWriterGetsTheBalanceTheServerAnswers) {
  Boot(Who::SampleWriter, WithPreference("Tutorial", 1));
  ForgetRequests();
  ASSERT_TRUE(OpenBalanceRoute());
  // Opened twice without a wait in between. Both calls report success, but a single balance
  // request may go out.
  ASSERT_TRUE(OpenBalanceRoute());
  ASSERT_TRUE(WaitForState("StateBalance"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(RequestsTo("/api/sales/writerwithdraw").size(), 1u);
  // The sample writer's earlier withdrawals were paid out of older income.
  EXPECT_EQ(Current<StateBalance>()->WithDraw(), 47600);
  EXPECT_EQ(Current<StateBalance>()->Allow(), 1);
}

// A user who is no writer is stopped before the request and gets a popup instead of the screen.
TEST_F(BalanceOpenerTest, AReaderIsOfferedRegistrationAndAsksNothing) {
  Boot(Who::SampleUser, WithPreference("Tutorial", 1));
  ForgetRequests();
  ASSERT_TRUE(OpenBalanceRoute());
  ASSERT_TRUE(WaitForQuietWire("the balance route"));
  EXPECT_TRUE(RequestsTo("/api/sales/writerwithdraw").empty());
  EXPECT_EQ(Current<StateBalance>(), nullptr);
  auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->txtContents->text, TxtMgr::Get("Alert_Balance_NoWriter"));
}

// For a guest the route counts as opened too, but it leads to the login screen.
TEST_F(BalanceOpenerTest, AGuestSignsInFirst) {
  Boot(Who::Guest, WithPreference("Tutorial", 1));
  ASSERT_TRUE(OpenBalanceRoute());
  ASSERT_TRUE(WaitForState("StateLogin"));
}

}  // namespace
