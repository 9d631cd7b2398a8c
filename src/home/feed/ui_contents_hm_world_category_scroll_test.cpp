/*
 * Tests paging, refresh, failure and teardown of the module against a local server route, with
 * real drags and taps. The route answers from counts_ and err_, which Answer and Refuse set under
 * the mutex, and PagesAsked reads back what the module sent. Most checks compare three things: the
 * pages asked for, the rows held and whether the cover is up.
 */
#include "home/feed/ui_contents_hm_world_category_scroll.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "kit/world/world_detail_data_pairs.h"
#include "testing/feature_fixture.h"

namespace {

using UI::UI_Contents_HM_World_Category_Scroll;

constexpr int kHometabKey = 9555;
constexpr const char* kPath = "/api/home/hometablist";
constexpr const char* kList = "UICanvas/Module/ScrollView";
constexpr const char* kRefresh = "UICanvas/Module/BtnRefresh";

// Builds records with consecutive keys, for example 1 to 5 for Pages(5).
std::vector<HomeModuleWorldDetailStructure> Pages(int count, int firstKey = 1) {
  std::vector<HomeModuleWorldDetailStructure> pages(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    pages[static_cast<size_t>(i)].world_list_detail_key = firstKey + i;
    pages[static_cast<size_t>(i)].title = "설정 " + std::to_string(firstKey + i);
  }
  return pages;
}

class HmWorldCategoryScrollTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Start();
    // Each page of the module answers its count of page records, keyed page * 100 + i, or an error code.
    server().AddRoute("POST", kPath, [this](const backend::RecordedRequest& r) {
      // The tables are shared between the route and the test body, so both sides take the lock.
      std::lock_guard lock(mutex_);
      const int page = std::stoi(r.Field("page").value_or("0"));
      if (err_) return backend::Reply{200, R"({"result":{"err":)" + std::to_string(err_) + "}}"};
      std::string data;
      // A page without an entry counts as 0 and is answered with an empty list.
      for (int i = 0; i < counts_[page]; ++i)
        data += (i ? "," : "") + std::string(R"({"world_list_detail_key":)") + std::to_string(page * 100 + i) + "}";
      return backend::Reply{200, R"({"result":{"err":0},"worlddetail":{"data":[)" + data + "]}}"};
    });
    module_ = MountTemplate<UI_Contents_HM_World_Category_Scroll>("Module");
    // Gives the module its host, which shows and hides the cover the tests look at.
    module_->Initialize(&gm());
  }

  // The route reads this fixture's tables: no answer may be under way once they go.
  void TearDown() override { server().Stop(); }

  void Answer(int page, int count) {
    std::lock_guard lock(mutex_);
    counts_[page] = count;
  }
  void Refuse(int err) {
    std::lock_guard lock(mutex_);
    err_ = err;
  }
  std::vector<std::string> PagesAsked() {
    std::vector<std::string> pages;
    // Writes each request as page and page size, so "2x12" is page 2 with twelve records.
    for (auto& r : server().Requests())
      if (r.path == kPath) pages.push_back(r.Field("page").value_or("?") + "x" + r.Field("paginate").value_or("?"));
    return pages;
  }
  // Drags the list to its last row and lets the page that asks for come in.
  void DragToTheEnd() {
    ASSERT_TRUE(Drag(kList, -4000, 0));
    WaitForTheWire();
  }
  void WaitForTheWire() {
    // Waits for the module as well as the network, because the reply has still to be handled after
    // the exchange ends. With nothing asked for, it returns at once.
    ASSERT_TRUE(RunUntil([&] { return host().ExchangesInFlight() == 0 && !module_->isCommunicating; }, "the page"));
  }
  std::vector<int> FirstKeysOfRows() {
    std::vector<int> keys;
    // One key per row, from its first place; -1 marks a row whose first place is empty.
    for (const UI::CellRow& row : module_->scrollView->Datas())
      if (auto* pairs = dynamic_cast<const WorldDetailDataPairs*>(row.get()))
        keys.push_back(pairs->datas[0] ? pairs->datas[0]->world_list_detail_key : -1);
    return keys;
  }
  bool CoverShown() { return gm().OnLoading(); }

  UI_Contents_HM_World_Category_Scroll* module_ = nullptr;
  std::mutex mutex_;
  std::map<int, int> counts_;
  int err_ = 0;
};

