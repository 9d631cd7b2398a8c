/*
 * Drives the full world list and the popup around it in a booted app, against a test server whose
 * world list route answers page by page. The fixture's pages_ decides how many worlds each page
 * holds, and the tests read back both the requests that reached the route and the rows, cards or
 * picked world that came of them. The first three tests build the list alone and seed it with Set;
 * the last three open the popup, which asks for page 1 itself. ForgetRequests comes before the
 * steps whose requests are compared, so that earlier ones don't count.
 */
#include "world/community/lists/ui_popup_world_full_list.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/lists/infinity_scroll_view.h"
#include "kit/world/ui_contents_unit_worldlist.h"
#include "kit/world/ui_contents_world_full_list.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/input.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "testing/feature_fixture.h"
#include "testing/paged_route.h"
#include "writing/novels/wizard/state_make_novel_world.h"

namespace {

using UI::UI_Contents_World_FullList;
using UI::UI_ContentsUnit_Worldlist;
using UI::UI_Popup_World_FullList;

constexpr const char* kPath = "/api/worldauthlist";

WorldViewStructure World(int key) {
  WorldViewStructure w;
  w.world_key = key;
  w.title = "참여 세계 " + std::to_string(key);
  return w;
}

// Keys run upward from the second argument without gaps: Worlds(3) gives 1, 2 and 3, which the tap
// test relies on for its expected keys.
std::vector<WorldViewStructure> Worlds(int count, int from = 1) {
  std::vector<WorldViewStructure> worlds;
  for (int i = 0; i < count; ++i) worlds.push_back(World(from + i));
  return worlds;
}

class WorldFullListTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::SampleUser, WithPreference("Tutorial", 1));
    // Page n answers as many worlds as pages_ holds for it (keys from n * 100 + 1), or the error code it holds.
    pages_.Serve(server(), kPath, [](int page, int count) {
      // Page 1 with three worlds gives the keys 101, 102 and 103, so a key tells the page and the
      // row it came from. Up to 100 worlds a page, no two pages share a key.
      std::string data;
      for (int i = 0; i < count; ++i)
        data += (i ? "," : "") + std::string(R"({"world_key":)") + std::to_string(page * 100 + i + 1) +
                R"(,"title":"참여 세계"})";
      return R"({"result":{"err":0},"worldlist":{"data":[)" + data + "]}}";
    });
  }

  UI_Contents_World_FullList* MakeList() {
    auto* list = UI_Contents_World_FullList::BuildUnder(gm().UICanvas(), "FullList");
    list->InitAfterCreation(&gm());
    return list;
  }
  // Calls the list's handler directly instead of dragging the scroll view, then waits for the wire
  // to go quiet so that the checks after it see the final rows. The ASSERT returns from this
  // helper only; the calling test goes on after the recorded failure.
  void ReachEnd(UI_Contents_World_FullList* list) {
    list->OnReachEndOfScroll();
    ASSERT_TRUE(WaitForQuietWire("the next page"));
  }
  // Collects the page numbers of the recorded requests and checks on the way that each kept the
  // fixed query fields. A request without a page shows up as "?", so it fails the comparison
  // instead of vanishing from it.
  std::vector<std::string> PagesAsked() {
    std::vector<std::string> pages;
    for (const auto& r : RequestsTo(kPath)) {
      EXPECT_EQ(r.Field("paginate"), "20");
      EXPECT_EQ(r.Field("original_type"), "5");
      EXPECT_EQ(r.Field("block_status"), "1");
      pages.push_back(r.Field("page").value_or("?"));
    }
    return pages;
  }
  // Runs one frame before reading, so a change made just before can reach the cells. Inactive
  // children are left out; the size is therefore the number of shown cards, not of the cells that
  // exist.
  std::vector<UI_ContentsUnit_Worldlist*> Cards(UI_Contents_World_FullList* list) {
    host().RunFrames(1);
    std::vector<UI_ContentsUnit_Worldlist*> cards;
    platform::GameObject* content = list->LvScrlRect()->content();
    for (size_t i = 0; i < content->childCount(); ++i) {
      auto* card = content->child(i)->GetComponent<UI_ContentsUnit_Worldlist>();
      if (card && content->child(i)->activeSelf()) cards.push_back(card);
    }
    return cards;
  }
  // The callback writes into picked by reference, so the caller's optional has to outlive the
  // popup. Null means that the popup didn't show or that its first page didn't settle, which is
  // why callers assert on the result.
  UI_Popup_World_FullList* OpenPopup(std::optional<WorldViewStructure>& picked) {
    auto* popup = gm().ShowUI<UI_Popup_World_FullList>();
    if (!popup) return nullptr;
    popup->Open("세계 고르기", [&picked](const WorldViewStructure& w) { picked = w; });
    if (!WaitForQuietWire("the first page")) return nullptr;
    AdvanceSeconds(0.5);
    return popup;
  }
  bool PopupGone() {
    return RunUntil([this] { return gm().GetUILoaded<UI_Popup_World_FullList>() == nullptr; }, "the popup gone");
  }

  testhost::PagedRoute pages_;
};

