// Profiles over real HTTP: the five requests of a load in order with their fields (own profile, another's, as a
// guest), the refusals that keep the screen from opening without a cover left, the analytics event, the way back
// to a profile whose page a newer one took over (rebuilt without a request or an event), and the page's paging and
// sorting, where a refused page or sort changes nothing.
#include "account/profile/state_other_user_info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "account/profile/ui_contents_other_user_info.h"
#include "account/profile/ui_page_other_user_info.h"
#include "app/lists/custom_scroll_rect.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/popups/ui_popup_common_a.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "economy/support/support_writer_state_param.h"
#include "kit/cells/other_user_info_state_param.h"
#include "kit/main/ui_contents_unit_workroom_world_list.h"
#include "kit/reading/ui_contents_unit_book_pair.h"
#include "kit/world/world_add_category_comment_message.h"
#include "kit/world/world_category_changed_like_message.h"
#include "platform/device/analytics.h"
#include "services/agents/firebase_agent.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "world/community/lists/world_list_state_param.h"

namespace {

using GameState::StateOtherUserInfo;
using Json = nlohmann::json;
using UI::UI_Page_OtherUser_Info;
using Who = testhost::FeatureFixture::Who;

// The names are sent as nick_nm when a profile is opened. kWriter also fills the nick_nm of the
// rows that Book and Page build.
constexpr const char* kWriter = "새벽서점주인";
constexpr const char* kOther = "구름고래";
constexpr const char* kInfo = "/api/youuserinfo";
constexpr const char* kBooks = "/api/youbooklist1";
constexpr const char* kMade = "/api/worldmakelist_user_key";
constexpr const char* kJoined = "/api/worldlist_user_key";
constexpr const char* kPages = "/api/worldpagehome/itemlistdetail_user_key";
// A refusal travels inside an ordinary 200 reply: the non-zero err in the body marks it, so a
// check of the HTTP status alone would take it for a success.
constexpr const char* kRefused = R"({"result":{"err":8,"msg":"거절"}})";

// Gives -1 when the field is absent, a value no valid page or size takes. Text that does not start
// with a number makes std::stoi throw.
int IntField(const backend::RecordedRequest& r, const char* name) {
  std::optional<std::string> v = r.Field(name);
  return v ? std::stoi(*v) : -1;
}

// The key doubles as the row's position in the served list, so the title of a row tells which one
// it is.
Json Book(int key) {
  return {{"book_key", key}, {"book_nm", "책 " + std::to_string(key)}, {"nick_nm", kWriter}, {"img_url", ""}};
}

// Rows start with 1 like and 2 comments; the test that sends messages to a row counts on from
// these two numbers.
Json Page(int key) {
  return {{"world_list_detail_key", key},
          {"world_key", 1},
          {"title", "페이지 " + std::to_string(key)},
          {"like_cnt", 1},
          {"comment_cnt", 2},
          {"nick_nm", kWriter}};
}

// `total` rows served a page at a time; pages in failOnce answer a refusal the first time.
backend::Backend::RouteHandler Paged(const char* listKey, int total, Json (*row)(int),
                                     std::shared_ptr<std::vector<int>> failOnce = nullptr) {
  // The handler copies its captures. failOnce is a shared pointer, so an erased page stays erased
  // however often the handler itself is copied; listKey is held as a bare pointer and has to
  // outlive the route, as the string literals passed here do.
  return [listKey, total, row, failOnce](const backend::RecordedRequest& r) {
    const int page = IntField(r, "page"), size = IntField(r, "paginate");
    if (failOnce) {
      // Erasing removes one entry, so a page listed once is refused once and answered normally
      // when it is asked again.
      auto it = std::find(failOnce->begin(), failOnce->end(), page);
      if (it != failOnce->end()) {
        failOnce->erase(it);
        return backend::Reply{200, kRefused, "application/json"};
      }
    }
    Json data = Json::array();
    // Pages count from 1. With 30 rows at 30 a page, page 1 gives keys 1 to 30, and page 2 starts
    // at index 30 with the same upper bound, which leaves its data empty but the reply successful.
    for (int i = (page - 1) * size; i < std::min(total, page * size); ++i) data.push_back(row(i + 1));
    // last_page is the total divided by the size, rounded up: 19 rows at 20 a page give (19 + 19)
    // / 20 = 1. The request must carry a paginate other than 0, since it is the divisor.
    Json body = {{"result", {{"err", 0}, {"msg", "success"}}},
                 {listKey, {{"data", data}, {"current_page", page}, {"last_page", (total + size - 1) / size}}}};
    return backend::Reply{200, body.dump(), "application/json"};
  };
}

class StateOtherUserInfoTest : public testhost::FeatureFixture {
 protected:
  // Tests that boot once per case also stop the server at the end of the loop body, so after their
  // last case this is a second Stop.
  void TearDown() override { server().Stop(); }

