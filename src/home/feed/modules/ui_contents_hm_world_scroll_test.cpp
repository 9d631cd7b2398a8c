/*
 * Drives the world strip with simulated drags and taps against a test server, then checks the
 * rows, the pager state and the requests sent. The fixture mounts one module per test and serves
 * its route from page sizes that each test sets beforehand. Tests that need a page still on its
 * way delay the route and use a bare drag, while the others use the helper that waits until the
 * page has settled.
 */
#include "home/feed/modules/ui_contents_hm_world_scroll.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/lists/custom_scroll_rect.h"
#include "home/feed/modules/world_pairs_cell_data.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "testing/feature_fixture.h"
#include "testing/paged_route.h"

namespace {

using UI::UI_Contents_HM_World_Scroll;

constexpr int kHometabKey = 9501;
constexpr const char* kPath = "/api/home/hometablist";
constexpr const char* kStrip = "UICanvas/Module/ScrollView";

// Keys run on from firstKey, so Worlds(2, 0) yields the keys 0 and 1.
std::vector<WorldViewStructure> Worlds(int count, int firstKey = 1) {
  std::vector<WorldViewStructure> worlds(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    worlds[static_cast<size_t>(i)].world_key = firstKey + i;
    worlds[static_cast<size_t>(i)].title = "세계 " + std::to_string(firstKey + i);
  }
  return worlds;
}

class HmWorldScrollTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Start();
    // Page n of the module answers the count of worlds pages_ holds for it, or its error code.
    pages_.Serve(server(), kPath, [](int page, int count) {
      // Keys are page * 100 + i, so page 2 yields 200, 201 and so on, clear of the first page's
      // small keys.
      std::string data;
      for (int i = 0; i < count; ++i)
        data +=
            (i ? "," : "") + std::string(R"({"world_key":)") + std::to_string(page * 100 + i) + R"(,"title":"세계"})";
      return R"({"result":{"err":0},"worldlist":{"data":[)" + data + "]}}";
    });
    module_ = MountTemplate<UI_Contents_HM_World_Scroll>("Module");
    module_->Initialize(&gm());
  }

  std::vector<backend::RecordedRequest> Sent() {
    std::vector<backend::RecordedRequest> sent;
    // Counts this module's route alone, so that other traffic cannot disturb the expected numbers.
    for (auto& r : server().Requests())
      if (r.path == kPath) sent.push_back(r);
    return sent;
  }
  // A drag along the strip, ended, and the wire left to settle.
  void DragStrip() {
    ASSERT_TRUE(Drag(kStrip, -200, 0));
    // The frames give a request time to start; the wait below passes at once when the drag asked
    // for nothing.
    host().RunFrames(5);
    ASSERT_TRUE(
        RunUntil([&] { return host().ExchangesInFlight() == 0 && !module_->pager.IsCommunicating(); }, "the page"));
  }
  std::vector<size_t> RowSizes() {
    std::vector<size_t> sizes;
    // Reads the row data, not the cells on screen, so rows scrolled out of view count as well.
    for (const UI::CellRow& row : module_->scrollView->Datas())
      if (auto* pairs = dynamic_cast<const WorldPairsCellData*>(row.get())) sizes.push_back(pairs->datas.size());
    return sizes;
  }

  UI_Contents_HM_World_Scroll* module_ = nullptr;
  testhost::PagedRoute pages_;
};

