/*
 * Drives the world list screen against a test server whose answers are set page by page in a
 * table. A test fills the table, opens the list, reports the end of the scroll by calling the
 * page's handler, and then checks the requests sent, the rows held and the pager. Waiting for a
 * quiet wire lets the answers land before they are checked.
 */
#include "home/original/state_original_world_list.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/lists/infinity_scroll_view.h"
#include "content/texts/txt_mgr.h"
#include "home/original/ui_page_world_list_original.h"
#include "kit/world/ui_contents_unit_world.h"
#include "testing/feature_fixture.h"
#include "testing/paged_route.h"

namespace {

using GameState::StateOriginalWorldList;
using UI::UI_Page_WorldList_Original;

constexpr int kHometabKey = 403;
constexpr const char* kPath = "/api/home/hometablist";
constexpr const char* kPage = "UICanvas/PagePanel/UI_Page_WorldList_Original";

class OriginalWorldListTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::Guest, WithPreference("Tutorial", 1));
    // Page n of the module answers as many worlds as pages_ holds for it (keys from n * 100; page 1 starts at key 0
    // when asked), or the error code it holds.
    pages_.Serve(server(), kPath, [this](int page, int count) {
      std::string data;
      // Keys are page * 100 + i + offset: with the offset of 1, the fourth world of page 2 gets 2
      // * 100 + 3 + 1 = 204.
      for (int i = 0; i < count; ++i)
        data += (i ? "," : "") + std::string(R"({"world_key":)") + std::to_string(page * 100 + i + keyZeroOffset_) +
                R"(,"title":"오리지널 세계"})";
      return R"({"result":{"err":0},"worldlist":{"data":[)" + data + "]}}";
    });
  }
  // The route reads this fixture's tables: no answer may be under way once they go.
  void TearDown() override { server().Stop(); }

  UI_Page_WorldList_Original* OpenList(const std::string& title = "대표 오리지널 월드") {
    auto param = std::make_shared<HomeTabStateParam>();
    param->hometab_key = kHometabKey;
    param->title = title;
    // The first page has been answered by the time this returns, so a test that wants only later
    // requests calls ForgetRequests after it, and one that counts page 1 calls it before.
    if (!Open("StateOriginalWorldList", param) || !WaitForQuietWire("the first page")) return nullptr;
    return Current<StateOriginalWorldList>()->uiWorldList();
  }
  // Back to the main screen from wherever the test went.
  void Close() {
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
  void ReachEnd(UI_Page_WorldList_Original* page) {
    // Calls the scroll handler directly instead of moving the list; the wait also works when no
    // request was due.
    page->OnEndOfScroll();
    ASSERT_TRUE(WaitForQuietWire("the next page"));
  }
  std::vector<std::string> PagesAsked() {
    // Every list request must carry the same module key and page size; only the page number is
    // handed back, with ? for a missing field.
    std::vector<std::string> pages;
    for (const auto& r : RequestsTo(kPath)) {
      EXPECT_EQ(r.Field("hometab_key"), std::to_string(kHometabKey));
      EXPECT_EQ(r.Field("paginate"), "20");
      pages.push_back(r.Field("page").value_or("?"));
    }
    return pages;
  }

  // At 1, no world has key 0, which a card refuses to open; -100 brings page 1 down to start at 0.
  int keyZeroOffset_ = 1;
  testhost::PagedRoute pages_;
};