  // Starts from a settled main screen. Requests and events are dropped only after the wire is
  // quiet; dropped earlier, leftovers of the main screen's load would be counted as the profile's.
  // A failed assertion here ends this helper, not the test that called it.
  void BootAs(Who who) {
    Boot(who, WithPreference("Tutorial", 1));
    FirebaseAgent::SetAnalyticsCollectionEnabled();
    ASSERT_TRUE(WaitForQuietWire("the main screen's load"));
    ForgetRequests();
    Events().clear();
  }
  platform::LocalAnalytics& Analytics() {
    // The cast is to a reference, so analytics of another kind throw std::bad_cast instead of
    // giving a null to read through.
    return dynamic_cast<platform::LocalAnalytics&>(FirebaseAgent::Instance().analytics());
  }
  std::vector<platform::LocalAnalytics::Event>& Events() { return Analytics().events; }
  int UserPageEvents() {
    int n = 0;
    for (const auto& e : Events()) n += e.name == "user_page" ? 1 : 0;
    return n;
  }
  // Pushes the profile of nick over the current screen; the load's end is left to the caller.
  void Push(const std::string& nick) {
    // The sender is handed over as a weak pointer, so the parameter does not keep the screen below
    // alive. With no current state it stays empty.
    auto param = std::make_shared<OtherUserInfoStateParam>();
    param->nickName = nick;
    if (GameState::AbstractGameState* current = gm().CurrentState()) param->senderState = current->weak_from_this();
    gm().PushStateAsync<StateOtherUserInfo>(param);
  }
  bool OpenProfile(const std::string& nick) {
    // The state object is remembered because a name cannot tell two profiles apart: the wait ends
    // only when the change is over and another object is current. The later waits run only if the
    // earlier ones succeed, and the last one lets the load's requests finish.
    GameState::AbstractGameState* before = gm().CurrentState();
    Push(nick);
    return RunUntil([&] { return !gm().IsChanging() && gm().CurrentState() != before; }, "the new profile") &&
           WaitForState("StateOtherUserInfo") && WaitForQuietWire("the profile's load");
  }
  UI_Page_OtherUser_Info* ProfilePage() {
    // Gives null when there is no profile state or the state holds no page, so callers assert on
    // the result before they read it.
    auto* state = Current<StateOtherUserInfo>();
    return state ? state->uiPageUserInfo() : nullptr;
  }
  std::vector<std::string> ProfilePaths() {
    std::vector<std::string> paths;
    // Keeps the order and the repeats of the recorded requests and leaves out paths that are not
    // part of a profile's load, so that other traffic cannot upset the comparisons.
    for (const std::string& p : PathsInOrder())
      if (p == kInfo || p == kBooks || p == kMade || p == kJoined || p == kPages) paths.push_back(p);
    return paths;
  }
  // Brings text and whole-number parameters to one form for comparing. A value of another type
  // would make std::get throw.
  static std::string Text(const platform::AnalyticsParameter& p) {
    const auto* s = std::get_if<std::string>(&p.value);
    return s ? *s : std::to_string(std::get<int64_t>(p.value));
  }
};

TEST_F(StateOtherUserInfoTest, TheLoadAsksItsFiveRequestsInOrderWithTheirFields) {
  struct Case {
    const char* name;
    Who who;
    bool own;
  };
  for (const Case& c :
       {Case{"another writer, signed in", Who::SampleUser, false},
        Case{"another writer, as a guest", Who::Guest, false}, Case{"my own profile", Who::SampleUser, true}}) {
    SCOPED_TRACE(c.name);
    BootAs(c.who);
    // The signed-in user's own name is known only after the boot, so it is read here and not
    // stored in the case.
    const std::string nick = c.own ? world().User()->nickName : std::string(kWriter);
    ASSERT_TRUE(OpenProfile(nick));
    // A full first page of world-building pages may be followed by its next page once the list has rows.
    std::vector<std::string> paths = ProfilePaths();
    // Only a surplus is cut. A load with fewer than five requests keeps its shorter list and fails
    // the comparison below.
    if (paths.size() > 5) paths.resize(5);
    EXPECT_EQ(paths, (std::vector<std::string>{kInfo, kBooks, kMade, kJoined, kPages}));
    const auto info = RequestsTo(kInfo);
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0].Field("nick_nm"), nick);
    // The expected key comes from the user info the state has cached, so the check on the made
    // worlds' request ties it to the user that was loaded, not to a fixed number.
    const std::string userKey = std::to_string(Current<StateOtherUserInfo>()->CachedUserInfo()->user_key);
    EXPECT_EQ(Field(kBooks, "page"), "1");
    EXPECT_EQ(Field(kBooks, "paginate"), "30");
    EXPECT_EQ(Field(kMade, "user_key"), userKey);
    EXPECT_EQ(RequestsTo(kMade).front().replyStatus, 200) << "a guest is answered too";
    EXPECT_EQ(Field(kMade, "paginate"), "5");
    EXPECT_EQ(Field(kMade, "block_status"), "1");
    EXPECT_EQ(Field(kJoined, "original_type"), "2");
    EXPECT_EQ(Field(kJoined, "paginate"), "5");
    EXPECT_EQ(Field(kJoined, "block_status"), "1");
    const backend::RecordedRequest pages = RequestsTo(kPages).front();
    // Of the fields checked here, mytype is the one that differs between one's own profile and
    // another's: 1 against 0.
    EXPECT_EQ(pages.Field("mytype"), c.own ? "1" : "0");
    EXPECT_EQ(pages.Field("sort_type"), "1");
    EXPECT_EQ(pages.Field("page"), "1");
    EXPECT_EQ(pages.Field("paginate"), "20");
    UI_Page_OtherUser_Info* page = ProfilePage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(gm().IsLoadingBlockingTouch());
    // Each tab has its own copy of the header, so a load that filled only the visible one would
    // show up here as a wrong key.
    for (const auto& tc : page->tabContents) EXPECT_EQ(tc.contentsUserInfo->UserKey(), page->user_key);
    // The button depends on whose profile it is and not on being signed in: the guest case expects
    // it as well.
    EXPECT_EQ(page->tabContents[0].contentsUserInfo->btnSupport->gameObject().activeSelf(), !c.own);
    ASSERT_EQ(UserPageEvents(), 1);
    for (const auto& e : Events()) {
      if (e.name != "user_page") continue;
      std::vector<std::string> names;
      for (const auto& p : e.parameters) names.push_back(p.name);
      // The order of the names is checked first because the values below are read by index.
      EXPECT_EQ(names, (std::vector<std::string>{"user", "target_user_name", "pre_state", "tab_name", "fm_from"}));
      EXPECT_EQ(Text(e.parameters[1]), nick);
      EXPECT_EQ(Text(e.parameters[2]), "Main");
      EXPECT_EQ(Text(e.parameters[3]), "0") << "opened from the home tab";
    }
    // The next case boots again as another user, so its server must not still be running.
    server().Stop();
  }
}

