/*
 * Drives the tag search screen through a booted app and a test backend, and checks paging,
 * analytics, resuming and leaving. The fixture helpers open a tag, imitate reaching the end of the
 * list and collect the requests and events seen so far. Both records pile up over a test, so a
 * case clears them just before the step it measures. Waiting for the wire to go quiet comes before
 * a check on rows or pages, because replies arrive asynchronously.
 */
#include "home/tags/state_world_tag_search.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/lists/infinity_scroll_view.h"
#include "app/states/state_messages.h"
#include "content/texts/txt_mgr.h"
#include "home/tags/ui_popup_world_tag_list.h"
#include "platform/device/analytics.h"
#include "platform/scene/widgets.h"
#include "services/agents/firebase_agent.h"
#include "services/world/screen_routes.h"
#include "testing/feature_fixture.h"

namespace {

using GameState::StateWorldTagSearch;
using UI::UI_Popup_WorldTagList;

constexpr const char* kPath = "/api/worldtagsearch";
constexpr const char* kList = "UICanvas/PagePanel/UI_Popup_WorldTagList";
// The sample tags of the backend: 0, 29, 30 and 31 worlds.
constexpr int kNoWorld = 40;
constexpr int kShortPage = 41;
constexpr int kFullPage = 42;
constexpr int kPageMore = 43;

// A screen of the world-home kind that only hears what is sent down the chain, and whether the tag search was
// still the current screen then.
class ListeningState : public GameState::AbstractGameState {
 public:
  // Posing as a world home gives the analytics test a sender other than the main screen, whose
  // pre_state must read "WorldHome".
  EGameState GameState() const override { return EGameState::WorldHome; }
  platform::Routine OnLoad(IGame& game) override {
    Set(game);
    co_return;
  }
  void Resume() override {}
  void OnReceiveMessage(const AbstractStateMessage& message) override {
    const auto* refresh = dynamic_cast<const RefreshMessage*>(&message);
    if (!refresh) return;
    refreshes.push_back(refresh->target);
    // Read at the moment the message arrives: once the pop is through, the order of message and
    // pop could no longer be told.
    tagSearchWasCurrent = iGameState && iGameState->CurrentStateId() == EGameState::WorldTagSearch;
  }

  std::vector<eRefreshType> refreshes;
  bool tagSearchWasCurrent = false;
};

class WorldTagSearchTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::Guest, WithPreference("Tutorial", 1));
    FirebaseAgent::SetAnalyticsCollectionEnabled();
    // Drops what booting recorded, so the events counted later come from the test's own steps.
    analytics().events.clear();
  }

  static platform::LocalAnalytics& analytics() {
    return dynamic_cast<platform::LocalAnalytics&>(FirebaseAgent::Instance().analytics());
  }
  // Opens the worlds of a tag over the current screen and waits for its first page.
  StateWorldTagSearch* OpenTag(int tagKey, const std::string& tag = "태그") {
    auto param = std::make_shared<TagSearchStateParam>();
    param->tagKey = tagKey;
    param->tag = tag;
    PushOverCurrent<StateWorldTagSearch>(gm(), param);
    // Reaching the state is not enough, as its first page may still be out. Null means that one of
    // the two waits failed, so callers assert on the result before going on.
    if (!WaitForState("StateWorldTagSearch") || !WaitForQuietWire("the first page")) return nullptr;
    return Current<StateWorldTagSearch>();
  }
  UI_Popup_WorldTagList* List() {
    auto* state = Current<StateWorldTagSearch>();
    return state ? state->uiPopupTagList() : nullptr;
  }
  // Also 0 when there is no list at all, so a test that expects 0 needs another check that the
  // screen is open.
  size_t Rows() { return List() && List()->scroll ? List()->scroll->Datas().size() : 0; }
  // The end of the list, as scrolling to it brings the last card in, and the page it asks for.
  void ReachEnd() {
    ASSERT_NE(List(), nullptr);
    // Calls the handler directly instead of scrolling, so the number of times the end is reached
    // is exact.
    List()->OnReachEndOfScroll();
    ASSERT_TRUE(WaitForQuietWire("the next page"));
  }
  std::vector<std::string> PagesAsked() {
    std::vector<std::string> pages;
    // A request without a page field shows up as "?" and fails the comparison instead of being
    // skipped.
    for (const auto& r : RequestsTo(kPath)) pages.push_back(r.Field("page").value_or("?"));
    return pages;
  }
  // The pointers lead into the analytics event list, so they must not be used after that list is
  // cleared or grows.
  std::vector<const platform::LocalAnalytics::Event*> WorldListEvents() {
    std::vector<const platform::LocalAnalytics::Event*> found;
    for (const auto& e : analytics().events)
      if (e.name == "world_list") found.push_back(&e);
    return found;
  }
  ListeningState* OpenListener() {
    gm().PushStateAsync<ListeningState>(std::make_shared<LoadStateParam>());
    if (!RunUntil([&] { return Current<ListeningState>() != nullptr && !gm().IsChanging(); }, "the listening screen"))
      return nullptr;
    return Current<ListeningState>();
  }
};

