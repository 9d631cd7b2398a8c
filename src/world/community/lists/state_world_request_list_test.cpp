/*
 * Tests the list of join requests, its markers, paging and errors. The first test uses the
 * backend's own data; the others call Script, which answers from pages_, allow_ and asked_. The
 * scroll data holds a guide row before the requests, so its size is one more than the request
 * count.
 */
#include "world/community/lists/state_world_request_list.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/popups/ui_popup_common_a.h"
#include "content/texts/txt_mgr.h"
#include "net/world_requests.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/text/date_format.h"
#include "platform/text/date_time_arithmetic.h"
#include "testing/feature_fixture.h"
#include "testing/paged_route.h"
#include "world/community/lists/ui_contents_unit_world_request.h"
#include "world/community/lists/ui_page_world_request_list.h"

namespace {

using GameState::StateWorldRequestList;
using UI::UI_ContentsUnit_WorldRequest;
using UI::UI_Page_World_RequestList;

constexpr const char* kPath = "/api/myworldmemberlist";

class StateWorldRequestListTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override { Boot(Who::SampleUser, WithPreference("Tutorial", 1)); }
  // The scripted route captures the fixture and reads its members, so the server has to stop
  // before they are destroyed.
  void TearDown() override { server().Stop(); }

  // Page n answers as many requests as pages_ holds for it (worlds from n * 100 + 1) in the state allow_ asked three
  // days ago, or the error code it holds.
  void Script() {
    // The state and date are read when a request is answered, so a test can change them between
    // rounds without calling Script again.
    pages_.Serve(server(), kPath, [this](int page, int count) {
      std::string data;
      for (int i = 0; i < count; ++i) {
        const int world = page * 100 + i + 1;
        data += (i ? "," : "") + std::string(R"({"world_key":)") + std::to_string(world) + R"(,"title":"신청한 세계 )" +
                std::to_string(world) + R"(","intro":"함께하고 싶어요","allow_yn":)" + std::to_string(allow_) +
                R"(,"create_dt":")" + asked_ + R"("})";
      }
      return R"({"result":{"err":0},"worldlist":{"data":[)" + data + "]}}";
    });
  }
  UI_Page_World_RequestList* OpenList() {
    if (!Open("StateWorldRequestList") || !WaitForQuietWire("the first page")) return nullptr;
    return Current<StateWorldRequestList>()->uiPageWorldRequestList();
  }
  void Close() {
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
  void ReachEnd(UI_Page_World_RequestList* page) {
    page->OnReachEndOfScroll();
    ASSERT_TRUE(WaitForQuietWire("the next page"));
  }
  // The guide has a place in the data but is not collected here, so index 0 is the first request.
  std::vector<UI_ContentsUnit_WorldRequest*> Rows(UI_Page_World_RequestList* page) {
    host().RunFrames(1);
    std::vector<UI_ContentsUnit_WorldRequest*> rows;
    platform::GameObject* content = page->scrollView->RecyclingScrollRect()->content();
    for (size_t i = 0; i < content->childCount(); ++i) {
      auto* row = content->child(i)->GetComponent<UI_ContentsUnit_WorldRequest>();
      if (row && content->child(i)->activeSelf()) rows.push_back(row);
    }
    return rows;
  }
  std::vector<std::string> PagesAsked() {
    std::vector<std::string> pages;
    for (const auto& r : RequestsTo(kPath)) {
      EXPECT_EQ(r.Field("paginate"), "30");
      pages.push_back(r.Field("page").value_or("?"));
    }
    return pages;
  }

  int allow_ = 0;
  std::string asked_ = "2026-01-01 10:00:00";
  testhost::PagedRoute pages_;
};