TEST_F(OriginalWorldListTest, AFullFirstPageLetsTheEndOfTheListAskTheNextOne) {
  struct Case {
    const char* name;
    int first;
    int second;
    std::vector<std::string> pages;
    size_t rows;
    bool end;
  };
  // A page shorter than 20 ends the list. With 19 worlds the end is known at once and no page 2 is
  // asked; with exactly 20 it is not, so a second request goes out even if it brings nothing.
  const Case cases[] = {
      {"19 worlds: the end", 19, 0, {"1"}, 19, true},
      {"20 worlds, then 20", 20, 20, {"1", "2"}, 40, false},
      {"20 worlds, then 3: the end", 20, 3, {"1", "2"}, 23, true},
      {"20 worlds, then none", 20, 0, {"1", "2"}, 20, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pages_.Answer(1, c.first);
    pages_.Answer(2, c.second);
    ForgetRequests();
    UI_Page_WorldList_Original* page = OpenList();
    ASSERT_NE(page, nullptr);
    ReachEnd(page);
    EXPECT_EQ(PagesAsked(), c.pages);
    EXPECT_EQ(page->scrollView->Datas().size(), c.rows);
    EXPECT_EQ(page->pager.IsEndOfData(), c.end);
    EXPECT_FALSE(gm().OnLoading()) << "the loading cover is down";
    Close();
  }
}

TEST_F(OriginalWorldListTest, ThePageInFlightIsAskedOnceAndAFailedPageIsAskedAgain) {
  pages_.Answer(1, 20);
  pages_.Answer(2, 20);
  UI_Page_WorldList_Original* page = OpenList();
  ASSERT_NE(page, nullptr);
  ForgetRequests();
  // The delay keeps page 2 out while the end is reported twice; the second report must not start
  // another request.
  server().SetFault(kPath, {backend::Fault::Delay, 200, "", 0.3, 1});
  page->OnEndOfScroll();
  page->OnEndOfScroll();
  ASSERT_TRUE(WaitForQuietWire("page 2"));
  EXPECT_EQ(PagesAsked(), (std::vector<std::string>{"2"}));

  struct Case {
    const char* name;
    bool httpError;
  };
  // Page 2 was accepted, so both rounds ask page 3 and fail. The counter has to fall back from 3
  // to 2 each time, or the next try would skip to page 4.
  for (const Case& c : {Case{"a refused request", true}, Case{"a reply with an error code", false}}) {
    SCOPED_TRACE(c.name);
    if (c.httpError)
      server().SetFault(kPath, {backend::Fault::Status, 404, R"({"result":{"err":404}})", 0, 1});
    else
      pages_.Refuse(3, 9);
    ReachEnd(page);
    EXPECT_EQ(page->pager.CurPage(), 2) << "the counter went back";
    EXPECT_FALSE(page->pager.IsCommunicating());
    EXPECT_EQ(page->scrollView->Datas().size(), 40u);
    EXPECT_TRUE(host().log().ContainsError("Error:"));
  }
  // Replaces the refusal from the last round: the same page 3 now brings 5 worlds, and 40 + 5
  // makes 45.
  pages_.Answer(3, 5);
  ForgetRequests();
  ReachEnd(page);
  EXPECT_EQ(PagesAsked(), (std::vector<std::string>{"3"}));
  EXPECT_EQ(page->scrollView->Datas().size(), 45u);
}

TEST_F(OriginalWorldListTest, TheTitleBarShowsTheModuleTitleOrTheListsOwn) {
  struct Case {
    const char* title;
    std::string shown;
  };
  pages_.Answer(1, 2);
  for (const Case& c :
       {Case{"대표 오리지널 월드", "대표 오리지널 월드"}, Case{"", TxtMgr::Get("Title_Original_World")}}) {
    SCOPED_TRACE(c.shown);
    UI_Page_WorldList_Original* page = OpenList(c.title);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->topBar->txtLeftTitle->text, c.shown);
    Close();
  }
}

TEST_F(OriginalWorldListTest, ARefusedFirstPageOpensAnEmptyListAndTheCloseButtonGoesBack) {
  pages_.Refuse(1, 9);
  UI_Page_WorldList_Original* page = OpenList();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->scrollView->Datas().empty());
  EXPECT_FALSE(page->pager.IsSetData());
  EXPECT_FALSE(gm().OnLoading());
  ForgetRequests();
  // SetData was not called for the refused page, so the pager has no first page to go on from and
  // hands out no ticket.
  page->OnEndOfScroll();
  host().RunFrames(3);
  EXPECT_TRUE(RequestsTo(kPath).empty()) << "no paging before a first page";
  ASSERT_TRUE(Tap(std::string(kPage) + "/TopBar/BtnClose"));
  ASSERT_TRUE(WaitForState("StateMain"));
}

TEST_F(OriginalWorldListTest, ACardOpensItsWorldAndKeyZeroOpensNothing) {
  keyZeroOffset_ = -100;  // page 1's worlds have keys 0 and 1
  pages_.Answer(1, 2);
  UI_Page_WorldList_Original* page = OpenList();
  ASSERT_NE(page, nullptr);
  host().RunFrames(1);
  platform::GameObject* content = page->scrollView->RecyclingScrollRect()->content();
  ASSERT_GE(content->childCount(), 2u);
  auto card = [&](size_t i) { return content->child(i)->GetComponent<UI::UI_ContentsUnit_World>(); };
  ASSERT_EQ(card(0)->worldKey, 0);
  ASSERT_EQ(host().Tap(&card(0)->btnMain->gameObject()), platform::TapResult::Clicked);
  host().RunFrames(3);
  EXPECT_TRUE(host().log().ContainsError("invalid world key! - 0"));
  EXPECT_EQ(CurrentStateName(), "StateOriginalWorldList");
  ASSERT_EQ(host().Tap(&card(1)->btnMain->gameObject()), platform::TapResult::Clicked);
  ASSERT_TRUE(WaitForState("StateWorldHome"));
  Close();
}

TEST_F(OriginalWorldListTest, APageThatComesAfterTheScreenWentReachesNothing) {
  pages_.Answer(1, 20);
  pages_.Answer(2, 20);
  UI_Page_WorldList_Original* page = OpenList();
  ASSERT_NE(page, nullptr);
  server().SetFault(kPath, {backend::Fault::Delay, 200, "", 0.5, 1});
  page->OnEndOfScroll();
  ASSERT_TRUE(page->pager.IsCommunicating());
  // The page pointer must not be used from here on, so the last check asks the UI layer instead.
  Close();
  ASSERT_TRUE(WaitForQuietWire("the late page"));
  host().RunFrames(3);
  EXPECT_EQ(gm().GetUILoaded<UI_Page_WorldList_Original>(), nullptr) << "the page went with its screen";
}

}  // namespace
