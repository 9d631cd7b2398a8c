/*
 * Drives the world list screen against a scripted backend and checks the requests it sends, the
 * rows and buttons it shows and the popups it raises. The fixture serves the four list paths from
 * one shared pages_ script, so what is set for page 1 answers whichever list a test opens.
 * OpenList pushes the screen and waits for its first page, ReachEnd asks for the next one, and
 * Close returns to StateMain so that the next round starts with a fresh screen.
 */
#include "world/community/lists/state_world_list.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/states/state_messages.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/ui_contents_unit_worldlist.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "testing/feature_fixture.h"
#include "testing/paged_route.h"
#include "world/community/lists/ui_page_world_list.h"
#include "world/community/make/edit/edit_world_state_param.h"
#include "world/community/make/edit/state_edit_world.h"

namespace {

using GameState::StateWorldList;
using testhost::Replying;
using UI::UI_ContentsUnit_Worldlist;
using UI::UI_Page_WorldList;

constexpr const char* kOwnMade = "/api/myworldmakelist";
constexpr const char* kOwnJoined = "/api/worldauthlist";
constexpr const char* kOtherMade = "/api/worldmakelist_user_key";
constexpr const char* kOtherJoined = "/api/worldlist_user_key";
constexpr const char* kHome = "/api/authworldpagehome_V1";
constexpr int kOtherUser = 9002;

class StateWorldListTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::SampleUser, WithPreference("Tutorial", 1));
    // Page n of every list answers as many worlds as pages_ holds for it (keys from n * 100 + 1), or the error code it
    // holds.
    for (const char* path : {kOwnMade, kOwnJoined, kOtherMade, kOtherJoined}) {
      // Keys of different pages stay apart up to 100 rows a page: page 1 with 30 rows gives 101 to
      // 130, and page 2 starts at 201.
      pages_.Serve(server(), path, [](int page, int count) {
        std::string data;
        for (int i = 0; i < count; ++i) {
          const int world = page * 100 + i + 1;
          data += (i ? "," : "") + std::string(R"({"world_key":)") + std::to_string(world) + R"(,"title":"목록 세계 )" +
                  std::to_string(world) + R"(","content":"세계 소개","usercnt":12,)" + R"("limitcnt":50})";
        }
        return R"({"result":{"err":0},"worldlist":{"data":[)" + data + "]}}";
      });
    }
  }

  // The defaults set restricted worlds and a foreign user key for every kind, so the screen itself
  // has to drop what does not apply to the kind it opens.
  std::shared_ptr<WorldListStateParam> Param(eWorldListType type, bool include = true, int userKey = kOtherUser) {
    auto param = std::make_shared<WorldListStateParam>();
    param->type = type;
    param->isIncludeRestrict = include;
    param->user_key = userKey;
    return param;
  }
  // Gives null when the screen does not open or its requests do not come to rest, so callers
  // assert the result before they use it.
  UI_Page_WorldList* OpenList(std::shared_ptr<WorldListStateParam> param) {
    if (!Open("StateWorldList", param) || !WaitForQuietWire("the first page")) return nullptr;
    return Current<StateWorldList>()->uiPageWorldList();
  }
  // A fatal assertion in a void helper such as this one leaves only the helper; the calling test
  // runs on with the failure recorded.
  void Close() {
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
  // Calls the scroll handler directly instead of scrolling. It also passes when no request goes
  // out, so callers check separately what was asked.
  void ReachEnd(UI_Page_WorldList* page) {
    page->OnReachEndOfScroll();
    ASSERT_TRUE(WaitForQuietWire("the next page"));
  }
  // Runs a frame before it reads the cells, then collects the active ones in child order. Children
  // without a world card, and inactive ones, are skipped.
  std::vector<UI_ContentsUnit_Worldlist*> Cards(UI_Page_WorldList* page) {
    host().RunFrames(1);
    std::vector<UI_ContentsUnit_Worldlist*> cards;
    platform::GameObject* content = page->scrollView->RecyclingScrollRect()->content();
    for (size_t i = 0; i < content->childCount(); ++i) {
      platform::GameObject* cell = content->child(i);
      auto* card = cell->GetComponent<UI_ContentsUnit_Worldlist>();
      if (card && cell->activeSelf()) cards.push_back(card);
    }
    return cards;
  }
  std::vector<std::string> PagesAsked(const char* path) {
    std::vector<std::string> pages;
    for (const auto& r : RequestsTo(path)) {
      EXPECT_EQ(r.Field("paginate"), "30");
      // A request without a page field is listed as "?", so it fails the comparison instead of
      // dropping out of it.
      pages.push_back(r.Field("page").value_or("?"));
    }
    return pages;
  }

  testhost::PagedRoute pages_;
};