// The end of the data follows from the row count alone: after a full page of 20 there may be more,
// after a shorter one there can't be. 20 worlds and then 19 make one request, 39 rows and the end;
// 20 and then 20 make 40 rows with the end still open.
TEST_F(WorldFullListTest, AFullPageLetsTheEndOfTheListAskTheNextUntilAShortOne) {
  struct Case {
    const char* name;
    int first;
    int second;
    std::vector<std::string> pages;
    size_t rows;
    bool end;
  };
  const Case cases[] = {
      {"19 worlds: the end at once", 19, 0, {}, 19, true},
      {"20 worlds, then 19: the end", 20, 19, {"2"}, 39, true},
      {"20 worlds, then 20", 20, 20, {"2"}, 40, false},
      {"20 worlds, then none", 20, 0, {"2"}, 20, true},
  };
  // One list serves all the cases, so Set must also undo what the case before left: the first case
  // ends the data, and the second can ask for page 2 only if that mark is gone.
  UI_Contents_World_FullList* list = MakeList();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pages_.Answer(2, c.second);
    ForgetRequests();
    list->Set(Worlds(c.first), [](int) {});
    EXPECT_EQ(list->pager.CurPage(), 1);
    ReachEnd(list);
    EXPECT_EQ(PagesAsked(), c.pages);
    EXPECT_EQ(list->ScrollData().size(), c.rows);
    EXPECT_EQ(list->pager.IsEndOfData(), c.end);
  }
  const size_t before = list->ScrollData().size();
  list->Add({});
  EXPECT_EQ(list->ScrollData().size(), before) << "nothing appends nothing";
  list->Unset();
  EXPECT_TRUE(list->ScrollData().empty());
}

TEST_F(WorldFullListTest, OnePageIsAskedAtATimeAndAFailedPageIsAskedAgain) {
  UI_Contents_World_FullList* list = MakeList();
  pages_.Answer(2, 20);
  list->Set(Worlds(20), [](int) {});
  ForgetRequests();
  // Holds page 2 back, so that the second call comes while the first request is still out. Only
  // one request may reach the route.
  server().SetFault(kPath, {backend::Fault::Delay, 200, "", 0.3, 1});
  list->OnReachEndOfScroll();
  list->OnReachEndOfScroll();
  ASSERT_TRUE(WaitForQuietWire("page 2"));
  EXPECT_EQ(PagesAsked(), (std::vector<std::string>{"2"}));
  struct Case {
    const char* name;
    bool httpError;
  };
  // Either kind of failure must leave the list where it was, at page 2 with 40 rows and not at its
  // end. Otherwise the next reach of the end would skip page 3 or ask for nothing.
  for (const Case& c : {Case{"a failed request", true}, Case{"a reply with an error code", false}}) {
    SCOPED_TRACE(c.name);
    if (c.httpError)
      server().SetFault(kPath, {backend::Fault::Status, 500, R"({"result":{"err":500}})", 0, 1});
    else
      pages_.Refuse(3, 4);
    ReachEnd(list);
    EXPECT_EQ(list->pager.CurPage(), 2) << "the page number went back";
    EXPECT_FALSE(list->pager.IsEndOfData());
    EXPECT_EQ(list->ScrollData().size(), 40u);
  }
  // Replaces the refusal set for page 3. Two worlds make 40 + 2 = 42 rows, and a page that short
  // ends the data.
  pages_.Answer(3, 2);
  ForgetRequests();
  ReachEnd(list);
  EXPECT_EQ(PagesAsked(), (std::vector<std::string>{"3"}));
  EXPECT_EQ(list->ScrollData().size(), 42u);
  EXPECT_TRUE(list->pager.IsEndOfData());
}