// Sends a real application first and then expects it at the head of the list, still undecided with
// allow_yn 0.
TEST_F(StateWorldRequestListTest, AnApplicationMadeComesFirstAfterTheGuideUnderReview) {
  // A sample world that takes members by its owner's decision.
  constexpr int kWorld = 1002;
  WorldRequests::ReqWorldSignup(
      kWorld, "함께 세계를 만들고 싶어요", [](const WorldSignup_Ack&) {}, [](const Http_Ack_Error&) {});
  // The application has to be answered before the list is asked, or it might be missing from page
  // 1.
  ASSERT_TRUE(WaitForQuietWire("the application"));
  ForgetRequests();
  UI_Page_World_RequestList* page = OpenList();
  ASSERT_NE(page, nullptr);
  const std::vector<backend::RecordedRequest> asked = RequestsTo(kPath);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Field("page"), "1");
  EXPECT_EQ(asked[0].Field("paginate"), "30");
  EXPECT_EQ(page->topBar->txtTitle->text, TxtMgr::Get("Page_World_RequestList_Title"));
  EXPECT_EQ(page->txtGuide->text, TxtMgr::Get("World_Request_Guide"));
  // The guide and at least the new application; the backend may hold further requests.
  ASSERT_GE(page->scrollView->Datas().size(), 2u);
  // The guide's entry carries no request data, so asking for it gives null, while index 1 gives
  // the first request.
  EXPECT_EQ(page->scrollView->Datas()[0]->Data<MyWorldMemberHistoryStructure>(), nullptr) << "the guide's row";
  auto first = page->scrollView->Datas()[1]->Data<MyWorldMemberHistoryStructure>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->world_key, kWorld);
  EXPECT_EQ(first->intro, "함께 세계를 만들고 싶어요");
  EXPECT_EQ(first->allow_yn, 0);
  EXPECT_FALSE(first->title.empty());
  const std::vector<UI_ContentsUnit_WorldRequest*> rows = Rows(page);
  ASSERT_FALSE(rows.empty());
  // Row 0 on screen matches entry 1 of the data, because the guide is not among the collected
  // rows.
  EXPECT_EQ(rows[0]->textTitle->text, first->title);
  EXPECT_TRUE(rows[0]->objReview->activeSelf());
  Close();
}

// 0 shows review, 1 accept and 2 reject. An unknown value such as 5 shows none of the three.
TEST_F(StateWorldRequestListTest, EachRowShowsExactlyTheMarkerOfItsState) {
  struct Case {
    int allow;
    bool review, accept, reject;
  };
  const Case cases[] = {
      {0, true, false, false}, {1, false, true, false}, {2, false, false, true}, {5, false, false, false}};
  Script();
  pages_.Answer(1, 2);
  // The date is counted back from the runtime's own clock, so the rows read three days whenever
  // the test runs.
  asked_ = platform::text::FormatDate(platform::text::AddDays(platform::Runtime::Instance().LocalNow(), -3),
                                      "yyyy-MM-dd HH:mm:ss");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.allow);
    allow_ = c.allow;
    UI_Page_World_RequestList* page = OpenList();
    ASSERT_NE(page, nullptr);
    const std::vector<UI_ContentsUnit_WorldRequest*> rows = Rows(page);
    ASSERT_EQ(rows.size(), 2u);
    for (UI_ContentsUnit_WorldRequest* row : rows) {
      EXPECT_EQ(row->objReview->activeSelf(), c.review);
      EXPECT_EQ(row->objAccept->activeSelf(), c.accept);
      EXPECT_EQ(row->objReject->activeSelf(), c.reject);
      EXPECT_EQ(row->textTime->text, TxtMgr::Get("Prev_D", 3));
      EXPECT_EQ(row->textDetail->text, "함께하고 싶어요");
    }
    EXPECT_EQ(rows[0]->textTitle->text, "신청한 세계 101");
    // The first row of page 1 has key 1 * 100 + 0 + 1 = 101.
    EXPECT_EQ(rows[0]->WorldKey, 101);
    Close();
  }
}

// A first page below 30 ends the list, a later one only when empty. No requests at all still leave
// the guide's row, so that case expects a data size of 1.
TEST_F(StateWorldRequestListTest, AFullFirstPageAsksTheNextAndOnlyAnEmptyPageEndsTheList) {
  struct Case {
    const char* name;
    int first;
    int second;
    std::vector<std::string> pages;
    int requests;
    bool end;
  };
  const Case cases[] = {
      {"no requests: the guide alone", 0, 0, {"1"}, 0, true},
      {"29 requests: the end at once", 29, 0, {"1"}, 29, true},
      {"30, then none", 30, 0, {"1", "2"}, 30, true},
      {"30, then 3: a short later page does not end it", 30, 3, {"1", "2"}, 33, false},
  };
  Script();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pages_.Answer(1, c.first);
    pages_.Answer(2, c.second);
    ForgetRequests();
    UI_Page_World_RequestList* page = OpenList();
    ASSERT_NE(page, nullptr);
    ReachEnd(page);
    EXPECT_EQ(PagesAsked(), c.pages);
    EXPECT_EQ(page->RequestCount(), c.requests);
    // The extra one is the guide: 30 and 3 requests make 33, and 34 entries.
    EXPECT_EQ(page->scrollView->Datas().size(), static_cast<size_t>(c.requests + 1));
    EXPECT_EQ(page->pager.IsEndOfData(), c.end);
    Close();
  }
}