// Restricted worlds are left out with block_status 1 and kept with 0. The last two cases pass
// include as true and still expect 1, because the screen clears the flag for another user's lists.
TEST_F(StateWorldListTest, EachKindAsksItsOwnListAndShowsItsTitle) {
  struct Case {
    const char* name;
    eWorldListType type;
    bool include;
    const char* path;
    std::map<std::string, std::string> fields;
    const char* title;
  };
  const Case cases[] = {
      {"own created, restricted too",
       eWorldListType::Own_Owner,
       true,
       kOwnMade,
       {{"block_status", "0"}},
       "Page_World_List_Created"},
      {"own created, restricted left out",
       eWorldListType::Own_Owner,
       false,
       kOwnMade,
       {{"block_status", "1"}},
       "Page_World_List_Created"},
      {"own joined",
       eWorldListType::Own_Join,
       true,
       kOwnJoined,
       {{"block_status", "0"}, {"original_type", "2"}},
       "Page_World_List_Joined"},
      {"another's created, never restricted",
       eWorldListType::Other_Owner,
       true,
       kOtherMade,
       {{"block_status", "1"}, {"user_key", std::to_string(kOtherUser)}},
       "Page_World_List_Other_Created"},
      {"another's joined, never restricted",
       eWorldListType::Other_Join,
       true,
       kOtherJoined,
       {{"block_status", "1"}, {"original_type", "2"}, {"user_key", std::to_string(kOtherUser)}},
       "Page_World_List_Other_Joined"},
  };
  // One answer is enough for all five cases, since the four paths share the same script.
  pages_.Answer(1, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two cases use the same path, so the earlier round's request has to be forgotten for the
    // count of one to hold.
    ForgetRequests();
    UI_Page_WorldList* page = OpenList(Param(c.type, c.include));
    ASSERT_NE(page, nullptr);
    const std::vector<backend::RecordedRequest> asked = RequestsTo(c.path);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Field("page"), "1");
    EXPECT_EQ(asked[0].Field("paginate"), "30");
    // Only the fields named in the case are compared; others in the request go unnoticed.
    for (const auto& [field, value] : c.fields) {
      EXPECT_EQ(asked[0].Field(field), value) << field;
    }
    EXPECT_EQ(page->topBar->txtTitle->text, TxtMgr::Get(c.title));
    EXPECT_EQ(page->scrollView->Datas().size(), 3u);
    EXPECT_FALSE(page->objEmpty->activeSelf());
    Close();
  }
}

