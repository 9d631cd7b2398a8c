/*
 * Drives the coin history through its game state and checks paging, a repeated request after a
 * failed page, the tab change, and the names and dates of the rows. The fixture tests put a
 * prepared answer on a path with SetFault, open the state, call the page's handlers directly and
 * wait for a quiet wire before they look. Results are read from the page's public fields and from
 * the requests the server received. The name and date tests call static functions and need no open
 * page.
 */
#include "economy/history/state_coin_history.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/lists/infinity_scroll_view.h"
#include "content/texts/txt_mgr.h"
#include "economy/history/coin_history_cell_data.h"
#include "economy/history/ui_contents_unit_coin_history.h"
#include "economy/history/ui_page_coin_history.h"
#include "testing/shop_fixture.h"

namespace {

using GameState::StateCoinHistory;
using UI::UI_Page_Coin_History;

constexpr const char* kCharges = "/api/getcoinchargehistory";
constexpr const char* kUses = "/api/getcoinchargeusehistory";

// A page of charge records as the server writes it.
std::string ChargePage(int rows, int lastPage, int err = 0) {
  std::string data;
  for (int i = 0; i < rows; ++i)
    data += std::string(i ? "," : "") +
            R"({"create_dt":"2026-12-01 10:00:00","coin":100,"price":1100,"title":"코인 100개"})";
  return R"({"result":{"err":)" + std::to_string(err) + R"(,"msg":""},"historyList":{"last_page":)" +
         std::to_string(lastPage) + R"(,"total":0,"data":[)" + data + "]}}";
}

class CoinHistoryTest : public testhost::ShopFixture {
 protected:
  bool OpenHistory() {
    return Open("StateCoinHistory", std::make_shared<LoadStateParam>()) &&
           Entered("StateCoinHistory", "the first page");
  }
  UI_Page_Coin_History* Page() {
    auto* state = Current<StateCoinHistory>();
    return state ? state->uiPage() : nullptr;
  }
  // A request without a page field is listed as an empty text, so it spoils the comparison instead
  // of dropping out of the list.
  std::vector<std::string> PagesAsked(const char* path) {
    std::vector<std::string> pages;
    for (const auto& r : RequestsTo(path)) pages.push_back(r.Field("page").value_or(""));
    return pages;
  }
  // Calls the handler itself instead of scrolling, so the page's own guards decide whether a
  // request goes out. The state must be open, as Page() is used unchecked.
  void ReachTheEnd() {
    Page()->OnReachEndOfScroll();
    ASSERT_TRUE(WaitForQuietWire("the next page"));
  }
};

TEST_F(CoinHistoryTest, FurtherPagesComeOneAtATimeToTheLast) {
  BootWithCoins(0);
  // The same 50 rows answer each page asked, so the end of the paging can come only from the
  // page's count against the last page, 3.
  server().SetFault(kCharges, testhost::Replying(ChargePage(50, 3)));
  ASSERT_TRUE(OpenHistory());
  EXPECT_EQ(Field(kCharges, "paginate"), "50");
  ASSERT_TRUE(Page()->HasEndAction());
  ReachTheEnd();
  // Page 2 brings the rows to 100 and the list to row 2 * 50 - 51 = 49, the last row of page 1; 49
  // / 100 = 0.49.
  EXPECT_FLOAT_EQ(Page()->LastPlacedPosition(), 0.49f);
  ReachTheEnd();
  ReachTheEnd();
  EXPECT_EQ(PagesAsked(kCharges), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(Page()->scrollView->Datas().size(), 150u);
  EXPECT_FALSE(Page()->HasEndAction());
}

TEST_F(CoinHistoryTest, AHistoryOfOnePageHasNoEndAction) {
  BootWithCoins(0);
  server().SetFault(kCharges, testhost::Replying(ChargePage(3, 1)));
  ASSERT_TRUE(OpenHistory());
  EXPECT_FALSE(Page()->HasEndAction());
}

TEST_F(CoinHistoryTest, AFailedPageIsAskedForAgain) {
  struct Case {
    const char* what;
    std::string answer;
  };
  // Two ways to fail: a readable answer whose err is 5, and a text that is not JSON.
  const Case cases[] = {{"refused", ChargePage(0, 3, 5)}, {"unreadable", "not json"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BootWithCoins(0);
    server().SetFault(kCharges, testhost::Replying(ChargePage(50, 3)));
    ASSERT_TRUE(OpenHistory());
    backend::Fault once = testhost::Replying(c.answer);
    once.times = 1;
    server().SetFault(kCharges, once);
    ReachTheEnd();
    // The request layer's popup of an unreadable answer is left; its retry is not what is tested.
    EXPECT_EQ(Page()->currentPage, 1);
    EXPECT_EQ(Page()->scrollView->Datas().size(), 50u);
    server().SetFault(kCharges, testhost::Replying(ChargePage(50, 3)));
    ReachTheEnd();
    EXPECT_EQ(Page()->currentPage, 2);
    std::vector<std::string> asked = PagesAsked(kCharges);
    // The number of requests is not fixed, since the request layer may repeat one by itself; only
    // the second and the last are compared.
    ASSERT_GE(asked.size(), 3u);
    EXPECT_EQ(asked[1], "2");
    EXPECT_EQ(asked.back(), "2");
    server().ClearFaults();
  }
}

TEST_F(CoinHistoryTest, TheShownTabSendsNothingAndTheOtherReloads) {
  BootWithCoins(0);
  ASSERT_TRUE(OpenHistory());
  ForgetRequests();
  // Both indexes are 0, so the call returns before it clears the list or starts a request.
  Page()->OnClickTab(0, 0, nullptr);
  ASSERT_TRUE(WaitForQuietWire("nothing"));
  EXPECT_TRUE(RequestsTo(kCharges).empty());
  Page()->OnClickTab(1, 0, nullptr);
  ASSERT_TRUE(WaitForQuietWire("the spendings"));
  EXPECT_EQ(PagesAsked(kUses), (std::vector<std::string>{"1"}));
  // The new buyer has spent nothing yet.
  EXPECT_TRUE(Page()->objEmpty->activeSelf());
  EXPECT_EQ(Page()->txtEmpty->text, TxtMgr::Get("Alert_Coin_No_Use_History"));
}

TEST(CoinHistoryNames, ASpendingIsNamedByItsContent) {
  // A key that is not in the table comes back as itself. The case of type 4 without content relies
  // on this: its text is one word, is looked up as a key and returns unchanged.
  TxtMgr::SetTable({{"Coin_History_1", "회차 구매"},
                    {"Coin_History_Parts_Item", "꾸미기 아이템"},
                    {"Coin_History_AD_Item", "(광고)"},
                    {"chapterpay", "회차 결제"}});
  struct Case {
    const char* content;
    int chargeType;
    bool isAd;
    const char* name;
  };
  // Type 1 ignores its content, while type 4 shows it and gets no ad suffix even with isAd set. A
  // type that is a number fails the all-texts rule and is handled as plain text. The energy text
  // has two words and would be looked up by its second one if charge type 41 did not keep it
  // whole.
  const Case cases[] = {
      {R"({"type":"1","content":"x"})", 0, false, "회차 구매"},
      {R"({"type":"4","content":"하늘빛"})", 0, true, "하늘빛"},
      {R"({"type":"9"})", 0, false, "Unknown"},
      {R"({"type":"4"})", 0, false, "{\"type\":\"4\"}"},
      {"hair_front", 0, true, "꾸미기 아이템 (광고)"},
      {"에너지 10개", 41, false, "에너지 10개"},
      {"chapterpay", 0, false, "회차 결제"},
      {"회차 chapterpay", 0, false, "회차 결제"},
      {"세 단어 내용", 0, false, "세 단어 내용"},
      {R"({"type":1})", 0, false, "{\"type\":1}"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UI_Page_Coin_History::GetItemName(c.content, c.chargeType, c.isAd), c.name) << c.content;
}

TEST(CoinHistoryDates, TheShortDateShowsWithoutTheCentury) {
  // The two functions form a chain: the page stores 2026/12/01 in the row, and the cell cuts the
  // first two digits and swaps the slashes for full stops.
  EXPECT_EQ(UI_Page_Coin_History::ShortDate("2026-12-01 10:00:00"), "2026/12/01");
  EXPECT_EQ(UI::UI_ContentsUnit_CoinHistory::ShownDate("2026/12/01"), "26.12.01");
  EXPECT_EQ(UI_Page_Coin_History::ShortDate("어제"), "");
  EXPECT_EQ(UI::UI_ContentsUnit_CoinHistory::ShownDate(""), "");
}

}  // namespace