TEST_F(StateOtherUserInfoTest, ARefusedOrRestrictedProfileNeverOpensAndLeavesNoCover) {
  struct Case {
    const char* name;
    std::string reply;
    bool toast;
    bool blockedPopup;
  };
  // The restricted case goes first: a toast of the refused case can still be showing when the next case looks.
  const std::vector<Case> cases = {
      {"restricted user", R"({"result":{"err":0},"user_key":5,"nick_nm":"x","block_type":1})", false, true},
      {"unknown user (7)", R"({"result":{"err":7,"msg":"없음"}})", true, false},
  };
  BootAs(Who::SampleUser);
  gm().LoadToastMessage();
  // Both cases share one boot, so each pass has to end on the main screen with its popup closed
  // and its fault cleared.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first reply has err 0 and is turned down for its block_type, the second for its err of
    // 7. The two ways of refusing show different things: a popup for the one, a toast for the
    // other.
    server().SetFault(kInfo, testhost::Replying(c.reply));
    ForgetRequests();
    // OpenProfile would wait for a profile state that must not become current here, so the bare
    // push is used.
    Push(kOther);
    const std::vector<std::string> toasts = testhost::ToastsShown(host(), 400);
    ASSERT_TRUE(WaitForState("StateMain"));
    ASSERT_TRUE(WaitForQuietWire("the refused load"));
    // The user info is the first request of the load, and a refusal there has to stop the other
    // four from being sent.
    EXPECT_EQ(ProfilePaths(), std::vector<std::string>{kInfo}) << "nothing more is asked";
    EXPECT_FALSE(gm().IsLoadingBlockingTouch());
    const bool toasted = std::find(toasts.begin(), toasts.end(), TxtMgr::Get("Toast_Invalid_User")) != toasts.end();
    EXPECT_EQ(toasted, c.toast) << (toasts.empty() ? std::string("no toast") : toasts[0]);
    EXPECT_EQ(FindText(TxtMgr::Get("Desc_Block_Profile")) != nullptr, c.blockedPopup);
    // An open popup would carry over into the next case, whose check expects this text to be
    // absent.
    if (c.blockedPopup) Tap("UICanvas/PopupPanel/UI_Popup_Common_A/Box/BtnConfirm");
    server().ClearFaults();
  }
}

