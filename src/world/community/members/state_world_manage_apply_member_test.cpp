/*
 * Drives the join application screen against a loopback backend and checks what is sent, what the
 * lists show and what the screens below hear. ApplyMemberTest opens a recording subclass of the
 * screen over a recording screen, and both write to the shared list heard, so the order of
 * messages can be compared. A scripted test sets its routes and answers before it opens the
 * screen, because the load already asks both first pages. After that the usual path is to forget
 * the requests so far, act, wait for the wire to go quiet and compare. JoinFlowTest takes one
 * application through the backend with two users, and GuestApplyMemberTest opens the screen as a
 * guest.
 */
#include "world/community/members/state_world_manage_apply_member.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/ui_common_tab_bar.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/states/refresh_world_message.h"
#include "app/states/state_registry.h"
#include "content/texts/txt_mgr.h"
#include "net/service_requests.h"
#include "net/shop_requests.h"
#include "platform/device/analytics.h"
#include "platform/scene/scene.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/tables/table_writer.h"
#include "services/agents/firebase_agent.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "world/community/members/ui_contents_unit_apply_member.h"
#include "world/community/members/ui_page_world_manage_apply_member.h"
#include "world/community/members/ui_popup_apply_world.h"

namespace {

using GameState::StateWorldManage_ApplyMember;
using UI::UI_ContentsUnit_Apply_Member;
using UI::UI_Page_World_Manage_ApplyMember;

// The waiting list and the decided list have separate paths but the same request fields and the
// same answer shape, so the helpers take the path to tell which list is meant.
constexpr const char* kProgress = "/api/worldmanagement/worldmemberprogress";
constexpr const char* kCompleted = "/api/worldmanagement/worldmembercompleted";
constexpr const char* kSubmit = "/api/worldmanagement/worldmembersubmit";
// A world the backend knows only by its applications: its owner's decisions are taken.
constexpr int kWorld = 9999;
// Handed in through the param, and expected again as the page's worldTitle and as world_title in
// the analytics event.
constexpr const char* kTitle = "별의 바다";

// What the screens below and the screen itself heard, in order: "below Refresh:3", "self World:9999".
std::vector<std::string> heard;

// A message of any other type becomes "other" instead of being dropped, so an unexpected message
// still breaks a comparison with heard.
std::string NameOf(const AbstractStateMessage& message) {
  if (auto* refresh = dynamic_cast<const RefreshMessage*>(&message))
    return "Refresh:" + std::to_string(static_cast<int>(refresh->target));
  if (auto* world = dynamic_cast<const RefreshWorldMessage*>(&message))
    return "World:" + std::to_string(world->worldKey);
  return "other";
}

// The application keys of a list's rows, in list order.
std::vector<int> Keys(UI::InfinityScrollView* list) {
  // A null row, or one that gives no application record, is skipped. The result can then be
  // shorter than Datas(), which is why tests that care about the bare count use Datas().size().
  std::vector<int> keys;
  for (const UI::CellRow& row : list->Datas())
    if (auto record = row ? row->Data<WorldMemberProgressStructure>() : nullptr) keys.push_back(record->world_user_key);
  return keys;
}

// The text of the shown one-button popup, which is closed; empty when none shows.
std::string TakePopup(GameManager& gm) {
  // Reading the popup also closes it, so a second call gives "" until another popup is shown. The
  // loops depend on this: a popup left open by one step would be taken for the answer of the next.
  auto* popup = gm.GetUILoaded<UI::UI_Popup_Common_A>();
  if (!popup || !popup->gameObject().activeSelf()) return "";
  const std::string text = popup->TxtContents()->text;
  popup->Hide();
  return text;
}

// The screen the applications are opened over.
class HearingScreen : public GameState::AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::None; }
  void Resume() override {}
  platform::Routine OnLoad(IGame& game) override {
    Set(game);
    co_return;
  }
  // Stands for the screens below in general: what arrives here is what a decision tells the rest
  // of the stack.
  void OnReceiveMessage(const AbstractStateMessage& message) override { heard.push_back("below " + NameOf(message)); }
};

// Behaves as the real screen except that messages sent to it are only recorded. A "self" entry in
// heard would mean that the screen was told of its own decision. It derives from the real state,
// so Page() can treat it as one.
class HearingApplyMember : public StateWorldManage_ApplyMember {
 public:
  void OnReceiveMessage(const AbstractStateMessage& message) override { heard.push_back("self " + NameOf(message)); }
};

// One application as a JSON object of the answer's data array. The nickname ends in the key, so
// rows differ from each other. An allow of 0 is still waiting, 1 is accepted and 2 is refused.
std::string Application(int key, int allow) {
  return R"({"world_user_key":)" + std::to_string(key) + R"(,"nick_nm":"신청자)" + std::to_string(key) +
         R"(","profile_url":"","userlv":3,"intro":"함께하고 싶어요","allow_yn":)" + std::to_string(allow) +
         R"(,"create_dt":"2026-12-20 10:00:00","user_block_type":0})";
}