// Pages 1 and 2 load, page 3 is refused and then asked again. The second part opens a new screen
// whose first page is refused.
TEST_F(StateWorldRequestListTest, AFailedFurtherPageIsAskedAgainAndARefusedFirstPageSaysWhy) {
  Script();
  pages_.Answer(1, 30);
  pages_.Answer(2, 30);
  UI_Page_World_RequestList* page = OpenList();
  ASSERT_NE(page, nullptr);
  ForgetRequests();
  // Holds page 2 back so that the second call falls into the running request and sends nothing.
  server().SetFault(kPath, {backend::Fault::Delay, 200, "", 0.3, 1});
  page->OnReachEndOfScroll();
  page->OnReachEndOfScroll();
  ASSERT_TRUE(WaitForQuietWire("page 2"));
  EXPECT_EQ(PagesAsked(), (std::vector<std::string>{"2"}));
  pages_.Refuse(3, 9);
  ReachEnd(page);
  EXPECT_EQ(page->pager.CurPage(), 2) << "the page number went back";
  EXPECT_FALSE(page->pager.IsCommunicating());
  // Still 30 + 30; the refused page added no request, and the retry below brings the count to 61.
  EXPECT_EQ(page->RequestCount(), 60);
  pages_.Answer(3, 1);
  ForgetRequests();
  ReachEnd(page);
  EXPECT_EQ(PagesAsked(), (std::vector<std::string>{"3"}));
  EXPECT_EQ(page->RequestCount(), 61);
  Close();

  // Page 1 is changed only after the first screen has closed; the new screen asks it afresh.
  pages_.Refuse(1, 6);
  page = OpenList();
  ASSERT_NE(page, nullptr);
  // The page is shown although its list was refused, with the popup giving the code.
  EXPECT_TRUE(page->gameObject().activeInHierarchy());
  EXPECT_EQ(page->RequestCount(), 0);
  auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->txtContents->text, TxtMgr::Get("Popup_Desc_Server_Err", 6));
  gm().DestroyUI(popup);
  Close();
}

// The list loads once and is only shown again on return, so no request to its path may follow the
// tap.
TEST_F(StateWorldRequestListTest, ARowOpensItsWorldsHomeAndTheListIsThereOnTheWayBack) {
  Script();
  pages_.Answer(1, 1);
  UI_Page_World_RequestList* page = OpenList();
  ASSERT_NE(page, nullptr);
  const std::vector<UI_ContentsUnit_WorldRequest*> rows = Rows(page);
  ASSERT_EQ(rows.size(), 1u);
  // Drops the load's request, leaving just what the visit and the return send.
  ForgetRequests();
  ASSERT_EQ(host().Tap(&rows[0]->btnWorld->gameObject()), platform::TapResult::Clicked);
  ASSERT_TRUE(WaitForState("StateWorldHome"));
  ASSERT_TRUE(WaitForQuietWire("the world home"));
  gm().PopStateAsync();
  ASSERT_TRUE(WaitForState("StateWorldRequestList"));
  ASSERT_TRUE(WaitForQuietWire("the way back"));
  EXPECT_TRUE(RequestsTo(kPath).empty()) << "coming back does not load the list again";
  EXPECT_TRUE(Current<StateWorldRequestList>()->uiPageWorldRequestList()->gameObject().activeInHierarchy());
  Close();
}

// The screen closes while page 2 is on its way, and the late reply must not bring the page back.
TEST_F(StateWorldRequestListTest, AFurtherPageThatComesAfterTheScreenWentReachesNothing) {
  Script();
  pages_.Answer(1, 30);
  pages_.Answer(2, 30);
  UI_Page_World_RequestList* page = OpenList();
  ASSERT_NE(page, nullptr);
  // Long enough for the screen to be gone before the page is back.
  server().SetFault(kPath, {backend::Fault::Delay, 200, "", 2.0, 1});
  ForgetRequests();
  page->OnReachEndOfScroll();
  // Gives the request time to leave before the screen goes.
  host().RunFrames(2);
  Close();
  ASSERT_TRUE(WaitForQuietWire("the late page"));
  // One recorded request proves that there was a late answer to ignore.
  EXPECT_EQ(RequestsTo(kPath).size(), 1u);
  host().RunFrames(3);
  EXPECT_EQ(gm().GetUILoaded<UI_Page_World_RequestList>(), nullptr) << "the page went with its screen";
  EXPECT_EQ(CurrentStateName(), "StateMain");
}

}  // namespace