TEST_F(HmWorldCategoryScrollTest, PagesComeInRowsOfTheGivenSizeAndAShortPageEndsTheList) {
  module_->SetData(kHometabKey, Pages(5), 2);
  // Five records in twos make three rows, the last half filled.
  ASSERT_EQ(module_->scrollView->Datas().size(), 3u);
  auto* last = dynamic_cast<const WorldDetailDataPairs*>(module_->scrollView->Datas().back().get());
  ASSERT_NE(last, nullptr);
  ASSERT_EQ(last->datas.size(), 2u);
  EXPECT_TRUE(last->datas[0].has_value());
  EXPECT_FALSE(last->datas[1].has_value()) << "a short last row leaves its place empty";
  EXPECT_TRUE(module_->isEndOfData);
  DragToTheEnd();
  // The short first page already ended the list, so the drag sends nothing.
  EXPECT_TRUE(PagesAsked().empty());

  module_->SetData(kHometabKey, Pages(12), 2);
  EXPECT_FALSE(module_->isEndOfData);
  // Five more records add three rows to the six from the first twelve, and being fewer than 12
  // they end the list.
  Answer(2, 5);
  DragToTheEnd();
  EXPECT_EQ(PagesAsked(), (std::vector<std::string>{"2x12"}));
  EXPECT_EQ(module_->scrollView->Datas().size(), 6u + 3u);
  EXPECT_TRUE(module_->isEndOfData);
  EXPECT_FALSE(CoverShown());
}

TEST_F(HmWorldCategoryScrollTest, ARefreshWhilePagingIsIgnoredAndARefreshStartsAgainAtPageOne) {
  module_->SetData(kHometabKey, Pages(12), 2);
  Answer(2, 12);
  Answer(1, 12);
  // Holds the answer back, so the checks below run while the page is still out.
  server().SetFault(kPath, {backend::Fault::Delay, 200, "", 0.3, 1});
  ASSERT_TRUE(Drag(kList, -4000, 0));
  ASSERT_TRUE(module_->isCommunicating);
  EXPECT_TRUE(CoverShown());
  EXPECT_NE(host().Tap(kRefresh), platform::TapResult::Clicked) << "the cover takes the touch";
  // Calls the button directly, past the cover, so that the module's own guard is what stops the
  // refresh.
  module_->btnRefresh->OnPointerClick();
  WaitForTheWire();
  EXPECT_EQ(PagesAsked(), (std::vector<std::string>{"2x12"})) << "the refresh during the page sent nothing";
  EXPECT_EQ(module_->curPage, 2);

  // Lets the icon's turn from the ignored tap run out, 0.5 seconds and a little more.
  host().RunFor(UI_Contents_HM_World_Category_Scroll::kRefreshTurnSeconds + 0.1);
  ASSERT_TRUE(Tap(kRefresh));
  WaitForTheWire();
  EXPECT_EQ(PagesAsked(), (std::vector<std::string>{"2x12", "1x12"}));
  // Keys are page * 100 + i, and every second record starts a row, which gives 100 to 110 in steps
  // of two.
  EXPECT_EQ(FirstKeysOfRows(), (std::vector<int>{100, 102, 104, 106, 108, 110})) << "page 1 replaced every row";
  EXPECT_EQ(module_->curPage, 1);
  EXPECT_FALSE(module_->isEndOfData);
  EXPECT_FALSE(CoverShown());

  ASSERT_TRUE(Tap(kRefresh)) << "a second tap while the icon turns";
  WaitForTheWire();
  // The reply is in, but the icon is still turning, so isRefreshing keeps the second tap from
  // sending.
  EXPECT_EQ(PagesAsked().size(), 2u);

  ASSERT_TRUE(Drag(kList, -4000, 0));
  WaitForTheWire();
  const auto asked = PagesAsked();
  // At least three, because a full page 2 may lead the list to ask for more; only the third
  // request is checked.
  ASSERT_GE(asked.size(), 3u);
  EXPECT_EQ(asked[2], "2x12") << "paging starts again after page 1";
}

