/*
 * Checks the energy history page through its game state: both lists load at opening, further pages
 * are asked until an empty one comes, and a refused page is asked for again. Prepared answers are
 * set per path, and the tests compare the page numbers sent with the state kept in each tab. The
 * date test stands apart and calls only a static function.
 */
#include "economy/history/state_energy_history.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/lists/infinity_scroll_view.h"
#include "economy/history/ui_page_energy_history.h"
#include "testing/shop_fixture.h"

namespace {

using GameState::StateEnergyHistory;
using UI::UI_Page_Energy_History;

// The charges come from the path that also serves coin spendings; charge type 41 in the request
// tells them apart.
constexpr const char* kCharges = "/api/getcoinchargeusehistory";
constexpr const char* kUses = "/api/getenergyusehistory ";

std::string UsePage(int rows, int err = 0) {
  std::string data;
  for (int i = 0; i < rows; ++i)
    data += std::string(i ? "," : "") +
            R"({"create_dt":"2026-12-01 15:00:00","charge_type":1,"content":"AI 이미지","coin":0,"energy":-2})";
  // The last page is always given as 9. The energy page does not read it and ends its list by the
  // number of rows received.
  return R"({"result":{"err":)" + std::to_string(err) +
         R"(,"msg":""},"historyList":{"last_page":9,"total":0,"data":[)" + data + "]}}";
}

class EnergyHistoryTest : public testhost::ShopFixture {
 protected:
  bool OpenHistory() {
    return Open("StateEnergyHistory", std::make_shared<LoadStateParam>()) &&
           Entered("StateEnergyHistory", "both first pages");
  }
  UI_Page_Energy_History* Page() {
    auto* state = Current<StateEnergyHistory>();
    return state ? state->uiPage() : nullptr;
  }
  std::vector<std::string> PagesAsked(const char* path) {
    std::vector<std::string> pages;
    for (const auto& r : RequestsTo(path)) pages.push_back(r.Field("page").value_or(""));
    return pages;
  }
  void ReachTheEndOfUses() {
    Page()->OnReachEndOfScroll_Use();
    ASSERT_TRUE(WaitForQuietWire("the next page"));
  }
};

TEST_F(EnergyHistoryTest, BothTabsLoadAtOpeningOnTheirOwnPaths) {
  BootWithCoins(0);
  ASSERT_TRUE(OpenHistory());
  // Stops here on a wrong count, because the next checks index the first request.
  ASSERT_EQ(RequestsTo(kCharges).size(), 1u);
  EXPECT_EQ(RequestsTo(kCharges)[0].Field("charge_type"), "41");
  EXPECT_EQ(RequestsTo(kCharges)[0].Field("paginate"), "30");
  EXPECT_EQ(RequestsTo(kUses).size(), 1u) << "the path keeps its trailing blank";
  EXPECT_FALSE(gm().OnLoading()) << "the cover is down";
  // The buyer's sign-up energy is the one charge.
  EXPECT_EQ(Page()->tabs[0].rows.size(), 1u);
  // Both lists are filled by now, but only the first tab's list is active.
  EXPECT_TRUE(Page()->tabs[0].list->gameObject().activeSelf());
  EXPECT_FALSE(Page()->tabs[1].list->gameObject().activeSelf());
}

TEST_F(EnergyHistoryTest, APageOfTwentyFiveAsksTheNextAndAnEmptyOneEndsTheList) {
  BootWithCoins(0);
  // 25 rows are fewer than the 30 asked for, yet must not be taken as the end of the list.
  server().SetFault(kUses, testhost::Replying(UsePage(25)));
  ASSERT_TRUE(OpenHistory());
  EXPECT_FALSE(Page()->tabs[1].endOfData);
  server().SetFault(kUses, testhost::Replying(UsePage(0)));
  ReachTheEndOfUses();
  EXPECT_TRUE(Page()->tabs[1].endOfData);
  // The empty page 2 has set endOfData, so this call returns without a request and page 3 is never
  // asked.
  ReachTheEndOfUses();
  EXPECT_EQ(PagesAsked(kUses), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(Page()->tabs[1].rows.size(), 25u);
}

TEST_F(EnergyHistoryTest, AFailedPageIsAskedForAgain) {
  BootWithCoins(0);
  server().SetFault(kUses, testhost::Replying(UsePage(30)));
  ASSERT_TRUE(OpenHistory());
  backend::Fault refused = testhost::Replying(UsePage(0, 5));
  // One refusal only. The page counter must stay at 1, so that the next reach asks for page 2
  // again and not for page 3.
  refused.times = 1;
  server().SetFault(kUses, refused);
  ReachTheEndOfUses();
  EXPECT_EQ(Page()->tabs[1].page, 1);
  server().SetFault(kUses, testhost::Replying(UsePage(30)));
  ReachTheEndOfUses();
  EXPECT_EQ(PagesAsked(kUses), (std::vector<std::string>{"1", "2", "2"}));
  // 30 rows of page 1 and 30 of the repeated page 2; the refused answer added none.
  EXPECT_EQ(Page()->tabs[1].rows.size(), 60u);
}

TEST(EnergyHistoryDates, TwoDigitYearMonthAndDay) {
  struct Case {
    const char* createDt;
    const char* shown;
  };
  // The year is the remainder by 100 without a leading zero, so 2005 shows as 5, while month and
  // day keep two digits. An unreadable date shows as an empty text.
  const Case cases[] = {{"2026-12-01 15:00:00", "26.12.01"}, {"2005-03-09 00:00:00", "5.03.09"}, {"어제", ""}};
  for (const Case& c : cases) EXPECT_EQ(UI_Page_Energy_History::DateText(c.createDt), c.shown) << c.createDt;
}

}  // namespace