TEST_F(StateOtherUserInfoTest, BackToAProfileWhosePageANewerOneTookOverRebuildsItWithoutARequest) {
  BootAs(Who::SampleUser);
  ASSERT_TRUE(OpenProfile(kWriter));
  // The first profile stays on the stack under the settings screen, so the pointer remains usable
  // after the second one is opened.
  StateOtherUserInfo* a = Current<StateOtherUserInfo>();
  UI_Page_OtherUser_Info* shared = ProfilePage();
  ASSERT_NE(shared, nullptr);
  // A profile is never pushed over a profile: another screen stands between them.
  ASSERT_TRUE(Open("StateSetting"));
  ASSERT_TRUE(OpenProfile(kOther));
  StateOtherUserInfo* b = Current<StateOtherUserInfo>();
  ASSERT_NE(a, b);
  EXPECT_EQ(b->uiPageUserInfo(), shared) << "the one profile page, taken over";
  EXPECT_EQ(shared->nickName, kOther);
  EXPECT_EQ(a->uiPageUserInfo(), shared) << "held, not owned: A reads it as long as it lives";
  // Both records are emptied before going back, so the checks for no request and no event cover
  // the return alone and not the two loads before it.
  ForgetRequests();
  Events().clear();
  // Going back removes the second profile and the page with it, so shared must not be read from
  // here on; the first state's pointer is what gets checked.
  b->Back();
  ASSERT_TRUE(WaitForState("StateSetting"));
  EXPECT_EQ(a->uiPageUserInfo(), nullptr) << "gone with B";
  Current<GameState::AbstractGameState>()->Back();
  ASSERT_TRUE(WaitForState("StateOtherUserInfo"));
  // Nothing is expected on the wire, so there is no reply to wait for. A fixed run of frames gives
  // an unwanted request or event time to appear.
  host().RunFrames(30);
  // The same object has to come back. A freshly made state for the same writer would also show the
  // right name.
  ASSERT_EQ(Current<StateOtherUserInfo>(), a);
  EXPECT_TRUE(ProfilePaths().empty()) << "no request";
  EXPECT_EQ(UserPageEvents(), 0) << "no event";
  UI_Page_OtherUser_Info* rebuilt = a->uiPageUserInfo();
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_EQ(rebuilt->nickName, kWriter);
  // With no request made, the key can only be compared with what the state kept from its first
  // load.
  EXPECT_EQ(rebuilt->user_key, a->CachedUserInfo()->user_key);
  EXPECT_EQ(rebuilt->curPage_Novel, 1);
  EXPECT_EQ(rebuilt->TabIndex, 0);
}