TEST_F(WorldFullListTest, ATapInTheNovelWizardMovesTheSelectMarkToTheChosenWorld) {
  auto param = std::make_shared<MakeNovelStateParam>();
  ASSERT_TRUE(Open("StateMakeNovel_World", std::make_shared<LoadStateParam>()));
  auto* step = Current<GameState::StateMakeNovel_World>();
  // The step caches the same param object that the tap callback below writes to, so a newly chosen
  // key is visible to the step without being handed over again.
  step->SetCachedStateParam(param);
  UI_Contents_World_FullList* list = MakeList();
  std::vector<int> tapped;
  list->Set(Worlds(3), [&](int worldKey) {
    tapped.push_back(worldKey);
    param->worldKey = worldKey;
  });
  struct Case {
    size_t tap;
    int chosen;
  };
  // tap is the row counted from 0 and chosen the key expected there: row 1 holds key 2. The order
  // second, third, first makes the mark move both down and up the list.
  for (const Case& c : {Case{1, 2}, Case{2, 3}, Case{0, 1}}) {
    SCOPED_TRACE(c.chosen);
    std::vector<UI_ContentsUnit_Worldlist*> cards = Cards(list);
    ASSERT_EQ(cards.size(), 3u);
    ASSERT_EQ(host().Tap(&cards[c.tap]->btnMain->gameObject()), platform::TapResult::Clicked);
    host().RunFrames(1);
    EXPECT_EQ(tapped.back(), c.chosen);
    // The cards are collected anew after the tap, and each must be marked exactly when its key is
    // the chosen one. A mark left behind on the former card fails here too.
    for (UI_ContentsUnit_Worldlist* card : Cards(list)) {
      EXPECT_EQ(card->objSelect->activeSelf(), card->worldKey == c.chosen) << card->worldKey;
    }
  }
}

TEST_F(WorldFullListTest, ThePopupHandsOverThePickedWorldAndCloses) {
  pages_.Answer(1, 3);
  std::optional<WorldViewStructure> picked;
  ForgetRequests();
  UI_Popup_World_FullList* popup = OpenPopup(picked);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(PagesAsked(), (std::vector<std::string>{"1"}));
  EXPECT_EQ(popup->uiTop->txtLeftTitle->text, "세계 고르기");
  EXPECT_EQ(popup->mainPage, 1);
  EXPECT_TRUE(popup->uiList->pager.IsEndOfData());
  platform::GameObject* content = popup->uiList->LvScrlRect()->content();
  ASSERT_GE(content->childCount(), 2u);
  auto* second = content->child(1)->GetComponent<UI_ContentsUnit_Worldlist>();
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(host().Tap(&second->btnMain->gameObject()), platform::TapResult::Clicked);
  // The pick has to have arrived with the tap itself; only the closing is waited for.
  ASSERT_TRUE(picked.has_value());
  // Second row of page 1: 1 * 100 + 1 + 1 = 102.
  EXPECT_EQ(picked->world_key, 102);
  EXPECT_TRUE(PopupGone());
}

TEST_F(WorldFullListTest, ClosingThePopupByItsButtonOrTheBackKeyPicksNothing) {
  struct Case {
    const char* name;
    bool backKey;
  };
  pages_.Answer(1, 2);
  for (const Case& c : {Case{"the close button", false}, Case{"the back key", true}}) {
    SCOPED_TRACE(c.name);
    // Declared inside the loop, so each round starts with nothing picked and can't be affected by
    // the round before.
    std::optional<WorldViewStructure> picked;
    UI_Popup_World_FullList* popup = OpenPopup(picked);
    ASSERT_NE(popup, nullptr);
    if (c.backKey)
      host().PressBack();
    else
      ASSERT_TRUE(Tap("UICanvas/PopupPanel/UI_Popup_World_FullList/UiTop/BtnClose"));
    EXPECT_TRUE(PopupGone());
    EXPECT_FALSE(picked.has_value());
    EXPECT_EQ(CurrentStateName(), "StateMain") << "the back key went to the popup only";
  }
}

TEST_F(WorldFullListTest, AFirstPageThatComesAfterThePopupClosedReachesNothing) {
  pages_.Answer(1, 5);
  server().SetFault(kPath, {backend::Fault::Delay, 200, "", 0.5, 1});
  std::optional<WorldViewStructure> picked;
  // Opened by hand because OpenPopup waits for the first page, and here the popup must close while
  // that page is still delayed by half a second.
  auto* popup = gm().ShowUI<UI_Popup_World_FullList>();
  ASSERT_NE(popup, nullptr);
  popup->Open("세계 고르기", [&picked](const WorldViewStructure& w) { picked = w; });
  host().RunFrames(2);
  popup->Hide();
  EXPECT_TRUE(PopupGone());
  ASSERT_TRUE(WaitForQuietWire("the late page"));
  // Gives a callback that survived the popup a few frames to run before the checks look for its
  // effects.
  host().RunFrames(3);
  EXPECT_FALSE(picked.has_value());
  EXPECT_EQ(gm().GetUILoaded<UI_Popup_World_FullList>(), nullptr);
}

}  // namespace