// The page size is ten, so a first page of 7 ends the list at once, while 10 leaves it open until
// a later page brings fewer than ten.
TEST_F(HmWorldScrollTest, WorldsComeInRowsOfFiveAndAShortPageEndsTheList) {
  struct Case {
    const char* name;
    int first;
    int second;  // the next page's size; -1: none is asked
    std::vector<size_t> rows;
    bool end;
  };
  const Case cases[] = {
      {"seven worlds: rows of 5 and 2, and the end", 7, -1, {5, 2}, true},
      {"ten worlds: two full rows and a next page", 10, 10, {5, 5, 5, 5}, false},
      {"three more: a short row of its own, and the end", 10, 3, {5, 5, 3}, true},
      {"an empty page: the end", 10, 0, {5, 5}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one module and one server. The request log is emptied and SetData restarts
    // the pager, so an ended list from the case before has no effect.
    ForgetRequests();
    module_->SetData(kHometabKey, Worlds(c.first));
    EXPECT_EQ(module_->pager.CurPage(), 1);
    // Zero and -1 differ: with 0 the page is asked for and comes back empty, with -1 no request is
    // expected at all.
    if (c.second >= 0) {
      pages_.Answer(2, c.second);
      DragStrip();
      ASSERT_EQ(Sent().size(), 1u);
      EXPECT_EQ(Sent()[0].Field("hometab_key"), std::to_string(kHometabKey));
      EXPECT_EQ(Sent()[0].Field("page"), "2");
      EXPECT_EQ(Sent()[0].Field("paginate"), "10");
    }
    EXPECT_EQ(RowSizes(), c.rows);
    EXPECT_EQ(module_->pager.IsEndOfData(), c.end);
    if (c.end) {
      ForgetRequests();
      DragStrip();
      EXPECT_TRUE(Sent().empty()) << "the end asks for nothing";
    }
  }
}

// Covers the moments when a drag must stay silent: before SetData, and while an earlier page is
// still out.
TEST_F(HmWorldScrollTest, EachDragEndAsksOnceAndNeverWhileAPageIsOutOrBeforeTheFirstPage) {
  DragStrip();
  EXPECT_TRUE(Sent().empty()) << "no first page yet";

  module_->SetData(kHometabKey, Worlds(10));
  pages_.Answer(2, 10);
  pages_.Answer(3, 10);
  // Holds back the reply for page 2, so that the second drag falls while it is pending.
  server().SetFault(kPath, {backend::Fault::Delay, 200, "", 0.3, 1});
  // A bare drag, because DragStrip would wait for the page and close the gap this test needs.
  ASSERT_TRUE(Drag(kStrip, -200, 0));
  ASSERT_TRUE(module_->pager.IsCommunicating());
  ASSERT_TRUE(Drag(kStrip, -200, 0)) << "a second drag while the page is out";
  ASSERT_TRUE(RunUntil([&] { return !module_->pager.IsCommunicating(); }, "the page"));
  // Two drags made one request. The next drag asks for page 3, which shows that page 2 was counted
  // once.
  ASSERT_EQ(Sent().size(), 1u);
  DragStrip();
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[1].Field("page"), "3");
}

TEST_F(HmWorldScrollTest, AFailedPageIsAskedAgainByTheNextDrag) {
  struct Case {
    const char* name;
    bool httpError;
  };
  for (const Case& c : {Case{"a refused request", true}, Case{"a reply with an error code", false}}) {
    SCOPED_TRACE(c.name);
    ForgetRequests();
    module_->SetData(kHometabKey, Worlds(10));
    // The two cases take different paths: an HTTP error status reaches the error handler, while an
    // error code inside a normal reply is found by OnPage.
    if (c.httpError)
      server().SetFault(kPath, {backend::Fault::Status, 404, R"({"result":{"err":404}})", 0, -1});
    else
      pages_.Refuse(2, 9);
    DragStrip();
    EXPECT_EQ(RowSizes(), (std::vector<size_t>{5, 5})) << "the list stays as it was";
    EXPECT_EQ(module_->pager.CurPage(), 1);
    // The route is mended without a new SetData, so the retry must come from the pager's own
    // state: page 2 again, its four worlds added as one row behind the two full ones.
    server().ClearFaults();
    pages_.Answer(2, 4);
    ForgetRequests();
    DragStrip();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("page"), "2");
    EXPECT_EQ(RowSizes(), (std::vector<size_t>{5, 5, 4}));
  }
}