TEST_F(StateOtherUserInfoTest, ThirtyNovelsPageOnUntilAnEmptyPageAndARefusedPageIsAskedAgain) {
  BootAs(Who::SampleUser);
  // Page 2 is the one refused once; page 1 has to succeed for the profile to open with rows.
  auto failOnce = std::make_shared<std::vector<int>>(std::vector<int>{2});
  server().AddRoute("POST", kBooks, Paged("booklist", 30, &Book, failOnce));
  ASSERT_TRUE(OpenProfile(kWriter));
  UI_Page_OtherUser_Info* page = ProfilePage();
  ASSERT_NE(page, nullptr);
  // 30 rows for a page size of 30 leave open whether more follow, so the end is not known until
  // page 2 is answered.
  EXPECT_FALSE(page->isEndOfData_Novel) << "a full first page";
  const size_t firstRows = page->scrollNovel->Datas().size();
  // Books stand two to a row: 30 books make 15 rows, which come after the list's fixed cells.
  EXPECT_EQ(firstRows, static_cast<size_t>(UI_Page_OtherUser_Info::kFixedCells + 15));
  ForgetRequests();
  // The second call arrives while the first one's request is still under way and must not send
  // another.
  page->OnReachEndOfNovel();
  page->OnReachEndOfNovel();
  ASSERT_TRUE(WaitForQuietWire("the refused page"));
  ASSERT_EQ(RequestsTo(kBooks).size(), 1u) << "one page request at a time";
  EXPECT_EQ(page->curPage_Novel, 1) << "a refused page keeps its counter";
  // The refused page has raised a popup, which is confirmed before the list asks again.
  Tap("UICanvas/PopupPanel/UI_Popup_Common_A/Box/BtnConfirm");
  // Without this the refused request would still be on record and the count of one below would
  // fail.
  ForgetRequests();
  page->OnReachEndOfNovel();
  ASSERT_TRUE(WaitForQuietWire("the page asked again"));
  ASSERT_EQ(RequestsTo(kBooks).size(), 1u);
  EXPECT_EQ(Field(kBooks, "page"), "2");
  EXPECT_TRUE(page->isEndOfData_Novel) << "an empty page ends the paging";
  // The empty page must end the paging without adding a blank row.
  EXPECT_EQ(page->scrollNovel->Datas().size(), firstRows);
  ForgetRequests();
  // Once the end is known, reaching it again sends nothing. There is no reply to wait for, so some
  // frames are run before looking.
  page->OnReachEndOfNovel();
  host().RunFrames(10);
  EXPECT_TRUE(RequestsTo(kBooks).empty());
}