// The first page ends the list when it holds fewer than the 30 rows asked for, while a later page
// ends it only when it is empty. Each case opens the list, reaches its end once and compares the
// pages asked.
TEST_F(StateWorldListTest, AShortFirstPageEndsTheListAfterItOnlyAnEmptyOneDoes) {
  struct Case {
    const char* name;
    int first;
    int second;
    std::vector<std::string> pages;
    size_t rows;
    bool end;
  };
  // In the last case 30 and 5 rows make 35, and the list stays open although page 2 was short. In
  // the first case 29 is below 30, so reaching the end sends nothing and page 1 remains the only
  // one asked.
  const Case cases[] = {
      {"29 worlds: the end at once", 29, 0, {"1"}, 29, true},
      {"30 worlds, then none: the end", 30, 0, {"1", "2"}, 30, true},
      {"30 worlds, then 5: a short later page does not end it", 30, 5, {"1", "2"}, 35, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both pages are scripted before the screen opens, because the first request leaves during the
    // load.
    pages_.Answer(1, c.first);
    pages_.Answer(2, c.second);
    ForgetRequests();
    UI_Page_WorldList* page = OpenList(Param(eWorldListType::Own_Join));
    ASSERT_NE(page, nullptr);
    ReachEnd(page);
    EXPECT_EQ(PagesAsked(kOwnJoined), c.pages);
    EXPECT_EQ(page->scrollView->Datas().size(), c.rows);
    EXPECT_EQ(page->pager.IsEndOfData(), c.end);
    // Even the list that has ended keeps the empty notice hidden, as it has rows.
    EXPECT_FALSE(page->objEmpty->activeSelf());
    Close();
  }
}

// Both rounds show the same empty page; what tells them apart is the popup, which appears only
// when the reply carried an error code.
TEST_F(StateWorldListTest, NoWorldsShowTheEmptyNoticeAndARefusedFirstPageSaysWhy) {
  struct Case {
    const char* name;
    bool refused;
  };
  for (const Case& c : {Case{"no worlds", false}, Case{"a refused first page", true}}) {
    SCOPED_TRACE(c.name);
    pages_.Answer(1, 0);
    // Code 7 is set after the empty answer so that page 1 holds the refusal in this round.
    if (c.refused) pages_.Refuse(1, 7);
    UI_Page_WorldList* page = OpenList(Param(eWorldListType::Own_Owner));
    ASSERT_NE(page, nullptr);
    // The page has to be visible after a refusal too, since the load shows it whatever came.
    EXPECT_TRUE(page->gameObject().activeInHierarchy());
    EXPECT_TRUE(page->objEmpty->activeSelf());
    EXPECT_EQ(page->textEmpty->text, TxtMgr::Get("Noti_No_World"));
    EXPECT_TRUE(page->scrollView->Datas().empty());
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    // No popup loaded and a popup that is loaded but hidden both count as nothing told.
    EXPECT_EQ(popup != nullptr && popup->gameObject().activeInHierarchy(), c.refused);
    if (c.refused && popup) {
      EXPECT_EQ(popup->txtContents->text, TxtMgr::Get("Popup_Desc_Server_Err", 7));
      // The popup is not part of the list page, so the test removes it itself before going on.
      gm().DestroyUI(popup);
    }
    // The load's own request is dropped here; the check below then sees only what reaching the end
    // would send.
    ForgetRequests();
    ReachEnd(page);
    EXPECT_TRUE(RequestsTo(kOwnMade).empty()) << "an empty first page ends the list";
    Close();
  }
}

// The edit button and the summary exclude each other on a card, so both are checked for every
// kind: the button for Own_Owner, the summary for the other three.
TEST_F(StateWorldListTest, OnlyTheOwnCreatedListShowsEditButtonsInPlaceOfSummaries) {
  struct Case {
    eWorldListType type;
    bool edit;
  };
  pages_.Answer(1, 2);
  for (const Case& c : {Case{eWorldListType::Own_Owner, true}, Case{eWorldListType::Own_Join, false},
                        Case{eWorldListType::Other_Owner, false}, Case{eWorldListType::Other_Join, false}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    UI_Page_WorldList* page = OpenList(Param(c.type));
    ASSERT_NE(page, nullptr);
    const std::vector<UI_ContentsUnit_Worldlist*> cards = Cards(page);
    // Two rows give two active cards. Without this count the loop below could pass on an empty
    // vector.
    ASSERT_EQ(cards.size(), 2u);
    for (UI_ContentsUnit_Worldlist* card : cards) {
      EXPECT_EQ(card->btnEdit->gameObject().activeSelf(), c.edit);
      EXPECT_EQ(card->textSummary->gameObject().activeSelf(), !c.edit);
    }
    Close();
  }
}

// The edit button first reads the world's home, and the edit screen opens only when that reply
// holds a record. An error code raises the popup; a good reply with empty lists does neither.
TEST_F(StateWorldListTest, TheEditButtonReadsTheHomeAndOpensTheHubOnlyOnItsRecord) {
  struct Case {
    const char* name;
    std::optional<std::string> reply;  // none: the backend's own home of the world
    bool opens;
    int err;
  };
  const Case cases[] = {
      {"the home's record opens the hub", std::nullopt, true, 0},
      {"a refused home read says why", R"({"result":{"err":3}})", false, 3},
      {"an empty home opens nothing", R"({"result":{"err":0},"worldlist":[],"worldtag":[]})", false, 0},
  };
  pages_.Answer(1, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI_Page_WorldList* page = OpenList(Param(eWorldListType::Own_Owner));
    ASSERT_NE(page, nullptr);
    // Without a reply in the case the backend answers by itself, so the fault is set only for the
    // two made-up replies.
    if (c.reply) server().SetFault(kHome, Replying(*c.reply));
    ForgetRequests();
    // A world of the backend's store, which has a home to read.
    page->OnClickEdit(3001);
    ASSERT_TRUE(WaitForQuietWire("the home read"));
    // The reply alone is not enough: a screen change it starts must also finish before the current
    // state is read.
    ASSERT_TRUE(Settle());
    const std::vector<backend::RecordedRequest> asked = RequestsTo(kHome);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Field("world_key"), "3001");
    EXPECT_EQ(CurrentStateName(), c.opens ? "StateEditWorld" : "StateWorldList");
    if (c.opens) {
      GameState::StateEditWorld* hub = Current<GameState::StateEditWorld>();
      // A state may have let go of StateParam after its load, as the world list does, so the
      // cached record is the fallback.
      auto param =
          std::dynamic_pointer_cast<EditWorldStateParam>(hub->StateParam ? hub->StateParam : hub->CachedStateParam());
      ASSERT_NE(param, nullptr);
      // The key is checked twice: as the one handed over by the click and as the one in the world
      // record.
      EXPECT_EQ(param->worldKey, 3001);
      EXPECT_EQ(param->worldInfo.world_key, 3001);
    }
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    const bool told = popup && popup->gameObject().activeInHierarchy();
    EXPECT_EQ(told, c.err != 0);
    if (told) {
      EXPECT_EQ(popup->txtContents->text, TxtMgr::Get("Popup_Desc_Server_Err", c.err));
      gm().DestroyUI(popup);
    }
    // The faked home reply must not reach the next round. The popup above is destroyed for the
    // same reason.
    server().ClearFaults();
    Close();
  }
}

// Follows one open list through its paging: two calls during one request ask page 2 once, two
// failures of page 3 leave the pager at 2, and a good answer then adds page 3. The steps build on
// each other, so the screen stays open throughout.
TEST_F(StateWorldListTest, APageInFlightIsAskedOnceAndAFailedPageIsAskedAgain) {
  pages_.Answer(1, 30);
  pages_.Answer(2, 30);
  UI_Page_WorldList* page = OpenList(Param(eWorldListType::Other_Owner));
  ASSERT_NE(page, nullptr);
  ForgetRequests();
  // The delay keeps page 2 on its way while the second call below comes in; with an instant answer
  // the second call could ask for page 3.
  server().SetFault(kOtherMade, {backend::Fault::Delay, 200, "", 0.3, 1});
  page->OnReachEndOfScroll();
  page->OnReachEndOfScroll();
  ASSERT_TRUE(WaitForQuietWire("page 2"));
  EXPECT_EQ(PagesAsked(kOtherMade), (std::vector<std::string>{"2"}));
  EXPECT_EQ(page->pager.CurPage(), 2);

  struct Case {
    const char* name;
    bool httpError;
  };
  // An HTTP failure and a reply with an error code must end alike: the number returns from 3 to 2,
  // the pager is free again and the rows stay at 30 + 30 = 60.
  for (const Case& c : {Case{"a failed request", true}, Case{"a reply with an error code", false}}) {
    SCOPED_TRACE(c.name);
    if (c.httpError)
      server().SetFault(kOtherMade, {backend::Fault::Status, 500, R"({"result":{"err":500}})", 0, 1});
    else
      pages_.Refuse(3, 9);
    ReachEnd(page);
    EXPECT_EQ(page->pager.CurPage(), 2) << "the page number went back";
    EXPECT_FALSE(page->pager.IsCommunicating());
    EXPECT_EQ(page->scrollView->Datas().size(), 60u);
  }
  // Replaces the refusal of page 3. Its 4 rows bring the 60 to 64, which also shows that the
  // failures added no rows.
  pages_.Answer(3, 4);
  ForgetRequests();
  ReachEnd(page);
  EXPECT_EQ(PagesAsked(kOtherMade), (std::vector<std::string>{"3"}));
  EXPECT_EQ(page->scrollView->Datas().size(), 64u);
  Close();
}

// The refresh arrives while another screen covers the list. Only the WorldDetail target raises the
// flag, so only that round asks page 1 again on the way back.
TEST_F(StateWorldListTest, OnlyARefreshOfTheWorldDetailsLoadsTheListAgainWhenItIsBack) {
  struct Case {
    const char* name;
    eRefreshType target;
    bool reloads;
  };
  pages_.Answer(1, 2);
  for (const Case& c : {Case{"world details", eRefreshType::WorldDetail, true},
                        Case{"another target", eRefreshType::WorldMembers, false}}) {
    SCOPED_TRACE(c.name);
    UI_Page_WorldList* page = OpenList(Param(eWorldListType::Own_Join));
    ASSERT_NE(page, nullptr);
    // Covers the list, so that popping this screen resumes the one below.
    ASSERT_TRUE(Open("StateWorldRequestList"));
    ASSERT_TRUE(WaitForQuietWire("the request list"));
    gm().SendMessage(RefreshMessage(c.target), true);
    // Comes after the message and before the pop, so what is counted below is what the return
    // itself sends.
    ForgetRequests();
    gm().PopStateAsync();
    ASSERT_TRUE(WaitForState("StateWorldList"));
    ASSERT_TRUE(WaitForQuietWire("the list back"));
    EXPECT_EQ(PagesAsked(kOwnJoined), c.reloads ? std::vector<std::string>{"1"} : std::vector<std::string>{});
    // The page is taken from the state again instead of from the earlier pointer, as the screen
    // may have loaded anew.
    EXPECT_TRUE(Current<StateWorldList>()->uiPageWorldList()->gameObject().activeInHierarchy());
    Close();
  }
}

// Goes down into a world's home, back to the list and out through the top bar. The list keeps its
// page while it is covered and loses it when it is left.
TEST_F(StateWorldListTest, ACardOpensItsWorldsHomeAndTheBackButtonLeavesTheList) {
  pages_.Answer(1, 2);
  UI_Page_WorldList* page = OpenList(Param(eWorldListType::Other_Join));
  ASSERT_NE(page, nullptr);
  const std::vector<UI_ContentsUnit_Worldlist*> cards = Cards(page);
  ASSERT_EQ(cards.size(), 2u);
  // The second row of page 1 has key 1 * 100 + 1 + 1 = 102.
  ASSERT_EQ(cards[1]->worldKey, 102);
  ASSERT_EQ(host().Tap(&cards[1]->btnMain->gameObject()), platform::TapResult::Clicked);
  ASSERT_TRUE(WaitForState("StateWorldHome"));
  ASSERT_TRUE(WaitForQuietWire("the world home"));
  EXPECT_FALSE(page->gameObject().activeInHierarchy()) << "the list waits hidden below";
  ForgetRequests();
  gm().PopStateAsync();
  ASSERT_TRUE(WaitForState("StateWorldList"));
  ASSERT_TRUE(WaitForQuietWire("the way back"));
  EXPECT_TRUE(RequestsTo(kOtherJoined).empty()) << "no refresh came: the list is shown as it was";
  // The pointer from before the visit is still used here: without a reload the page is the same
  // object.
  EXPECT_TRUE(page->gameObject().activeInHierarchy());
  ASSERT_TRUE(Tap("UICanvas/PagePanel/UI_Page_WorldList/TopBar/BtnBack"));
  ASSERT_TRUE(WaitForState("StateMain"));
  ASSERT_TRUE(Settle());
  // A few frames pass before the lookup so that the removal of the page can take effect.
  host().RunFrames(3);
  EXPECT_EQ(gm().GetUILoaded<UI_Page_WorldList>(), nullptr);
}

// A record of another class fails the cast in OnLoad, and 7 lies outside the four kinds. Both skip
// the fetch but still reach Show and the slide, so the screen opens without an error popup being
// needed.
TEST_F(StateWorldListTest, AScreenWithoutAListToShowOpensItsPageAndAsksNothing) {
  struct Case {
    const char* name;
    std::shared_ptr<LoadStateParam> param;
    const char* logged;
  };
  const Case cases[] = {
      {"no list parameter", std::make_shared<LoadStateParam>(), nullptr},
      {"an unknown kind", Param(static_cast<eWorldListType>(7)), "invalid param:7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetRequests();
    ASSERT_TRUE(Open("StateWorldList", c.param));
    ASSERT_TRUE(WaitForQuietWire("nothing"));
    UI_Page_WorldList* page = Current<StateWorldList>()->uiPageWorldList();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->gameObject().activeInHierarchy()) << "the load ended with the page shown";
    // Every list path is checked, since an unknown kind could otherwise slip through as a request
    // for one of the others.
    for (const char* path : {kOwnMade, kOwnJoined, kOtherMade, kOtherJoined}) {
      EXPECT_TRUE(RequestsTo(path).empty()) << path;
    }
    // A null text means the case sets no expectation about the log.
    if (c.logged) {
      EXPECT_TRUE(host().log().ContainsError(c.logged));
    }
    Close();
  }
}

// The answer comes back after its screen was closed. It must neither bring the page back nor, for
// the home read, open the edit screen.
TEST_F(StateWorldListTest, APageOrAHomeReadThatComesAfterTheScreenWentReachesNothing) {
  struct Case {
    const char* name;
    const char* path;
    bool edit;
  };
  pages_.Answer(1, 30);
  pages_.Answer(2, 30);
  for (const Case& c : {Case{"a further page", kOwnMade, false}, Case{"the edit button's home read", kHome, true}}) {
    SCOPED_TRACE(c.name);
    UI_Page_WorldList* page = OpenList(Param(eWorldListType::Own_Owner));
    ASSERT_NE(page, nullptr);
    // Long enough for the screen to be gone before the answer is back.
    server().SetFault(c.path, {backend::Fault::Delay, 200, "", 2.0, 1});
    ForgetRequests();
    if (c.edit)
      page->OnClickEdit(3001);
    else
      page->OnReachEndOfScroll();
    // Lets the request start before the screen closes; the count of one below confirms that it was
    // sent.
    host().RunFrames(2);
    Close();
    // The test has to outlast the delay, or it would end before the late answer could do harm.
    ASSERT_TRUE(WaitForQuietWire("the late answer"));
    EXPECT_EQ(RequestsTo(c.path).size(), 1u);
    ASSERT_TRUE(Settle());
    host().RunFrames(3);
    EXPECT_EQ(gm().GetUILoaded<UI_Page_WorldList>(), nullptr) << "the page went with its screen";
    EXPECT_EQ(CurrentStateName(), "StateMain") << "nothing opened";
  }
}

}  // namespace