TEST_F(WorldTagSearchTest, PagesOfThirtyEndOnlyOnAnEmptyPage) {
  struct Case {
    const char* name;
    int tag;
    int ends;  // times the end of the list is reached
    std::vector<std::string> pages;
    size_t rows;
    bool empty;
  };
  // With 30 worlds, the first end asks for page 2, which is empty and closes the list. With 31,
  // page 2 brings one row and the list stays open, so the second end asks for page 3, which is
  // empty. With 29 or none, the first page already ends it and reaching the end sends nothing.
  const Case cases[] = {
      {"no world: the notice", kNoWorld, 1, {"1"}, 0, true},
      {"29 worlds: no next page", kShortPage, 1, {"1"}, 29, false},
      {"30 worlds: page 2 is empty and ends it", kFullPage, 2, {"1", "2"}, 30, false},
      {"31 worlds: a short page 2 does not end it, an empty page 3 does", kPageMore, 3, {"1", "2", "3"}, 31, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared before the opening, because page 1 belongs to the expected pages.
    ForgetRequests();
    ASSERT_NE(OpenTag(c.tag, "모험"), nullptr);
    for (int i = 0; i < c.ends; ++i) ReachEnd();
    EXPECT_EQ(PagesAsked(), c.pages);
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_TRUE(List()->pager.IsEndOfData());
    EXPECT_EQ(List()->objEmpty->activeSelf(), c.empty);
    // Holds in each case, as the view sets the text when it wakes, whether or not the notice is
    // shown.
    EXPECT_EQ(List()->textEmpty->text, TxtMgr::Get("Noti_No_World"));
    EXPECT_NE(FindText("#모험"), nullptr) << "the title bar";
    gm().PopStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

TEST_F(WorldTagSearchTest, AFailedPageIsAskedAgainAndAPageInFlightIsNotAskedTwice) {
  ASSERT_NE(OpenTag(kPageMore), nullptr);
  struct Case {
    const char* name;
    backend::Fault fault;
  };
  // Two ways to fail: an answer that carries an error, and one that cannot be read. The view must
  // treat them alike.
  const Case faults[] = {
      {"a refused request", {backend::Fault::Status, 500, R"({"result":{"err":500}})", 0, 1}},
      {"an unreadable reply", {backend::Fault::Garbage, 200, "", 0, 1}},
  };
  for (const Case& c : faults) {
    SCOPED_TRACE(c.name);
    server().SetFault(kPath, c.fault);
    ReachEnd();
    // The page number has not moved and the pager is free again, so the next end asks for page 2
    // once more.
    EXPECT_EQ(List()->pager.CurPage(), 1);
    EXPECT_FALSE(List()->pager.IsCommunicating());
    EXPECT_EQ(Rows(), 30u);
  }
  ForgetRequests();
  // The delay keeps page 2 on its way while the end is reached a second time.
  server().SetFault(kPath, {backend::Fault::Delay, 200, "", 0.3, 1});
  List()->OnReachEndOfScroll();
  List()->OnReachEndOfScroll();
  ASSERT_TRUE(WaitForQuietWire("page 2"));
  // One request for two calls; its single world makes 30 + 1 = 31 rows, so nothing was added
  // twice.
  EXPECT_EQ(PagesAsked(), (std::vector<std::string>{"2"}));
  EXPECT_EQ(Rows(), 31u);
}

TEST_F(WorldTagSearchTest, TheOpeningIsLoggedOnceWithWhereItCameFrom) {
  struct Case {
    const char* name;
    bool fromWorldHome;
    const char* preState;
    std::string tabName;
  };
  // The tab index is sent only when the sender is the main screen; "0" is its first tab. From
  // elsewhere the field stays empty but is still sent.
  const Case cases[] = {
      {"from the home feed", false, "Main", "0"},
      {"from a world home", true, "WorldHome", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.fromWorldHome) {
      ASSERT_NE(OpenListener(), nullptr);
    }
    // Cleared after the listener has opened, so only the opening of the tag is counted.
    analytics().events.clear();
    ASSERT_NE(OpenTag(kShortPage, "모험"), nullptr);
    const auto events = WorldListEvents();
    ASSERT_EQ(events.size(), 1u);
    const auto& p = events[0]->parameters;
    ASSERT_EQ(p.size(), 5u);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"user", "guest"}, {"list_title", "모험"}, {"pre_state", c.preState}, {"tab_name", c.tabName}};
    // Compared by position, so the order of the parameters is fixed too. For the fifth, fm_from,
    // only the name is checked.
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(p[i].name, expected[i].first);
      EXPECT_EQ(std::get<std::string>(p[i].value), expected[i].second) << p[i].name;
    }
    EXPECT_EQ(p[4].name, "fm_from");
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

TEST_F(WorldTagSearchTest, ComingBackAfterTheListWentLoadsPageOneAgainWithoutASecondEvent) {
  ASSERT_NE(OpenTag(kFullPage), nullptr);
  ASSERT_TRUE(Tap(std::string(kList) + "/Scroll/Content/UI_ContentsUnit_Worldlist/BtnMain"));
  ASSERT_TRUE(WaitForState("StateWorldHome"));
  auto* state = gm().FindState<StateWorldTagSearch>(false);
  ASSERT_NE(state, nullptr);
  ASSERT_NE(state->uiPopupTagList(), nullptr);
  EXPECT_FALSE(state->uiPopupTagList()->gameObject().activeSelf()) << "hidden under the world home";
  // Destroys the view but leaves its state on the stack, which is the situation that forces a
  // reload on return.
  gm().DestroyUI(state->uiPopupTagList());
  host().RunFrames(1);
  ForgetRequests();
  // Must come after the first opening, whose own event would otherwise hide whether the reload
  // sent one.
  analytics().events.clear();
  gm().PopStateAsync();
  ASSERT_TRUE(WaitForState("StateWorldTagSearch"));
  ASSERT_TRUE(WaitForQuietWire("the reload"));
  EXPECT_EQ(PagesAsked(), (std::vector<std::string>{"1"}));
  EXPECT_EQ(Rows(), 30u);
  EXPECT_TRUE(List()->gameObject().activeInHierarchy());
  EXPECT_TRUE(WorldListEvents().empty());
  // The flag must be down again, or the reload would still count as going on.
  EXPECT_FALSE(Current<StateWorldTagSearch>()->IsResumeState());
}

TEST_F(WorldTagSearchTest, ComingBackWithTheListStillThereKeepsItsPagesWithoutARequest) {
  ASSERT_NE(OpenTag(kPageMore), nullptr);
  // Two pages are loaded on purpose: a reload would fall back to 30 rows and page 1, so 31 rows
  // and page 2 prove the list was kept.
  ReachEnd();
  ASSERT_EQ(Rows(), 31u);
  ASSERT_TRUE(Tap(std::string(kList) + "/Scroll/Content/UI_ContentsUnit_Worldlist/BtnMain"));
  ASSERT_TRUE(WaitForState("StateWorldHome"));
  ForgetRequests();
  gm().PopStateAsync();
  ASSERT_TRUE(WaitForState("StateWorldTagSearch"));
  ASSERT_TRUE(WaitForQuietWire("the return"));
  EXPECT_TRUE(RequestsTo(kPath).empty());
  EXPECT_EQ(Rows(), 31u);
  EXPECT_EQ(List()->pager.CurPage(), 2);
  EXPECT_TRUE(List()->gameObject().activeSelf());
}

TEST_F(WorldTagSearchTest, LeavingTellsTheScreensBelowBeforeThePop) {
  struct Case {
    const char* name;
    bool backKey;
  };
  for (const Case& c : {Case{"the close button", false}, Case{"the back key", true}}) {
    SCOPED_TRACE(c.name);
    // A new listener for each round starts with no messages, so the single expected refresh cannot
    // come from the round before.
    ListeningState* below = OpenListener();
    ASSERT_NE(below, nullptr);
    ASSERT_NE(OpenTag(kShortPage), nullptr);
    if (c.backKey) {
      host().PressBack();
    } else {
      ASSERT_TRUE(Tap(std::string(kList) + "/TopBar/BtnClose"));
    }
    ASSERT_TRUE(RunUntil([&] { return Current<ListeningState>() == below && !gm().IsChanging(); }, "the pop"));
    EXPECT_EQ(below->refreshes, (std::vector<eRefreshType>{eRefreshType::WorldCachedData})) << "sent once";
    // The message came while the tag search was still current, that is, before the pop took
    // effect.
    EXPECT_TRUE(below->tagSearchWasCurrent);
    gm().PopStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

TEST_F(WorldTagSearchTest, TheBackKeyUnderAPopupLeavesTheListOpen) {
  ASSERT_NE(OpenTag(kShortPage), nullptr);
  auto* popup = gm().OpenPopupNormal("알림", "팝업이 떠 있습니다");
  ASSERT_NE(popup, nullptr);
  host().RunFrames(2);
  host().PressBack();
  // Leaves a full second for a wrongly started pop to finish; checking at once could miss it.
  host().RunFor(1);
  EXPECT_EQ(CurrentStateName(), "StateWorldTagSearch");
}

TEST_F(WorldTagSearchTest, AnUnreadableFirstPageOpensAnEmptyListAndALatePageReachesNothing) {
  // Set before the opening, so it hits page 1 and not a later page.
  server().SetFault(kPath, {backend::Fault::Garbage, 200, "", 0, 1});
  ASSERT_NE(OpenTag(kPageMore), nullptr);
  EXPECT_EQ(Rows(), 0u);
  // The notice is off in the template and only SetData turns it on, which a failed first page
  // never reaches.
  EXPECT_FALSE(List()->objEmpty->activeSelf()) << "no world is known, not none";
  EXPECT_EQ(WorldListEvents().size(), 1u) << "the opening is logged all the same";
  gm().PopStateAsync();
  ASSERT_TRUE(WaitForState("StateMain"));

  ASSERT_NE(OpenTag(kPageMore), nullptr);
  // Page 2 is held back long enough to leave the screen while it is still out.
  server().SetFault(kPath, {backend::Fault::Delay, 200, "", 0.5, 1});
  List()->OnReachEndOfScroll();
  ASSERT_TRUE(List()->pager.IsCommunicating());
  gm().PopStateAsync();
  ASSERT_TRUE(WaitForState("StateMain"));
  ASSERT_TRUE(WaitForQuietWire("the late page"));
  // A few more frames let the late reply be handled, if anything still listens for it.
  host().RunFrames(3);
  EXPECT_EQ(gm().GetUILoaded<UI_Popup_WorldTagList>(), nullptr) << "the list went with its screen";
}

}  // namespace