TEST_F(StateOtherUserInfoTest, NineteenPagesAskNoFurtherPageAndARefusedSortKeepsTheOrder) {
  BootAs(Who::SampleUser);
  // 19 rows are one short of the 20 asked for, so the first page already shows that nothing
  // follows.
  server().AddRoute("POST", kPages, Paged("worlddetail", 19, &Page));
  ASSERT_TRUE(OpenProfile(kWriter));
  UI_Page_OtherUser_Info* page = ProfilePage();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->isEndOfData_Category);
  // Unlike books, these pages take a row each: 19 of them add 19 rows to the fixed cells.
  EXPECT_EQ(page->scrollWorldCategory->Datas().size(), static_cast<size_t>(UI_Page_OtherUser_Info::kFixedCells + 19));
  ForgetRequests();
  page->OnReachEndOfCategory();
  host().RunFrames(10);
  EXPECT_TRUE(RequestsTo(kPages).empty()) << "19 pages: no further page";

  // What a page opened from here tells on the way back reaches its row.
  Current<StateOtherUserInfo>()->OnReceiveMessage(WorldAddCategoryCommentMessage(3, 4));
  // The like message carries the new total, not a difference: the count goes from 1 to 9, not to
  // 10. The comment message before it adds its 4 to the 2 served, which gives 6.
  Current<StateOtherUserInfo>()->OnReceiveMessage(WorldCategoryChangedLikeMessage(3, true, 9));
  // No row has the key 999, so this message must be passed over without touching another row.
  Current<StateOtherUserInfo>()->OnReceiveMessage(WorldAddCategoryCommentMessage(999, 4));
  // Key 3 is the third row, at index 2 after the fixed cells.
  auto third = page->scrollWorldCategory->Datas()[UI_Page_OtherUser_Info::kFixedCells + 2]
                   ->Data<HomeModuleWorldDetailStructure>();
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->comment_cnt, 6);
  EXPECT_TRUE(third->isLike);
  EXPECT_EQ(third->like_cnt, 9);

  // The fault answers in place of the route added above, and that route serves again once faults
  // are cleared.
  server().SetFault(kPages, testhost::Replying(kRefused));
  // Index 1 asks for sort_type 2. The page's own sortType may change only when the answer arrives,
  // or the order it names would no longer match the rows shown.
  page->OnClickSort(1);
  ASSERT_TRUE(WaitForQuietWire("the refused sort"));
  EXPECT_EQ(Field(kPages, "sort_type"), "2");
  EXPECT_EQ(page->sortType, eListSortType::Create) << "the order the list shows stays";
  EXPECT_EQ(page->scrollWorldCategory->Datas().size(), static_cast<size_t>(UI_Page_OtherUser_Info::kFixedCells + 19));
  Tap("UICanvas/PopupPanel/UI_Popup_Common_A/Box/BtnConfirm");
  server().ClearFaults();
  // Forgetting the refused request makes the fields read below those of the repeated sort.
  ForgetRequests();
  page->OnClickSort(1);
  ASSERT_TRUE(WaitForQuietWire("the sort"));
  EXPECT_EQ(Field(kPages, "sort_type"), "2");
  EXPECT_EQ(Field(kPages, "page"), "1");
  EXPECT_EQ(page->sortType, eListSortType::Like);
  // A new order starts over at page 1, for the request as well as for the counter that later pages
  // go on from.
  EXPECT_EQ(page->curPage_Category, 1);
}

TEST_F(StateOtherUserInfoTest, ABlockedUsersHeadersShowTheDimmedNameWithoutALevel) {
  BootAs(Who::SampleUser);
  // block_type is 0, so the profile opens; user_block_type is 1, so its header is masked. The
  // reply still carries a name and level 5, which shows that the header hides them itself.
  server().SetFault(kInfo, testhost::Replying(R"({"result":{"err":0},"writer":1,"user_key":77,"nick_nm":"차단됨",)"
                                              R"("lv":5,"intro":"소개","block_type":0,"user_block_type":1})"));
  ASSERT_TRUE(OpenProfile(kOther));
  UI_Page_OtherUser_Info* page = ProfilePage();
  ASSERT_NE(page, nullptr);
  // The masking is checked on each tab's header, since they are separate objects filled
  // separately.
  for (const auto& tc : page->tabContents) {
    EXPECT_EQ(tc.contentsUserInfo->txtNickName->text, TxtMgr::Get("Blocked_Nickname"));
    EXPECT_FLOAT_EQ(tc.contentsUserInfo->txtNickName->color.a, UI::UI_Contents_OtherUser_Info::kBlockedAlpha);
    EXPECT_TRUE(tc.contentsUserInfo->txtLevel->text.empty());
  }
}