// Answers are scripted per path and page. Answer and Refuse may be called before or after Script
// and also while the screen is open, because the route looks them up anew for each request.
class ApplyMemberTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    heard.clear();
    // The host's own registerStates is kept and called first, so the two hearing screens are added
    // to the states it registers and do not replace them.
    Boot(Who::SampleUser, Both(WithPreference("Tutorial", 1), [](testhost::TestHost::Options& o) {
           auto before = o.registerStates;
           o.registerStates = [before](StateRegistry& states) {
             if (before) before(states);
             states.Register<HearingScreen>("HearingScreen");
             states.Register<HearingApplyMember>("HearingApplyMember");
           };
         }));
    gm().LoadToastMessage();
  }
  // The scripted routes hold this and use the mutex and both maps. The server is stopped here
  // because TearDown runs before those members are destroyed.
  void TearDown() override { server().Stop(); }

  // Page n of a scripted list answers pages_[path][n] applications (keys from n * 100 + base), or errs_[path][n].
  void Script() {
    // Both lists share one handler. They differ only in the key range and in allow_yn: 0 for
    // waiting rows, 1 for decided ones.
    for (const char* path : {kProgress, kCompleted}) {
      const bool progress = std::string(path) == kProgress;
      server().AddRoute("POST", path, [this, path, progress](const backend::RecordedRequest& r) {
        std::lock_guard lock(mutex_);
        // A request without a page field counts as page 0, which no test scripts, so it gets an
        // empty list.
        const int page = std::stoi(r.Field("page").value_or("0"));
        // A refusal is looked up before the row count and so wins over it. It is still an HTTP 200
        // with a nonzero err in the body, unlike the 404 that a fault gives.
        if (errs_[path].count(page))
          return backend::Reply{200, R"({"result":{"err":)" + std::to_string(errs_[path][page]) + "}}"};
        std::string data;
        // The operator[] makes an unscripted page count as 0 rows, so a page nobody set is an
        // empty one. Keys tell where a row came from: row 0 of page 2 is 2 * 100 + 0 = 200 in the
        // waiting list and 5200 in the decided one. They stay distinct up to 100 rows a page.
        for (int i = 0; i < pages_[path][page]; ++i)
          data += (i ? "," : "") + Application(page * 100 + i + (progress ? 0 : 5000), progress ? 0 : 1);
        return backend::Reply{200, R"({"result":{"err":0},"worlduser":{"data":[)" + data + "]}}"};
      });
    }
  }
  // Setting a count also lifts an earlier refusal of that page. Without the erase the refusal
  // would go on winning, and a page could not recover in the middle of a test.
  void Answer(const char* path, int page, int count) {
    std::lock_guard lock(mutex_);
    pages_[path][page] = count;
    errs_[path].erase(page);
  }
  // The row count of the page is left alone, as it does not matter while the refusal stands.
  void Refuse(const char* path, int page, int err) {
    std::lock_guard lock(mutex_);
    errs_[path][page] = err;
  }
  // The answer does not depend on which application is decided, and it leaves the scripted lists
  // unchanged. A list fetched again after a decision therefore holds the same scripted rows as
  // before.
  void ScriptSubmit(int err) {
    server().AddRoute("POST", kSubmit, [err](const backend::RecordedRequest&) {
      return backend::Reply{200, R"({"result":{"err":)" + std::to_string(err) + "}}"};
    });
  }

  // The typeForGa value has no effect on the lists in these tests; it comes back as world_type in
  // the analytics event.
  std::shared_ptr<WorldCommonStateParam> Param(int worldKey = kWorld, int typeForGa = 1) {
    auto param = std::make_shared<WorldCommonStateParam>();
    param->worldKey = worldKey;
    param->worldTitle = kTitle;
    param->world_type_for_ga = typeForGa;
    return param;
  }
  // The applications opened over the hearing screen; the requests before are forgotten.
  UI_Page_World_Manage_ApplyMember* OpenApplications(int worldKey = kWorld, int typeForGa = 1) {
    // A null result means that a screen did not open or the wire did not go quiet, so callers
    // assert on it before they use the page.
    if (!Open("HearingScreen")) return nullptr;
    // Forgotten after the lower screen is up and before the push, so that the requests of the load
    // itself are still there to be counted.
    ForgetRequests();
    // Pushed by its registered name, which is what picks the hearing subclass.
    gm().PushStateAsync("HearingApplyMember", Param(worldKey, typeForGa), nullptr);
    if (!WaitForState("HearingApplyMember") || !WaitForQuietWire("the first pages")) return nullptr;
    return Page();
  }
  // Null while the current state is not the applications screen. The page pointer should be taken
  // again after each opening.
  UI_Page_World_Manage_ApplyMember* Page() {
    auto* state = Current<StateWorldManage_ApplyMember>();
    return state ? state->uiPage() : nullptr;
  }
  // A failed assertion here returns from this helper only, and the calling test goes on with its
  // next line. The two frames come after the wire is quiet, so that what the answers changed can
  // reach the view.
  void Settled(const std::string& what) {
    ASSERT_TRUE(WaitForQuietWire(what));
    host().RunFrames(2);
  }
  // "page" of each request to path, with its size and world checked.
  std::vector<std::string> PagesAsked(const char* path) {
    // Checks the size and the world along the way, so it fits only screens opened for kWorld. A
    // request without a page field shows up as "?" and cannot pass for a number.
    std::vector<std::string> pages;
    for (const auto& r : RequestsTo(path)) {
      EXPECT_EQ(r.Field("paginate"), "20");
      EXPECT_EQ(r.Field("world_key"), std::to_string(kWorld));
      pages.push_back(r.Field("page").value_or("?"));
    }
    return pages;
  }
  // The shown rows of a list, top first.
  std::vector<UI_ContentsUnit_Apply_Member*> Rows(UI::InfinityScrollView* list) {
    // The frame lets the scroll view place its cells before they are read. Children that are
    // switched off are passed over, so the result holds shown cells and not the whole data. Cells
    // can be reused, so the tests call this again after a list has changed.
    host().RunFrames(1);
    std::vector<UI_ContentsUnit_Apply_Member*> rows;
    platform::GameObject* content = list->RecyclingScrollRect()->content();
    for (size_t i = 0; i < content->childCount(); ++i) {
      auto* row = content->child(i)->GetComponent<UI_ContentsUnit_Apply_Member>();
      if (row && content->child(i)->activeSelf()) rows.push_back(row);
    }
    return rows;
  }
  std::vector<std::string> Toasts() { return testhost::ToastsShown(host()); }
  // Leaves the popup open, unlike TakePopup, so the title and the text can both be read. The
  // caller has to hide it.
  UI::UI_Popup_Common_A* ShownPopup() {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    return popup && popup->gameObject().activeSelf() ? popup : nullptr;
  }
  platform::LocalAnalytics& Analytics() {
    // Collection is switched on here, so a test calls this before the tap whose event it wants to
    // see. The cast to a reference throws if the agent runs on another kind of analytics, so the
    // test fails at once and does not read an empty list.
    FirebaseAgent::SetAnalyticsCollectionEnabled();
    return dynamic_cast<platform::LocalAnalytics&>(FirebaseAgent::Instance().analytics());
  }
  std::vector<platform::LocalAnalytics::Event> AllowEvents() {
    // Returns copies picked by name alone, so other events of the same step do not disturb the
    // count.
    std::vector<platform::LocalAnalytics::Event> events;
    for (const auto& e : Analytics().events)
      if (e.name == "join_world_allow") events.push_back(e);
    return events;
  }

  // Guards pages_ and errs_, which the test changes while the server's handler may be reading
  // them. Answer, Refuse and the route handler each take it.
  std::mutex mutex_;
  // Path, then page, then the number of rows. The path is stored as a string, so it is compared by
  // its text and not by its pointer.
  std::map<std::string, std::map<int, int>> pages_;
  // Path, then page, then the err to answer with. It is the entry's presence that makes a refusal,
  // which is why Answer erases it and does not set it to 0.
  std::map<std::string, std::map<int, int>> errs_;
};