TEST_F(HmWorldScrollTest, ACardOpensItsWorldAndKeyZeroIsRefused) {
  // Keys 0 and 1 land on the first two cards of the first row, so one row offers both the refused
  // and the accepted tap.
  std::vector<WorldViewStructure> worlds = Worlds(2, 0);
  module_->SetData(kHometabKey, worlds);
  host().RunFrames(1);
  const std::string before = CurrentStateName();
  ASSERT_TRUE(Tap(std::string(kStrip) + "/Content/UI_ContentsUnit_World_Pairs/Unit1/BtnMain"));
  EXPECT_TRUE(host().log().ContainsError("invalid world key! - 0"));
  EXPECT_EQ(CurrentStateName(), before);
  ASSERT_TRUE(Tap(std::string(kStrip) + "/Content/UI_ContentsUnit_World_Pairs/Unit2/BtnMain"));
  ASSERT_TRUE(WaitForState("StateWorldHome"));
}

TEST_F(HmWorldScrollTest, APageThatComesAfterAClearOrAfterTheModuleWentReachesNothing) {
  module_->SetData(kHometabKey, Worlds(10));
  pages_.Answer(2, 10);
  server().SetFault(kPath, {backend::Fault::Delay, 200, "", 0.3, 2});
  ASSERT_TRUE(Drag(kStrip, -200, 0));
  ASSERT_TRUE(module_->pager.IsCommunicating());
  module_->Clear();
  EXPECT_FALSE(module_->pager.IsCommunicating()) << "a parked module can page again when it is filled again";
  // Waits for the exchange alone: the pager is already idle after Clear, but the late reply still
  // has to arrive before the empty rows prove anything.
  ASSERT_TRUE(RunUntil([&] { return host().ExchangesInFlight() == 0; }, "the page"));
  host().RunFrames(3);
  EXPECT_TRUE(RowSizes().empty());

  module_->SetData(kHometabKey, Worlds(10));
  ASSERT_TRUE(Drag(kStrip, -200, 0));
  ASSERT_TRUE(module_->pager.IsCommunicating());
  platform::GameObject::Destroy(&module_->gameObject());
  // The pointer dangles once the object is destroyed. The wait below therefore looks only at the
  // exchanges, as DragStrip would read the module's pager.
  module_ = nullptr;
  ASSERT_TRUE(RunUntil([&] { return host().ExchangesInFlight() == 0; }, "the page"));
  host().RunFrames(3);
  // One request for each of the two fills; neither late page led to another.
  EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(HmWorldScrollTest, ADragAcrossTheStripMovesTheTabsListAndAsksForNothing) {
  // A tab's vertical list with the module in its content.
  platform::GameObject* tab = platform::GameObject::Create("Tab", gm().UICanvas());
  // The tab stays inactive during setup, so its list becomes active with content and axis already
  // in place.
  tab->SetActive(false);
  tab->transform().sizeDelta = {1080, 1600};
  platform::GameObject* content = platform::GameObject::Create("Content", tab);
  content->transform().sizeDelta = {1080, 4000};
  auto* list = tab->AddComponent<CustomScrollRect>();
  list->SetContent(content);
  list->horizontal = false;
  // No edge holds the content back and no glide follows, so its movement comes from the drag
  // alone.
  list->movementType = platform::ScrollRect::MovementType::Unrestricted;
  list->inertia = false;
  tab->SetActive(true);
  // As a tab does: the module is made, then moved into the list and filled.
  UI_Contents_HM_World_Scroll* inTab = module_;
  inTab->gameObject().SetParent(content);
  inTab->SetData(kHometabKey, Worlds(10));
  pages_.Answer(2, 10);

  const float before = content->transform().anchoredPosition.y;
  ASSERT_TRUE(Drag("UICanvas/Tab/Content/Module/ScrollView", 0, 300));
  host().RunFrames(3);
  EXPECT_NE(content->transform().anchoredPosition.y, before) << "the tab's list moved";
  EXPECT_FALSE(inTab->pager.IsCommunicating());
  EXPECT_TRUE(Sent().empty()) << "the strip's own drags alone ask for pages";
  ASSERT_TRUE(Drag("UICanvas/Tab/Content/Module/ScrollView", -200, 0));
  host().RunFrames(3);
  // The page may still be out or already be answered by now; either one proves that the sideways
  // drag asked for it.
  EXPECT_TRUE(inTab->pager.IsCommunicating() || !Sent().empty());
}

}  // namespace