TEST_F(HmWorldCategoryScrollTest, AFailedPageOrRefreshLeavesTheModuleReadyAndAsksThatPageAgain) {
  struct Case {
    const char* name;
    bool httpError;
  };
  // The two cases take different paths in the module, the error handler and the error code inside
  // a normal reply, and both must end the same way.
  for (const Case& c : {Case{"a refused request", true}, Case{"a reply with an error code", false}}) {
    SCOPED_TRACE(c.name);
    ForgetRequests();
    module_->SetData(kHometabKey, Pages(12), 2);
    if (c.httpError)
      server().SetFault(kPath, {backend::Fault::Status, 404, R"({"result":{"err":404}})", 0, -1});
    else
      Refuse(7);
    DragToTheEnd();
    // The counter is back on the page shown, not on the one that failed.
    EXPECT_EQ(module_->curPage, 1);
    EXPECT_FALSE(CoverShown());
    host().RunFor(UI_Contents_HM_World_Category_Scroll::kRefreshTurnSeconds + 0.1);
    ASSERT_TRUE(Tap(kRefresh));
    WaitForTheWire();
    // Twelve records in twos; neither the failed page nor the failed refresh may touch them.
    EXPECT_EQ(module_->scrollView->Datas().size(), 6u) << "the rows stay as they were";
    EXPECT_EQ(module_->curPage, 1);
    EXPECT_FALSE(CoverShown());

    server().ClearFaults();
    Refuse(0);
    Answer(2, 12);
    // Moves away from the end, so the next drag can reach it anew.
    ASSERT_TRUE(Drag(kList, 4000, 0));
    // Cleared after the drag back, so that the first entry comes from the drag that follows.
    ForgetRequests();
    DragToTheEnd();
    const auto asked = PagesAsked();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), "2x12") << "the failed page is asked again";
    // Six rows of page 1 and six of page 2; a later page may add to them.
    EXPECT_GE(module_->scrollView->Datas().size(), 12u);
    // Lets the refresh turn finish, or the next case's tap would be ignored.
    host().RunFor(UI_Contents_HM_World_Category_Scroll::kRefreshTurnSeconds + 0.1);
  }
}

TEST_F(HmWorldCategoryScrollTest, AClearOrTheModuleGoingWhileAPageIsOutTakesTheCoverDown) {
  // Clearing comes first, since the second pass destroys the module and nothing can be mounted on
  // it afterwards.
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "the module went" : "the module was cleared");
    module_->SetData(kHometabKey, Pages(12), 2);
    Answer(2, 12);
    server().SetFault(kPath, {backend::Fault::Delay, 200, "", 0.3, 1});
    ASSERT_TRUE(Drag(kList, -4000, 0));
    ASSERT_TRUE(CoverShown());
    if (destroy) {
      platform::GameObject::Destroy(&module_->gameObject());
      module_ = nullptr;
      // Gives the destruction a frame to take effect before the cover is checked.
      host().RunFrames(1);
    } else {
      module_->Clear();
    }
    EXPECT_FALSE(CoverShown());
    ASSERT_TRUE(RunUntil([&] { return host().ExchangesInFlight() == 0; }, "the page"));
    // A few more frames let a late reply reach its handler, if it still had one.
    host().RunFrames(3);
    if (module_) {
      EXPECT_TRUE(module_->scrollView->Datas().empty()) << "the late page was dropped";
    }
  }
}

}  // namespace