// Three waiting rows on page 1 have the keys 100 to 102, and two decided ones 5100 and 5101, so
// rows that landed in the wrong list would show.
TEST_F(ApplyMemberTest, TheLoadAsksBothFirstPagesInOrderAndShowsTheWaitingTab) {
  Script();
  Answer(kProgress, 1, 3);
  Answer(kCompleted, 1, 2);
  UI_Page_World_Manage_ApplyMember* page = OpenApplications();
  ASSERT_NE(page, nullptr);
  // Only the two list paths are kept, in the order sent. The load may make other requests without
  // breaking the comparison.
  std::vector<std::string> lists;
  for (const std::string& path : PathsInOrder())
    if (path == kProgress || path == kCompleted) lists.push_back(path);
  EXPECT_EQ(lists, (std::vector<std::string>{kProgress, kCompleted}));
  EXPECT_EQ(PagesAsked(kProgress), std::vector<std::string>{"1"});
  EXPECT_EQ(PagesAsked(kCompleted), std::vector<std::string>{"1"});
  EXPECT_EQ(page->topBar->txtTitle->text, TxtMgr::Get("Page_World_Member_Request_List"));
  EXPECT_EQ(page->tabBar->onOfftabs[0].textName.front()->text, TxtMgr::Get("Request_Progressing"));
  EXPECT_EQ(page->tabBar->onOfftabs[1].textName.front()->text, TxtMgr::Get("Request_Completed"));
  EXPECT_EQ(Keys(page->scrollProgress), (std::vector<int>{100, 101, 102}));
  EXPECT_EQ(Keys(page->scrollComplete), (std::vector<int>{5100, 5101}));
  EXPECT_TRUE(page->scrollProgress->gameObject().activeSelf());
  EXPECT_FALSE(page->scrollComplete->gameObject().activeSelf());
  EXPECT_FALSE(page->objEmptyProgress->activeSelf());
  // A first page shorter than the page size already ends the list. Later pages follow another
  // rule: only an empty one ends it.
  EXPECT_TRUE(page->progressPager.IsEndOfData()) << "3 of 20";
  EXPECT_EQ(page->worldTitle, kTitle);
  EXPECT_FALSE(gm().OnLoading());
}