TEST_F(StateOtherUserInfoTest, SupportAndReportOpenTheirScreensForTheWriterAndSendAGuestToSignInFirst) {
  struct Case {
    const char* name;
    Who who;
    bool report;
    const char* opened;
  };
  for (const Case& c : {Case{"a guest's support", Who::Guest, false, "StateLogin"},
                        Case{"a user's support", Who::SampleUser, false, "StateSupportWriter"},
                        Case{"a guest's report", Who::Guest, true, "StateLogin"},
                        Case{"a user's report", Who::SampleUser, true, "StateReport"}}) {
    SCOPED_TRACE(c.name);
    BootAs(c.who);
    ASSERT_TRUE(OpenProfile(kWriter));
    UI_Page_OtherUser_Info* page = ProfilePage();
    ASSERT_NE(page, nullptr);
    // Read while the page is at hand; after the support screen has opened, its parameter is
    // compared with this copy.
    const int32_t writerKey = page->user_key;
    if (c.report) {
      // The report is reached by calling the page's menu handler directly, while support goes
      // through a real tap on its button.
      page->OnClickMenu(0);
    } else {
      auto* support = page->tabContents[0].contentsUserInfo->btnSupport;
      // Being active in the hierarchy also needs the parents to be active, which a tap on the
      // button depends on.
      ASSERT_TRUE(support->gameObject().activeInHierarchy()) << "a writer's profile offers support";
      // Two taps, one screen.
      ASSERT_EQ(host().Tap(&support->gameObject()), platform::TapResult::Clicked);
      // The result of the second tap is left open, because the screen may already be changing;
      // what counts is that one support screen results.
      host().Tap(&support->gameObject());
    }
    ASSERT_TRUE(WaitForState(c.opened));
    // Only this case goes on to check what was handed over and the way back. One Back has to
    // return to the profile, which a support screen opened twice would prevent.
    if (std::string(c.opened) == "StateSupportWriter") {
      auto param = std::dynamic_pointer_cast<SupportWriterStateParam>(
          Current<GameState::AbstractGameState>()->CachedStateParam());
      ASSERT_NE(param, nullptr);
      EXPECT_EQ(param->writerUserKey, writerKey);
      EXPECT_EQ(param->writerName, kWriter);
      // The support screen's load is left to finish before it is closed.
      ASSERT_TRUE(WaitForQuietWire("the support screen's load"));
      Current<GameState::AbstractGameState>()->Back();
      ASSERT_TRUE(WaitForState("StateOtherUserInfo"));
      EXPECT_EQ(ProfilePage()->nickName, kWriter) << "back on the writer's profile";
    }
    server().Stop();
  }
}