// A refusal is an answer with an err and shows a popup; a failed request gets a 404 and shows none
// here. In both cases the broken list stays empty, the other one fills, and the screen still
// opens.
TEST_F(ApplyMemberTest, ARefusedOrFailedFirstListStaysEmptyWithoutPagingWhileTheOtherFills) {
  struct Case {
    const char* name;
    const char* path;
    bool refused;  // else the request fails
  };
  const Case cases[] = {
      {"waiting list refused", kProgress, true},
      {"decided list refused", kCompleted, true},
      {"waiting list failed", kProgress, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Script();
    // A full page of 20 leaves the healthy list open for more, so a short page cannot be the
    // reason why nothing further is asked. Setting the count also lifts the refusal left by the
    // case before, since the maps live through the whole loop.
    Answer(kProgress, 1, 20);
    Answer(kCompleted, 1, 20);
    if (c.refused)
      Refuse(c.path, 1, 5);
    else
      server().SetFault(c.path, {backend::Fault::Status, 404, "없음", 0, -1});
    UI_Page_World_Manage_ApplyMember* page = OpenApplications();
    ASSERT_NE(page, nullptr);
    const bool progressBroken = std::string(c.path) == kProgress;
    UI::InfinityScrollView* broken = progressBroken ? page->scrollProgress : page->scrollComplete;
    UI::InfinityScrollView* other = progressBroken ? page->scrollComplete : page->scrollProgress;
    EXPECT_TRUE(broken->Datas().empty());
    EXPECT_EQ(other->Datas().size(), 20u);
    EXPECT_EQ(TakePopup(gm()), c.refused ? TxtMgr::Get("Popup_Desc_Server_Err", 5) : "");
    EXPECT_EQ(CurrentStateName(), "HearingApplyMember") << "the page slides in all the same";
    // The fault is lifted before the end of the list is reached, so it cannot affect the next step
    // or the next case.
    server().ClearFaults();
    ForgetRequests();
    if (progressBroken)
      page->OnReachEndOfProgressScroll();
    else
      page->OnReachEndOfCompleteScroll();
    Settled("no further page");
    EXPECT_TRUE(RequestsTo(c.path).empty()) << "no paging without a first page";
    // Back to the main screen, so that the next case opens a new screen and runs the load again.
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

// The traced list grows from 20 to 25 with the short page 2, stays at 25 when page 3 is refused,
// and ends when page 3 comes back empty. Refused pages must not advance the counter, or page 3
// would be skipped on the next try.
TEST_F(ApplyMemberTest, LaterPagesEndOnlyOnAnEmptyOneAndAFailedPageIsAskedAgain) {
  for (const char* path : {kProgress, kCompleted}) {
    SCOPED_TRACE(path);
    const bool progress = std::string(path) == kProgress;
    Script();
    Answer(kProgress, 1, 20);
    Answer(kCompleted, 1, 20);
    Answer(path, 2, 5);
    // Replaced further down by an empty page 3, so that the same page is first refused and then
    // answered.
    Refuse(path, 3, 7);
    UI_Page_World_Manage_ApplyMember* page = OpenApplications();
    ASSERT_NE(page, nullptr);
    UI::InfinityScrollView* list = progress ? page->scrollProgress : page->scrollComplete;
    // Calls the page's own handler and does not scroll. It waits each time, because a call made
    // while a page is still out asks nothing.
    auto reachEnd = [&] {
      if (progress)
        page->OnReachEndOfProgressScroll();
      else
        page->OnReachEndOfCompleteScroll();
      Settled("the next page");
    };
    // Drops the first page's request, so that the pages compared below start at 2.
    ForgetRequests();
    reachEnd();
    EXPECT_EQ(list->Datas().size(), 25u) << "a short page is added below";
    reachEnd();
    EXPECT_EQ(TakePopup(gm()), TxtMgr::Get("Popup_Desc_Server_Err", 7));
    EXPECT_EQ(list->Datas().size(), 25u);
    Answer(path, 3, 0);
    // The first call gets the empty page 3 and ends the list. The second must ask nothing, which
    // is why "3" appears twice and no "4" follows.
    reachEnd();
    reachEnd();
    EXPECT_EQ(PagesAsked(path), (std::vector<std::string>{"2", "3", "3"})) << "the empty page ends the list";
    EXPECT_EQ(list->Datas().size(), 25u);
    const std::vector<int> keys = Keys(list);
    // Index 20 is the first row after the 20 of page 1, so it must be row 0 of page 2.
    EXPECT_EQ(keys[20], progress ? 200 : 5200) << "page 2 after page 1";
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

// The three calls run with no frame between them. The first one takes the single slot that both
// lists share, and the other two are dropped.
TEST_F(ApplyMemberTest, OneFurtherPageIsOutAtATimeForBothLists) {
  Script();
  Answer(kProgress, 1, 20);
  Answer(kCompleted, 1, 20);
  UI_Page_World_Manage_ApplyMember* page = OpenApplications();
  ASSERT_NE(page, nullptr);
  ForgetRequests();
  page->OnReachEndOfProgressScroll();
  page->OnReachEndOfCompleteScroll();
  page->OnReachEndOfProgressScroll();
  Settled("one page");
  EXPECT_EQ(PagesAsked(kProgress), std::vector<std::string>{"2"});
  EXPECT_TRUE(RequestsTo(kCompleted).empty());
  // A dropped call is not remembered. The decided list asks for its page 2 only when its end is
  // reached again, now that the slot is free.
  page->OnReachEndOfCompleteScroll();
  Settled("the other page");
  EXPECT_EQ(PagesAsked(kCompleted), std::vector<std::string>{"2"});
}

// A decision marks the decided list for a new fetch, and the tab click starts that fetch while
// page 2 of the old list is still out. The late answer belongs to rows that are gone and must
// change neither the list, nor its page counter, nor show a popup.
TEST_F(ApplyMemberTest, APageOfTheDecidedListStillOutWhenTheListIsFetchedAgainIsDropped) {
  Script();
  Answer(kProgress, 1, 1);
  Answer(kCompleted, 1, 20);
  // The old page 2 is a refusal on purpose: if its answer were still handled, a popup would give
  // it away.
  Refuse(kCompleted, 2, 7);
  ScriptSubmit(0);
  UI_Page_World_Manage_ApplyMember* page = OpenApplications();
  ASSERT_NE(page, nullptr);
  std::vector<UI_ContentsUnit_Apply_Member*> rows = Rows(page->scrollProgress);
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_TRUE(host().Tap(&rows[0]->btnAccept->gameObject()) == platform::TapResult::Clicked);
  Settled("the decision");
  ForgetRequests();
  // Set after the decision and just before page 2 is asked, so it is that answer which is held
  // back while the tab click sends its own request.
  server().SetFault(kCompleted, {backend::Fault::Delay, 200, "", 0.3, 1});
  page->OnReachEndOfCompleteScroll();
  page->tabBar->ForceClickTab(1, true, nullptr);
  Settled("both pages");
  EXPECT_EQ(PagesAsked(kCompleted), (std::vector<std::string>{"2", "1"}));
  EXPECT_EQ(Keys(page->scrollComplete).size(), 20u) << "only the list fetched again";
  EXPECT_EQ(page->completePager.CurPage(), 1);
  EXPECT_EQ(TakePopup(gm()), "") << "the old list's refusal is not the new one's";
  // Lifts the refusal, so page 2 of the new list can be added: 20 + 4 = 24 rows. It also shows
  // that the dropped request does not keep the paging slot taken.
  Answer(kCompleted, 2, 4);
  ForgetRequests();
  page->OnReachEndOfCompleteScroll();
  Settled("page 2 of the new list");
  EXPECT_EQ(PagesAsked(kCompleted), std::vector<std::string>{"2"});
  EXPECT_EQ(Keys(page->scrollComplete).size(), 24u);
}

TEST_F(ApplyMemberTest, EachDecisionAnswerShowsItsResultAndOnlyAnAcceptIsCounted) {
  // The text is supplied here so that the expected popup can be written out: {0} becomes the limit
  // 30 from the world's header below. This has to happen before the answer that uses it is shown.
  TxtMgr::AddFromBytes(
      "test",
      TableWriter::TextTable({{"Alert_World_Member_Count_Full", "이 월드는 최대 {0}명까지 가입할 수 있습니다."}}));
  struct Case {
    const char* name;
    bool accept;
    int err;
    bool removed;
    std::string toast;
    std::string popupTitle;
    std::string popupText;
  };
  // Only err 0 removes the row and shows a toast. The other codes keep the row and show a popup:
  // 46 and 47 without a title, 60 and 48 with one. The accept flag picks the button to tap, and
  // with it the allow_yn that is sent.
  const Case cases[] = {
      {"accepted", true, 0, true, TxtMgr::Get("Alert_Apply"), "", ""},
      {"refused", false, 0, true, TxtMgr::Get("Alert_Reject"), "", ""},
      {"a member already", true, 46, false, "", "", TxtMgr::Get("Alert_World_Member_Exist_Already")},
      // The refusal names the limit of the world's header.
      {"the world is full", true, 47, false, "", "", "이 월드는 최대 30명까지 가입할 수 있습니다."},
      {"banished", true, 60, false, "", TxtMgr::Get("Alert_World_Leave_Member_Title"),
       TxtMgr::Get("Alert_World_Leave_Member")},
      {"not the owner", false, 48, false, "", TxtMgr::Get("Popup_Title_Server_Err"),
       TxtMgr::Get("Popup_Desc_Server_Err", 48)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Script();
    // Gives the world a header with limitcnt 30, the number expected in the text for err 47. It is
    // in place before the screen is opened.
    server().SetFault("/api/authworldpagehome_V1",
                      testhost::Replying(R"({"result":{"err":0},"worldlist":[{"world_key":9999,"limitcnt":30}]})"));
    Answer(kProgress, 1, 2);
    Answer(kCompleted, 1, 1);
    ScriptSubmit(c.err);
    UI_Page_World_Manage_ApplyMember* page = OpenApplications(kWorld, 100);
    ASSERT_NE(page, nullptr);
    // Events, messages and requests are cleared only after the opening, so what is compared below
    // comes from the decision alone.
    Analytics().events.clear();
    heard.clear();
    ForgetRequests();
    std::vector<UI_ContentsUnit_Apply_Member*> rows = Rows(page->scrollProgress);
    ASSERT_EQ(rows.size(), 2u);
    // The second row is tapped, the one with key 101. If the decision went to the first row by
    // mistake, both the key sent and the row left over would be wrong.
    ASSERT_TRUE(host().Tap(&(c.accept ? rows[1]->btnAccept : rows[1]->btnRefuse)->gameObject()) ==
                platform::TapResult::Clicked);
    Settled("the decision");
    const std::vector<backend::RecordedRequest> sent = RequestsTo(kSubmit);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("world_user_key"), "101");
    EXPECT_EQ(sent[0].Field("allow_yn"), c.accept ? "1" : "2");
    EXPECT_EQ(Keys(page->scrollProgress), c.removed ? std::vector<int>{100} : (std::vector<int>{100, 101}));
    EXPECT_EQ(heard, c.removed ? (std::vector<std::string>{"below Refresh:3", "below World:9999"})
                               : std::vector<std::string>{})
        << "the screens below hear of it, in this order; this one does not";
    // This flag is what makes the decided tab fetch its list again, so it may be set only when the
    // decision was taken.
    EXPECT_EQ(page->shouldRefreshComplete, c.removed);
    const std::vector<std::string> toasts = Toasts();
    EXPECT_EQ(toasts, c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
    UI::UI_Popup_Common_A* popup = ShownPopup();
    ASSERT_EQ(popup != nullptr, !c.popupText.empty());
    if (popup) {
      EXPECT_EQ(popup->Title()->text, c.popupTitle);
      EXPECT_EQ(popup->TxtContents()->text, c.popupText);
      popup->Hide();
    }
    const std::vector<platform::LocalAnalytics::Event> events = AllowEvents();
    // A refusal that succeeds and an accept that fails both leave no event.
    ASSERT_EQ(events.size(), c.accept && c.err == 0 ? 1u : 0u);
    if (!events.empty()) {
      std::map<std::string, std::string> values;
      // Numbers and strings are brought to text so that they fit one map. A value of any other
      // type would make std::get throw.
      for (const platform::AnalyticsParameter& p : events[0].parameters)
        values[p.name] = std::holds_alternative<int64_t>(p.value) ? std::to_string(std::get<int64_t>(p.value))
                                                                  : std::get<std::string>(p.value);
      EXPECT_EQ(values["world_key"], "9999");
      EXPECT_EQ(values["world_title"], kTitle);
      EXPECT_EQ(values["world_type"], "100");
      // Only the presence of these two is checked. They are not read with [] first, as that would
      // add the name to the map and make the count 1 in any case.
      EXPECT_EQ(values.count("user"), 1u);
      EXPECT_EQ(values.count("fm_from"), 1u);
    }
    if (!c.removed) {
      // The rows are read again because the answer may have rebuilt the cells. The buttons must
      // still be there on the row that was not decided.
      rows = Rows(page->scrollProgress);
      ASSERT_EQ(rows.size(), 2u);
      EXPECT_TRUE(rows[1]->objButtons->activeSelf()) << "the owner can try again";
    }
    // Gives the toast time to go, since the next case compares the whole list of toasts shown.
    AdvanceSeconds(3);
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

// Runs on the backend's sample applications without scripted routes, so a decision really moves a
// row from one list to the other and can be read back.
TEST_F(ApplyMemberTest, DecisionsReachTheBackendAndTheDecidedListIsFetchedAgainOnlyAfterOne) {
  UI_Page_World_Manage_ApplyMember* page = OpenApplications();
  ASSERT_NE(page, nullptr);
  const std::vector<int> waiting = Keys(page->scrollProgress);
  ASSERT_EQ(waiting.size(), 3u) << "the sample applications";
  // Kept as the base for the later counts, so the test does not depend on how many decided samples
  // there are.
  const size_t decided = page->scrollComplete->Datas().size();
  ForgetRequests();
  // With no decision taken, the click only swaps which list is shown. The rows fetched by the load
  // are still good.
  page->tabBar->ForceClickTab(1, true, nullptr);
  Settled("the decided tab");
  EXPECT_TRUE(RequestsTo(kCompleted).empty()) << "no decision yet";
  EXPECT_TRUE(page->scrollComplete->gameObject().activeSelf());
  EXPECT_FALSE(page->scrollProgress->gameObject().activeSelf());
  page->tabBar->ForceClickTab(0, true, nullptr);
  host().RunFrames(1);
  // Every waiting application decided: the first two accepted, the last refused.
  for (size_t i = 0; i < waiting.size(); ++i) {
    // Taken again on each pass: the decided row leaves the list and the next one moves to the top,
    // so rows[0] is waiting[i].
    std::vector<UI_ContentsUnit_Apply_Member*> rows = Rows(page->scrollProgress);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0]->WorldUserKey(), waiting[i]);
    ASSERT_TRUE(host().Tap(&(i < 2 ? rows[0]->btnAccept : rows[0]->btnRefuse)->gameObject()) ==
                platform::TapResult::Clicked);
    Settled("a decision");
    EXPECT_EQ(TakePopup(gm()), "");
  }
  EXPECT_TRUE(page->scrollProgress->Datas().empty());
  // The empty notice must come up when the last row is decided away, not only when a list was
  // loaded empty.
  EXPECT_TRUE(page->objEmptyProgress->activeSelf());
  EXPECT_EQ(page->txtEmptyProgress->text, TxtMgr::Get("World_Member_Manage_Empty_P"));
  ForgetRequests();
  page->tabBar->ForceClickTab(1, true, nullptr);
  Settled("the decided list again");
  EXPECT_EQ(PagesAsked(kCompleted), std::vector<std::string>{"1"});
  const std::vector<int> keys = Keys(page->scrollComplete);
  // The count holds as long as the old rows and the three new ones fit on the one page of 20 that
  // is asked.
  ASSERT_EQ(keys.size(), decided + 3);
  EXPECT_EQ(keys[0], waiting[2]) << "the latest decision first";
  std::vector<UI_ContentsUnit_Apply_Member*> rows = Rows(page->scrollComplete);
  ASSERT_GE(rows.size(), 3u);
  // The decisions were accept, accept, refuse. With the latest first, the refused one is on top
  // and an accepted one is right below it.
  EXPECT_EQ(rows[0]->txtResult->text, TxtMgr::Get("Reject"));
  EXPECT_EQ(rows[1]->txtResult->text, TxtMgr::Get("Apply"));
  EXPECT_FALSE(rows[0]->objButtons->activeSelf());
  // The fetch after the decisions has used up the mark, so going to the other tab and back must
  // not ask again.
  ForgetRequests();
  page->tabBar->ForceClickTab(0, true, nullptr);
  page->tabBar->ForceClickTab(1, true, nullptr);
  Settled("the decided tab once more");
  EXPECT_TRUE(RequestsTo(kCompleted).empty()) << "kept without a new decision";
  // A reread shows what was decided.
  gm().PopAllStateAsync();
  ASSERT_TRUE(WaitForState("StateMain"));
  page = OpenApplications();
  ASSERT_NE(page, nullptr);
  // A new screen starts with new lists, so these counts come from the backend and not from rows
  // the old page still held.
  EXPECT_TRUE(page->scrollProgress->Datas().empty());
  EXPECT_EQ(page->scrollComplete->Datas().size(), decided + 3);
}

// A row takes its look from allow_yn and not from the list it stands in, so all four values are
// sent through the waiting list. The unknown value 7 shows no mark and no buttons but still the
// result area; its text is left unchecked.
TEST_F(ApplyMemberTest, EachRowShowsItsApplicantAndExactlyTheMarksOfItsDecision) {
  struct Case {
    int allow;
    int blocked;
    bool review, accepted, refused, buttons, result;
    std::string resultText;
  };
  const Case cases[] = {
      {0, 0, true, false, false, true, false, ""},
      {1, 0, false, true, false, false, true, TxtMgr::Get("Apply")},
      {2, 1, false, false, true, false, true, TxtMgr::Get("Reject")},
      {7, 0, false, false, false, false, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.allow);
    // Set anew for each case. The case is captured by value, so the handler does not depend on the
    // loop variable.
    server().AddRoute("POST", kProgress, [c](const backend::RecordedRequest&) {
      return backend::Reply{200,
                            R"({"result":{"err":0},"worlduser":{"data":[{"world_user_key":41,"nick_nm":"파란우산",)"
                            R"("profile_url":"","userlv":2,"intro":"처음이지만 열심히 하겠습니다.","allow_yn":)" +
                                std::to_string(c.allow) +
                                R"(,"create_dt":"2026-12-20 10:00:00",)"
                                R"("user_block_type":)" +
                                std::to_string(c.blocked) + "}]}}"};
    });
    UI_Page_World_Manage_ApplyMember* page = OpenApplications();
    ASSERT_NE(page, nullptr);
    std::vector<UI_ContentsUnit_Apply_Member*> rows = Rows(page->scrollProgress);
    ASSERT_EQ(rows.size(), 1u);
    UI_ContentsUnit_Apply_Member* row = rows[0];
    EXPECT_EQ(row->WorldUserKey(), 41);
    EXPECT_EQ(row->NickName(), "파란우산");
    // A blocked applicant's name is replaced and faded in the label only. NickName() still gives
    // the real one, which the profile tap needs.
    EXPECT_EQ(row->txtNickName->text, c.blocked ? TxtMgr::Get("Blocked_Nickname") : "파란우산");
    EXPECT_FLOAT_EQ(row->txtNickName->color.a, c.blocked ? UI_ContentsUnit_Apply_Member::kBlockedAlpha : 1.f);
    EXPECT_EQ(row->txtMessage->text, "처음이지만 열심히 하겠습니다.");
    EXPECT_FALSE(row->txtTime->text.empty());
    EXPECT_EQ(row->objReview->activeSelf(), c.review);
    EXPECT_EQ(row->objAccepted->activeSelf(), c.accepted);
    EXPECT_EQ(row->objRefused->activeSelf(), c.refused);
    EXPECT_EQ(row->objButtons->activeSelf(), c.buttons);
    EXPECT_EQ(row->objResult->activeSelf(), c.result);
    if (!c.resultText.empty()) {
      EXPECT_EQ(row->txtResult->text, c.resultText);
    }
    // The row's height follows its inner box, which is sized by the text, so a frame must pass
    // before the two are compared.
    host().RunFrames(1);
    EXPECT_FLOAT_EQ(row->transform().sizeDelta.y,
                    row->objResize->transform().sizeDelta.y + UI_ContentsUnit_Apply_Member::kHeightPadding);
    // The portrait opens the applicant's profile by the real name, also when it is hidden.
    ASSERT_TRUE(host().Tap(&row->btnProfile->gameObject()) == platform::TapResult::Clicked);
    ASSERT_TRUE(WaitForState("StateOtherUserInfo"));
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

// Coming back from a profile must keep the page with its rows and not run the load again, or
// further pages and the scroll position would be lost.
TEST_F(ApplyMemberTest, BackFromAProfileTheListsShowAsTheyWereLeftWithoutAsking) {
  Script();
  Answer(kProgress, 1, 3);
  Answer(kCompleted, 1, 2);
  UI_Page_World_Manage_ApplyMember* page = OpenApplications();
  ASSERT_NE(page, nullptr);
  std::vector<UI_ContentsUnit_Apply_Member*> rows = Rows(page->scrollProgress);
  ASSERT_EQ(rows.size(), 3u);
  ForgetRequests();
  ASSERT_TRUE(host().Tap(&rows[1]->btnProfile->gameObject()) == platform::TapResult::Clicked);
  ASSERT_TRUE(WaitForState("StateOtherUserInfo"));
  EXPECT_FALSE(page->gameObject().activeSelf()) << "hidden below the profile";
  gm().PopStateAsync();
  // The same screen is on top again, so the page pointer taken before the profile is still used
  // below.
  ASSERT_TRUE(WaitForState("HearingApplyMember"));
  ASSERT_TRUE(WaitForQuietWire("the return"));
  host().RunFrames(2);
  EXPECT_TRUE(page->gameObject().activeSelf());
  EXPECT_EQ(Keys(page->scrollProgress), (std::vector<int>{100, 101, 102}));
  EXPECT_TRUE(RequestsTo(kProgress).empty());
  EXPECT_TRUE(RequestsTo(kCompleted).empty());
}

// Each case leaves the screen while one kind of request is out. The late answer must then do
// nothing: no message to the screen below, no popup, and no loading sign left on.
TEST_F(ApplyMemberTest, AScreenLeftWithARequestOutHearsNothingOfIt) {
  struct Case {
    const char* name;
    const char* path;
  } cases[] = {{"a further page", kProgress}, {"a decision", kSubmit}, {"the decided list again", kCompleted}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Script();
    Answer(kProgress, 1, 20);
    Answer(kCompleted, 1, 1);
    ScriptSubmit(0);
    UI_Page_World_Manage_ApplyMember* page = OpenApplications();
    ASSERT_NE(page, nullptr);
    // The decided list is fetched again only after a decision, so this case has to take one first.
    // It settles before heard is cleared, so its messages are not counted as late ones.
    if (std::string(c.path) == kCompleted) {
      std::vector<UI_ContentsUnit_Apply_Member*> rows = Rows(page->scrollProgress);
      ASSERT_TRUE(host().Tap(&rows[0]->btnAccept->gameObject()) == platform::TapResult::Clicked);
      Settled("a decision");
    }
    heard.clear();
    // Set only now, so the first pages and the preparing decision are not delayed.
    server().SetFault(c.path, {backend::Fault::Delay, 200, "", 0.3, 1});
    if (std::string(c.path) == kProgress) {
      page->OnReachEndOfProgressScroll();
    } else if (std::string(c.path) == kSubmit) {
      std::vector<UI_ContentsUnit_Apply_Member*> rows = Rows(page->scrollProgress);
      ASSERT_TRUE(host().Tap(&rows[0]->btnAccept->gameObject()) == platform::TapResult::Clicked);
    } else {
      page->tabBar->ForceClickTab(1, true, nullptr);
    }
    // No waiting in between: the pop has to start while the delayed request is still out.
    gm().PopStateAsync();
    ASSERT_TRUE(WaitForState("HearingScreen"));
    // The late answer has to arrive before anything is checked, otherwise the empty results would
    // prove nothing. The extra second gives a late effect time to show.
    ASSERT_TRUE(WaitForQuietWire("the late answer"));
    AdvanceSeconds(1);
    EXPECT_EQ(CurrentStateName(), "HearingScreen");
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(ShownPopup(), nullptr);
    EXPECT_FALSE(gm().OnLoading());
    server().ClearFaults();
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

// Both ways must take off exactly one screen, so the wait is for the hearing screen and not for
// the main one.
TEST_F(ApplyMemberTest, TheBackButtonAndTheBackKeyLeaveForTheScreenBelow) {
  Script();
  Answer(kProgress, 1, 1);
  for (bool key : {false, true}) {
    SCOPED_TRACE(key ? "the back key" : "the back button");
    UI_Page_World_Manage_ApplyMember* page = OpenApplications();
    ASSERT_NE(page, nullptr);
    // The first pass taps the top bar's button and the second sends the platform's back key, which
    // does not go through that button.
    if (key)
      host().PressBack();
    else
      ASSERT_TRUE(host().Tap(&page->topBar->btnBack->gameObject()) == platform::TapResult::Clicked);
    ASSERT_TRUE(WaitForState("HearingScreen"));
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

// The application as two users make it on the loopback backend: the applicant files it in the popup, the owner
// decides it on the screen.
class JoinFlowTest : public testhost::StoredContentFixture {
 protected:
  // The test stops the server at the end of each pass. This covers a pass that an assertion ended
  // early.
  void TearDown() override { server().Stop(); }
  void SignInAs(const std::string& nickname) {
    // Empty until the callback has run, so a sign-in without an answer is not mistaken for the
    // result 0, which is success.
    std::optional<int> result;
    world().Login(nickname, [&result](int r) { result = r; });
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, "the sign-in of " + nickname));
    ASSERT_EQ(*result, 0);
    ASSERT_TRUE(WaitForQuietWire("the sign-in's requests"));
  }
  // Pushes the real screen by its type, without the hearing subclass, since no messages are
  // compared in this flow.
  UI_Page_World_Manage_ApplyMember* OpenFor(int worldKey) {
    auto param = std::make_shared<WorldCommonStateParam>();
    param->worldKey = worldKey;
    param->worldTitle = kTitle;
    gm().PushStateAsync<StateWorldManage_ApplyMember>(param);
    if (!WaitForState("StateWorldManage_ApplyMember") || !WaitForQuietWire("the first pages")) return nullptr;
    host().RunFrames(2);
    return Current<StateWorldManage_ApplyMember>()->uiPage();
  }
  void Close() {
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
  void Apply(int worldKey, const std::string& intro) {
    auto* popup = gm().ShowUI<UI::UI_Popup_Apply_World>();
    ASSERT_NE(popup, nullptr);
    popup->SetData(worldKey, kTitle);
    std::vector<bool> closes;
    // Takes the place of the opener's callback. The popup must report its closing exactly once and
    // with true, meaning that the application was filed.
    popup->onClickClose = [&closes](bool isRequested) { closes.push_back(isRequested); };
    host().RunFrames(1);
    popup->inputIntro->nativeInput->Type(intro);
    host().Tap(&popup->btnApply->gameObject());
    ASSERT_TRUE(WaitForQuietWire("the application"));
    EXPECT_EQ(closes, std::vector<bool>{true});
    // The callback is replaced, so the popup is destroyed here. That happens before closes, to
    // which the callback holds a reference, goes out of scope.
    gm().DestroyUI(popup);
    host().RunFrames(1);
  }
};

TEST_F(JoinFlowTest, AnApplicationReachesOnlyTheOwnerWhoseDecisionTheBackendKeeps) {
  constexpr const char* kApplicant = "신청독자";
  const std::string intro = "설정 담당으로 참여하고 싶어요 😀";
  for (bool accept : {true, false}) {
    SCOPED_TRACE(accept ? "accepted" : "refused");
    // Each pass boots again and makes its own world and applicant, so the refused pass does not
    // meet the application accepted in the first.
    Boot(Who::SampleUser, WithPreference("Tutorial", 1));
    gm().LoadToastMessage();
    const WorldAdd_Ack made = Call(
        &ShopRequests::ReqWorldAddV1, std::string("가입 신청을 받는 세계"), std::string("함께 만드는 세계"),
        std::string("illust/world/misty_castle.png"), 0, std::string(R"([{"c_world_tag_key":5,"tag_nm":"미스터리"}])"),
        std::string(R"({"url": "", "tableKey": 0, "themeKey": 1000001, "isMultipleBg": false})"));
    ASSERT_EQ(made.result.err, 0);
    // The sample user makes and opens the world and is therefore its owner; the applicant signs in
    // only after that.
    ASSERT_EQ(Call(&ShopRequests::ReqWorldOpen, made.world_key).result.err, 0);
    const int world = made.world_key;
    backend::Account applicant;
    applicant.nickname = kApplicant;
    server().SeedAccount(applicant);
    SignInAs(kApplicant);
    Apply(world, intro);
    // Another user's look at the applications is refused and says so.
    UI_Page_World_Manage_ApplyMember* page = OpenFor(world);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->scrollProgress->Datas().empty());
    EXPECT_FALSE(TakePopup(gm()).empty());
    Close();
    SignInAs(kSampleNickname);
    page = OpenFor(world);
    ASSERT_NE(page, nullptr);
    // The application is listed with the world's others, oldest first.
    const std::vector<int> waiting = Keys(page->scrollProgress);
    ASSERT_FALSE(waiting.empty());
    // The list is oldest first, so the application just filed is the last row.
    auto filed = page->scrollProgress->Datas().back()->Data<WorldMemberProgressStructure>();
    EXPECT_EQ(filed->nick_nm, kApplicant);
    EXPECT_EQ(filed->intro, intro);
    EXPECT_EQ(filed->allow_yn, 0);
    UI_ContentsUnit_Apply_Member* row = nullptr;
    platform::GameObject* content = page->scrollProgress->RecyclingScrollRect()->content();
    // The row is found by its key and not by its place, because the shown cells need not match the
    // data one to one. If it is not among them, row stays null and the assertion below stops the
    // test.
    for (size_t i = 0; i < content->childCount(); ++i)
      if (auto* r = content->child(i)->GetComponent<UI_ContentsUnit_Apply_Member>();
          r && content->child(i)->activeSelf() && r->WorldUserKey() == filed->world_user_key)
        row = r;
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(host().Tap(&(accept ? row->btnAccept : row->btnRefuse)->gameObject()) == platform::TapResult::Clicked);
    ASSERT_TRUE(WaitForQuietWire("the decision"));
    EXPECT_EQ(TakePopup(gm()), "");
    // Only the decided application may go; the others have to stay in the same order. The same
    // list is expected again after the screen is reopened.
    std::vector<int> left = waiting;
    left.pop_back();
    EXPECT_EQ(Keys(page->scrollProgress), left);
    Close();
    // Reread: decided, the latest decision first.
    page = OpenFor(world);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Keys(page->scrollProgress), left);
    ASSERT_FALSE(page->scrollComplete->Datas().empty());
    auto decided = page->scrollComplete->Datas()[0]->Data<WorldMemberProgressStructure>();
    // The lists run in opposite orders: the filed application was last among the waiting ones and
    // is first among the decided.
    EXPECT_EQ(decided->world_user_key, filed->world_user_key);
    EXPECT_EQ(decided->allow_yn, accept ? 1 : 2);
    Close();
    SignInAs(kApplicant);
    const MyWorldMemberList_Ack mine = Call(&ServiceRequests::ReqMyWorldMemberList, 1, 30);
    ASSERT_EQ(mine.result.err, 0);
    // Without this flag the loop would pass quietly if the world were not in the applicant's own
    // list at all.
    bool found = false;
    for (const MyWorldMemberHistoryStructure& h : mine.worldlist.data)
      if (h.world_key == world) {
        found = true;
        EXPECT_EQ(h.allow_yn, accept ? 1 : 2);
      }
    EXPECT_TRUE(found);
    // The backend of this pass is shut down before the next one boots.
    server().Stop();
  }
}

class GuestApplyMemberTest : public testhost::FeatureFixture {
 protected:
  void TearDown() override { server().Stop(); }
};

// A guest can open the screen, but its load must finish without asking for either list. The page
// is still there, empty, and the loading sign is gone.
TEST_F(GuestApplyMemberTest, AGuestsListsStayEmptyAndAskNothing) {
  Boot(Who::Guest, WithPreference("Tutorial", 1));
  // Drops the requests of the boot, so that what is left in the record belongs to the opening.
  ForgetRequests();
  auto param = std::make_shared<WorldCommonStateParam>();
  param->worldKey = kWorld;
  gm().PushStateAsync<StateWorldManage_ApplyMember>(param);
  ASSERT_TRUE(WaitForState("StateWorldManage_ApplyMember"));
  ASSERT_TRUE(WaitForQuietWire("nothing"));
  EXPECT_TRUE(RequestsTo(kProgress).empty());
  EXPECT_TRUE(RequestsTo(kCompleted).empty());
  UI_Page_World_Manage_ApplyMember* page = Current<StateWorldManage_ApplyMember>()->uiPage();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->scrollProgress->Datas().empty());
  EXPECT_FALSE(gm().OnLoading());
}

}  // namespace