TEST_F(StateOtherUserInfoTest, SeeMoreOnAWorldRowOpensThatKindOfTheUsersWorlds) {
  struct Case {
    const char* name;
    bool owned;
    eWorldListType type;
    const char* path;
  };
  BootAs(Who::SampleUser);
  // The writer has joined no world: one is served.
  server().AddRoute("POST", kJoined, [](const backend::RecordedRequest&) {
    // One world is enough to make the row of joined worlds show its button, which the check below
    // requires.
    Json world = {{"world_key", 1}, {"title", "함께 쓰는 세계"}};
    Json body = {{"result", {{"err", 0}, {"msg", "success"}}},
                 {"worldlist", {{"data", Json::array({world})}, {"current_page", 1}, {"last_page", 1}}}};
    return backend::Reply{200, body.dump(), "application/json"};
  });
  for (const Case& c : {Case{"the worlds made", true, eWorldListType::Other_Owner, kMade},
                        Case{"the worlds joined", false, eWorldListType::Other_Join, kJoined}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenProfile(kWriter));
    UI_Page_OtherUser_Info* page = ProfilePage();
    ASSERT_NE(page, nullptr);
    // Kept before the tap, since the list screen then takes the profile's place.
    const int32_t userKey = page->user_key;
    UI::UI_ContentsUnit_Workroom_WorldList* row = c.owned ? page->ownerWorldList : page->memberWorldList;
    ASSERT_TRUE(row->btnSeeMore->gameObject().activeInHierarchy()) << "the writer has such worlds";
    // The profile's own load has already asked for this same path, so without this the check for a
    // request by the list could pass on the old one.
    ForgetRequests();
    ASSERT_EQ(host().Tap(&row->btnSeeMore->gameObject()), platform::TapResult::Clicked);
    ASSERT_TRUE(WaitForState("StateWorldList"));
    // The cast gives null if the screen was opened with another kind of parameter, which the
    // assertion then reports.
    auto param =
        std::dynamic_pointer_cast<WorldListStateParam>(Current<GameState::AbstractGameState>()->CachedStateParam());
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->type, c.type);
    EXPECT_EQ(param->user_key, userKey);
    EXPECT_FALSE(param->isIncludeRestrict) << "another's restricted worlds stay out";
    ASSERT_TRUE(WaitForQuietWire("the world list's load"));
    ASSERT_FALSE(RequestsTo(c.path).empty());
    EXPECT_EQ(RequestsTo(c.path).front().Field("user_key"), std::to_string(userKey));
    // Two steps back, from the list to the profile and on to the main screen, so that the next
    // case does not push a profile over a profile.
    Current<GameState::AbstractGameState>()->Back();
    ASSERT_TRUE(WaitForState("StateOtherUserInfo"));
    Current<GameState::AbstractGameState>()->Back();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

TEST_F(StateOtherUserInfoTest, BackOnTheWorldsTabItsHeaderStandsAtTheStartOfTheView) {
  BootAs(Who::SampleUser);
  ASSERT_TRUE(OpenProfile(kWriter));
  UI_Page_OtherUser_Info* page = ProfilePage();
  ASSERT_NE(page, nullptr);
  // Both are references to live transforms, so the values read in the loop are current, while
  // headerTop and start below are copies of the resting position.
  platform::RectTransform& content = page->scrollWorld->content()->transform();
  platform::RectTransform& header = page->tabContents[0].contentsUserInfo->transform();
  // The top edge is the anchored position plus how far the rect reaches above it: at -210 with a
  // reach of 210, for example, the top is 0.
  const float headerTop = header.anchoredPosition.y + header.rect().max().y;
  const float start = content.anchoredPosition.y;
  for (const int from : {UI_Page_OtherUser_Info::TAB_WORLD_CATEGORY, UI_Page_OtherUser_Info::TAB_NOVEL}) {
    SCOPED_TRACE(from);
    // The list is moved 250 away from its start first. Without that, a tab change that leaves the
    // position alone would pass as well.
    content.anchoredPosition.y = start + 250;
    page->OnClickTab(from);
    host().RunFrames(2);
    page->OnClickTab(UI_Page_OtherUser_Info::TAB_WORLD);
    // Checked before another frame runs, so the tab change itself has to put the list in place and
    // cannot leave it to a later update.
    EXPECT_NEAR(content.anchoredPosition.y, start, 0.5f) << "the header's top at the view's top";
    EXPECT_NEAR(header.anchoredPosition.y + header.rect().max().y, headerTop, 0.5f);
    // The bar is looked at after two more frames, so that an update following the tab change has
    // had its chance to show it wrongly.
    host().RunFrames(2);
    EXPECT_FALSE(page->IsStickyBarShown())
        << content.anchoredPosition.y << " " << start << " " << page->TOP_CONTENT_HEIGHT;
  }
}

TEST_F(StateOtherUserInfoTest, TwoTapsOnABookAskForItsPageOnceAndARefusedPageOpensNothing) {
  BootAs(Who::SampleUser);
  ASSERT_TRUE(OpenProfile(kWriter));
  UI_Page_OtherUser_Info* page = ProfilePage();
  ASSERT_NE(page, nullptr);
  page->OnClickTab(UI_Page_OtherUser_Info::TAB_NOVEL);
  // A few frames let the tab's list bring up its cells before one is looked for.
  host().RunFrames(3);
  UI::UI_ContentsUnit_Book_Pair* pair =
      page->scrollNovel->gameObject().GetComponentInChildren<UI::UI_ContentsUnit_Book_Pair>(false);
  ASSERT_NE(pair, nullptr);
  ASSERT_TRUE(pair->DataLeft().has_value());
  // A copy is used for the clicks, so they do not depend on what the cell holds later.
  const BookStructure book = *pair->DataLeft();
  // The refused pass comes first because the answered one leaves the profile for the novel.
  for (const bool refused : {true, false}) {
    SCOPED_TRACE(refused ? "refused" : "answered");
    if (refused) server().SetFault("/api/bookpage", testhost::Replying(kRefused));
    ForgetRequests();
    pair->onClickBook(book);
    // The second click comes before the first one's reply and must not ask again.
    pair->onClickBook(book);
    ASSERT_TRUE(WaitForQuietWire("the book's page"));
    EXPECT_EQ(RequestsTo("/api/bookpage").size(), 1u);
    // Cleared here so that the next pass gets the real answer.
    server().ClearFaults();
    if (refused) {
      Tap("UICanvas/PopupPanel/UI_Popup_Common_A/Box/BtnConfirm");
      // After the refusal the profile must still be current, which also shows that the pair can be
      // clicked again in the second pass.
      EXPECT_EQ(CurrentStateName(), "StateOtherUserInfo") << "nothing opens";
      continue;
    }
    EXPECT_TRUE(WaitForState("StateNovel"));
  }
}

}  // namespace
