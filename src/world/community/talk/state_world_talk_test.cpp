/*
 * Exercises a world's talk board through its real state and page, with the server played by the
 * loopback backend. In place of the backend's own board a test normally scripts how many posts
 * each page answers, which pages are refused, how many posts are pinned and whether the user is
 * subscribed. It then opens the board in a role, acts on the page as a tap or a scroll would,
 * waits for a quiet wire and compares rows, recorded requests and popups. The script is shared
 * with the server's handlers, so it is changed under a mutex. Tests with several cases boot anew
 * for each case, but the script lives in the fixture and carries over until it is set again.
 */
#include "world/community/talk/state_world_talk.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/controls/ui_common_tab_bar.h"
#include "app/controls/ui_contents_input_field.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/ui_contents_modal_menu.h"
#include "app/host/i_world.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_b.h"
#include "app/states/world_join_message.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/comment_changed_like_message.h"
#include "kit/boards/comment_records.h"
#include "kit/boards/reply_count_changed_message.h"
#include "kit/boards/ui_contents_unit_banner_ads.h"
#include "kit/boards/ui_contents_unit_comment.h"
#include "kit/popups/ui_popup_shop_reward_ad.h"
#include "net/http_connector.h"
#include "net/world_requests.h"
#include "platform/device/notification_permission.h"
#include "services/agents/android_notification_status.h"
#include "testing/feature_fixture.h"
#include "world/community/talk/state_world_reply.h"
#include "world/community/talk/ui_page_world_talk.h"

namespace {

using GameState::StateWorldTalk;
using testhost::Replying;
using UI::UI_Page_World_Talk;

// A sample original world: joining it is immediate, and only members write on its board.
constexpr int kWorld = 1003;
// Signed-in users and guests read the board from two paths. The script answers both alike, and the
// path used tells which kind of user asked.
constexpr const char* kList = "/api/worldpagehome/authcommentlist";
constexpr const char* kListGuest = "/api/worldpagehome/commentlist";
constexpr const char* kAdd = "/api/worldpagehome/commentadd";
constexpr const char* kLike = "/api/worldcomment/likeclick";
constexpr const char* kSubscribe = "/api/notisubscribe";
constexpr const char* kUnsubscribe = "/api/notiunsubscribe";
constexpr const char* kRole = "/api/worldpagehome/role";
constexpr const char* kOwner = "세계의주인";

// One post record of the scripted board.
std::string Post(int key, int fixSort = 99, const std::string& nick = "다른독자") {
  // A fix_sort of 99 stands for a post that isn't pinned; pins carry 1, 2 and so on. Tests count
  // from the values set here, one reply and two likes. The nickname goes into the JSON as it is,
  // so it must not hold a quote.
  return R"({"comment_key":)" + std::to_string(key) + R"(,"nick_nm":")" + nick + R"(","content":"토크 )" +
         std::to_string(key) + R"(","create_dt":"2026-12-20 10:00:00","fix_sort":)" + std::to_string(fixSort) +
         R"(,"comment2_cnt":1,"like_cnt":2})";
}

class StateWorldTalkTest : public testhost::FeatureFixture {
 protected:
  // The scripted routes hold this fixture and read its fields, so the server stops before they go.
  // The permission maker is set for the whole process and would otherwise reach the next test.
  void TearDown() override {
    server().Stop();
    AndroidNotificationStatus::SetMaker(nullptr);
  }

  // A signed-in user joins the world first unless asked not to; the board is the scripted one unless asked for the
  // backend's own.
  void BootAs(Who who, bool join = true, bool scripted = true) {
    Boot(who, WithPreference("Tutorial", 1));
    gm().LoadToastMessage();
    // A guest has no account to join with. The join itself is forgotten afterwards, so that tests
    // count just what the board sends.
    if (who == Who::SampleUser && join) {
      WorldRequests::ReqWorldSignup(
          kWorld, "", [](const WorldSignup_Ack&) {}, [](const Http_Ack_Error&) {});
      ASSERT_TRUE(WaitForQuietWire("the join"));
      ForgetRequests();
    }
    if (!scripted) return;
    // Page n of the board in sort s answers pages_[n] posts (keys from n * 100), pinned_ pins first on page 1.
    for (const char* path : {kList, kListGuest}) {
      server().AddRoute("POST", path, [this](const backend::RecordedRequest& r) {
        // Runs when the server answers, which can fall together with a test changing the script.
        std::lock_guard lock(mutex_);
        const int page = std::stoi(r.Field("page").value_or("0"));
        // Looked up with count, because the index operator would add the page with err 0 and so
        // turn it into a refused-style answer without a list.
        if (errs_.count(page)) return backend::Reply{200, R"({"result":{"err":)" + std::to_string(errs_[page]) + "}}"};
        std::string data;
        // A page that was never scripted counts as 0 posts and answers an empty list, which is
        // what ends paging.
        for (int i = 0; i < pages_[page]; ++i) {
          // With 5 posts on page 1 and 2 pins, keys 100 and 101 get sorts 1 and 2, and 102 to 104
          // get 99.
          const int pin = page == 1 && i < pinned_ ? i + 1 : 99;
          data += (i ? "," : "") + Post(page * 100 + i, pin);
        }
        return backend::Reply{200, R"({"result":{"err":0},"subscribe":)" + std::to_string(subscribe_) +
                                       R"(,"world_comment":{"data":[)" + data + "]}}"};
      });
    }
  }

  // Also lifts a refusal set for the page, so a test can let a page fail first and succeed on the
  // next try.
  void Answer(int page, int count) {
    std::lock_guard lock(mutex_);
    pages_[page] = count;
    errs_.erase(page);
  }
  void Pin(int count) {
    std::lock_guard lock(mutex_);
    pinned_ = count;
  }
  void Subscribed(int state) {
    std::lock_guard lock(mutex_);
    subscribe_ = state;
  }

  // The owner flag follows the role, so the two can't contradict each other in a test.
  std::shared_ptr<WorldTalkStateParam> Param(eWorldRole role, bool personal = false) {
    auto param = std::make_shared<WorldTalkStateParam>();
    param->cmd = 9;
    param->worldKey = kWorld;
    param->worldRole = role;
    param->isPersonal = personal;
    param->isOwner = role == eWorldRole::Owner;
    param->ownerName = kOwner;
    param->worldTitle = "별의 바다";
    param->world_type_for_ga = 1;
    return param;
  }

  // Null means that the state didn't open or the wire didn't go quiet. A refused first page still
  // gives a page, just one without rows.
  UI_Page_World_Talk* OpenBoard(eWorldRole role, bool personal = false) {
    if (!Open("StateWorldTalk", Param(role, personal)) || !WaitForQuietWire("the first page")) return nullptr;
    return Board();
  }
  UI_Page_World_Talk* Board() {
    StateWorldTalk* state = Current<StateWorldTalk>();
    return state ? state->Page() : nullptr;
  }
  void Close() {
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
  // Also used where no request is expected; the wire is then quiet already, and the recorded
  // requests tell the difference.
  void ReachEnd(UI_Page_World_Talk* page) {
    page->OnReachEndOfScroll();
    ASSERT_TRUE(WaitForQuietWire("the next page"));
  }
  // The keys of the post rows, in list order.
  static std::vector<int> Keys(UI_Page_World_Talk* page) {
    // The tab row holds no post and is left out, so an index here is one less than the row's index
    // in the list: the third key belongs to row 3.
    std::vector<int> keys;
    for (const UI::CellRow& row : page->scrollView->Datas())
      if (auto post = row ? row->Data<WorldCommentStructure>() : nullptr) keys.push_back(post->comment_key);
    return keys;
  }
  // "page/sort_type" of each list request.
  std::vector<std::string> PagesAsked() {
    // Checks the page size and the world of each list request on the way. The entries are in the
    // order sent within one path, with the guest path after the signed-in one.
    std::vector<std::string> pages;
    for (const char* path : {kList, kListGuest})
      for (const auto& r : RequestsTo(path)) {
        EXPECT_EQ(r.Field("paginate"), "20");
        EXPECT_EQ(r.Field("world_key"), std::to_string(kWorld));
        pages.push_back(r.Field("page").value_or("?") + "/" + r.Field("sort_type").value_or("?"));
      }
    return pages;
  }
  // The input takes text: its guide over the disabled bar is gone.
  static bool InputEnabled(UI_Page_World_Talk* page) {
    return page->inputPost->btnGuide && !page->inputPost->btnGuide->gameObject().activeSelf();
  }
  std::string PopupText() {
    // A popup can be loaded without being shown, so the active flag decides. With both kinds open,
    // the Common_A text wins.
    for (UI::UI_Popup_Default* popup : {static_cast<UI::UI_Popup_Default*>(gm().GetUILoaded<UI::UI_Popup_Common_A>()),
                                        static_cast<UI::UI_Popup_Default*>(gm().GetUILoaded<UI::UI_Popup_Common_B>())})
      if (popup && popup->gameObject().activeSelf() && popup->TxtContents()) return popup->TxtContents()->text;
    return "";
  }
  UI::UI_Popup_Common_B* YesOrNo() {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_B>();
    return popup && popup->gameObject().activeSelf() ? popup : nullptr;
  }

  // Guards the script fields below, which the test writes and the route handlers read.
  std::mutex mutex_;
  std::map<int, int> pages_;
  std::map<int, int> errs_;
  int pinned_ = 0;
  int subscribe_ = 0;
};

// Opens the same three posts in each role. The bell belongs to the plain member alone; guests and
// visitors have an input that takes no text, with a guide over it that leads to the missing step.
TEST_F(StateWorldTalkTest, EachRoleSeesItsBarInputMenuAndGuide) {
  struct Case {
    const char* name;
    Who who;
    eWorldRole role;
    bool bell;
    bool inputEnabled;
    bool isOwner;
    // What a tap on the disabled input's guide opens: the sign-in, the join offer, or nothing.
    std::string guide;
  };
  const Case cases[] = {
      {"guest", Who::Guest, eWorldRole::Not_Joined, false, false, false, "StateLogin"},
      {"not joined", Who::SampleUser, eWorldRole::Not_Joined, false, false, false, "join"},
      {"member", Who::SampleUser, eWorldRole::Creator, true, true, false, ""},
      {"manager", Who::SampleUser, eWorldRole::Manager, false, true, false, ""},
      {"owner", Who::SampleUser, eWorldRole::Owner, false, true, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(c.who);
    Answer(1, 3);
    UI_Page_World_Talk* page = OpenBoard(c.role);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->topBar->objTalkAlarm->activeSelf(), c.bell);
    EXPECT_TRUE(page->inputPost->gameObject().activeSelf());
    EXPECT_EQ(InputEnabled(page), c.inputEnabled);
    EXPECT_EQ(page->isOwner, c.isOwner);
    EXPECT_EQ(Keys(page).size(), 3u);
    // The tab row is the one row ahead of the posts, which is why row numbers in these tests start
    // at 1 for the first post.
    EXPECT_EQ(page->PRECEDE_CELL_COUNT(), 1);
    page->OnClickSubimtGuide();
    Settle();
    if (c.guide == "StateLogin") {
      EXPECT_EQ(CurrentStateName(), "StateLogin");
    } else if (c.guide == "join") {
      // A signed-in visitor is offered the join on the spot, whereas a guest has to sign in first.
      EXPECT_EQ(PopupText(), TxtMgr::Get("Alert_Join_World_Title"));
    } else {
      EXPECT_EQ(CurrentStateName(), "StateWorldTalk");
      EXPECT_EQ(YesOrNo(), nullptr);
    }
  }
}

TEST_F(StateWorldTalkTest, AnEmptyBoardShowsTheNoticeAndAFirstPostBringsTheListBack) {
  BootAs(Who::SampleUser);
  Answer(1, 0);
  UI_Page_World_Talk* page = OpenBoard(eWorldRole::Creator);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->objEmpty->activeSelf());
  EXPECT_EQ(page->textEmpty->text, TxtMgr::Get("Alert_World_No_Discuss"));
  EXPECT_FALSE(page->tabBar->gameObject().activeSelf());
  EXPECT_FALSE(page->adBanner->gameObject().activeSelf());
  // An empty board has no tab row either, so the list holds nothing at all. The first post
  // therefore brings two rows, the tab row and itself.
  EXPECT_TRUE(page->scrollView->Datas().empty());

  ForgetRequests();
  page->OnClickSubmit("첫 번째 토크");
  ASSERT_TRUE(WaitForQuietWire("the post"));
  EXPECT_EQ(Field(kAdd, "content"), "첫 번째 토크");
  EXPECT_EQ(Field(kAdd, "world_key"), std::to_string(kWorld));
  ASSERT_EQ(Keys(page).size(), 1u);
  EXPECT_EQ(page->scrollView->Datas().size(), 2u) << "the tab row, then the post";
  EXPECT_FALSE(page->objEmpty->activeSelf());
  EXPECT_TRUE(page->tabBar->gameObject().activeSelf());
  EXPECT_FALSE(gm().OnLoading());
}

// Role and kind of world decide together: in a personal world a joined member is treated like a
// visitor and sees no input.
TEST_F(StateWorldTalkTest, APersonalWorldShowsTheInputToItsOwnerOnly) {
  struct Case {
    const char* name;
    eWorldRole role;
    bool shown;
  };
  for (const Case& c : {Case{"owner", eWorldRole::Owner, true}, Case{"member", eWorldRole::Creator, false},
                        Case{"visitor", eWorldRole::Not_Joined, false}}) {
    SCOPED_TRACE(c.name);
    BootAs(Who::SampleUser);
    Answer(1, 2);
    UI_Page_World_Talk* page = OpenBoard(c.role, true);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->inputPost->gameObject().activeSelf(), c.shown);
  }
}

// A new post must not push the pins down, nor be sorted to some other place when the list is
// ordered by likes. It goes in directly after the last pin.
TEST_F(StateWorldTalkTest, ANewPostGoesRightBelowThePinsInEitherSort) {
  for (eListSortType sort : {eListSortType::Create, eListSortType::Like}) {
    SCOPED_TRACE(static_cast<int>(sort));
    BootAs(Who::SampleUser);
    Answer(1, 5);
    Pin(2);
    UI_Page_World_Talk* page = OpenBoard(eWorldRole::Creator);
    ASSERT_NE(page, nullptr);
    page->SortType = sort;
    // Reads the list again in the sort under test, so that the insertion is checked on rows loaded
    // in that order.
    page->Load1stData(sort);
    ASSERT_TRUE(WaitForQuietWire("the sorted page"));
    ForgetRequests();
    page->OnClickSubmit("새 토크");
    ASSERT_TRUE(WaitForQuietWire("the post"));
    const std::vector<int> keys = Keys(page);
    ASSERT_EQ(keys.size(), 6u);
    EXPECT_EQ(keys[0], 100);
    EXPECT_EQ(keys[1], 101);
    // The new key is the backend's choice, so the check is that the old third post, 102, has moved
    // down.
    EXPECT_NE(keys[2], 102) << "the new post is the third post row";
    // Row 0 is the tab row and rows 1 and 2 are the pins, which leaves row 3 for the new post.
    auto row = page->scrollView->Datas()[3]->Data<WorldCommentStructure>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->content, "새 토크");
    EXPECT_TRUE(row->isMyself);
    EXPECT_EQ(row->fix_sort, 99);
    EXPECT_EQ(row->nick_nm, kSampleNickname);
  }
}

// A refused post must not cost the user the text. It returns to the input if that is empty, but
// never over something typed while the request was out.
TEST_F(StateWorldTalkTest, ARefusedPostShowsTheErrorAndGivesTheTextBack) {
  struct Case {
    const char* name;
    std::string typedMeanwhile;
    std::string inputAfter;
  };
  const std::string sent = "지워지면 안 되는 글";
  const Case cases[] = {
      {"the input is empty: the text comes back", "", sent},
      {"the user typed again meanwhile: that stays", "새로 쓰는 중", "새로 쓰는 중"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(Who::SampleUser);
    Answer(1, 2);
    UI_Page_World_Talk* page = OpenBoard(eWorldRole::Creator);
    ASSERT_NE(page, nullptr);
    server().SetFault(kAdd, Replying(R"({"result":{"err":23,"msg":"가입한 멤버만 쓸 수 있어요"}})"));
    page->OnClickSubmit(sent);
    // Set between the submit and its answer, which is the moment when a user could go on typing.
    page->inputPost->InputField()->SetText(c.typedMeanwhile);
    ASSERT_TRUE(WaitForQuietWire("the refused post"));
    EXPECT_EQ(Keys(page).size(), 2u) << "nothing is shown as posted";
    EXPECT_EQ(page->inputPost->InputField()->Text(), c.inputAfter);
    auto* error = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->gameObject().activeSelf());
    EXPECT_EQ(error->Title()->text, TxtMgr::Get("Popup_Title_Server_Err"));
    EXPECT_FALSE(gm().OnLoading()) << "the cover is down";
  }
}

// Three posts pages of 20, 20 and 5 make 45 rows. The short third page doesn't close paging; the
// empty fourth does, so the last of the four scrolls sends nothing.
TEST_F(StateWorldTalkTest, OnlyAnEmptyPageEndsTheBoardAndASortSwitchStartsAgainAtPageOne) {
  BootAs(Who::SampleUser);
  Answer(1, 20);
  Answer(2, 20);
  Answer(3, 5);
  Answer(4, 0);
  UI_Page_World_Talk* page = OpenBoard(eWorldRole::Creator);
  ASSERT_NE(page, nullptr);
  ReachEnd(page);
  ReachEnd(page);
  EXPECT_FALSE(page->pager.IsEndOfData()) << "a short page leaves paging open";
  ReachEnd(page);
  EXPECT_TRUE(page->pager.IsEndOfData()) << "an empty page ends it";
  ReachEnd(page);
  EXPECT_EQ(PagesAsked(), (std::vector<std::string>{"1/1", "2/1", "3/1", "4/1"}));
  EXPECT_EQ(Keys(page).size(), 45u);

  ForgetRequests();
  // The second tab orders by likes. Paging had ended in the first order, and the switch has to
  // open it again from page 1.
  page->tabBar->onClickTab(1, 0, nullptr);
  ASSERT_TRUE(WaitForQuietWire("the first page by likes"));
  // Twenty rows and not 65: the new order replaces the old list instead of adding to it.
  EXPECT_EQ(Keys(page).size(), 20u);
  ReachEnd(page);
  EXPECT_EQ(PagesAsked(), (std::vector<std::string>{"1/2", "2/2"}));
}

// The state leaves its load early on a refusal and never hands the page any data. The change of
// state must finish all the same, with no loading cover left over the board.
TEST_F(StateWorldTalkTest, ARefusedFirstPageStillEndsTheLoad) {
  BootAs(Who::SampleUser);
  {
    std::lock_guard lock(mutex_);
    errs_[1] = 9;
  }
  UI_Page_World_Talk* page = OpenBoard(eWorldRole::Creator);
  ASSERT_NE(page, nullptr) << "the board opens";
  EXPECT_TRUE(page->scrollView->Datas().empty());
  EXPECT_FALSE(gm().IsChanging());
  EXPECT_FALSE(gm().OnLoading());
}

TEST_F(StateWorldTalkTest, ARefusedPageIsAskedAgainAtTheNextEndOfTheList) {
  BootAs(Who::SampleUser);
  Answer(1, 20);
  UI_Page_World_Talk* page = OpenBoard(eWorldRole::Creator);
  ASSERT_NE(page, nullptr);
  {
    std::lock_guard lock(mutex_);
    errs_[2] = 9;
  }
  ReachEnd(page);
  // Page 2 was counted when it was asked for. The refusal takes that back, or the next scroll
  // would ask for page 3 and skip 2 for good.
  EXPECT_EQ(page->pager.CurPage(), 1) << "the page number goes back";
  EXPECT_FALSE(page->pager.IsEndOfData());
  Answer(2, 3);
  ReachEnd(page);
  EXPECT_EQ(PagesAsked(), (std::vector<std::string>{"1/1", "2/1", "2/1"}));
  // The 20 posts of page 1 and the 3 that page 2 gave at the second try.
  EXPECT_EQ(Keys(page).size(), 23u);
}

// Reaching the end twice must not fetch the same page twice or jump to page 3 while page 2 is
// still out.
TEST_F(StateWorldTalkTest, TwoEndsOfTheListWhileAPageIsOnItsWayAskOnce) {
  BootAs(Who::SampleUser);
  Answer(1, 20);
  Answer(2, 20);
  UI_Page_World_Talk* page = OpenBoard(eWorldRole::Creator);
  ASSERT_NE(page, nullptr);
  ForgetRequests();
  // The delay holds page 2 back long enough for the second call to find it unanswered.
  server().SetFault(kList, {backend::Fault::Delay, 200, "", 0.2, 1});
  page->OnReachEndOfScroll();
  page->OnReachEndOfScroll();
  ASSERT_TRUE(WaitForQuietWire("page 2"));
  EXPECT_EQ(PagesAsked(), (std::vector<std::string>{"2/1"}));
}

// The answer is written to the record behind the row and not just to the cell that was tapped,
// since cells are reused for other rows while scrolling.
TEST_F(StateWorldTalkTest, ALikeAnswerStaysWithTheRowForACellThatShowsItLater) {
  BootAs(Who::SampleUser);
  Answer(1, 3);
  UI_Page_World_Talk* page = OpenBoard(eWorldRole::Creator);
  ASSERT_NE(page, nullptr);
  server().SetFault(kLike, Replying(R"({"result":{"err":0},"status":1,"like_cnt":9})"));
  // Row 2 is the second post, key 101, because the tab row comes first.
  UI::UI_ContentsUnit_Comment* cell = page->ShownCellOfRow(2);
  ASSERT_NE(cell, nullptr);
  page->OnClickLike(cell);
  ASSERT_TRUE(WaitForQuietWire("the like"));
  EXPECT_EQ(Field(kLike, "comment_key"), "101");
  auto row = page->scrollView->Datas()[2]->Data<WorldCommentStructure>();
  EXPECT_EQ(row->like_status, 1);
  // The count comes from the answer: the scripted 2 becomes 9, and isn't raised by one to 3.
  EXPECT_EQ(row->like_cnt, 9);
  EXPECT_FALSE(gm().OnLoading());

  // A double tap likes once: the second tap finds the first still out.
  ForgetRequests();
  page->OnClickLike(cell);
  page->OnClickLike(cell);
  ASSERT_TRUE(WaitForQuietWire("the double tap"));
  EXPECT_EQ(RequestsTo(kLike).size(), 1u);
  EXPECT_FALSE(gm().OnLoading());
}

// The bell reads as on when the user is subscribed and the device allows notifications, both at
// once. Turning it on needs the device's consent, so with notifications disabled a tap explains
// that and sends nothing.
TEST_F(StateWorldTalkTest, TheBellAsksOnlyWhatTheDeviceAllows) {
  struct Case {
    const char* name;
    bool deviceAllows;
    int subscribed;
    bool shownOn;
    const char* sent;  // the path the tap sends, or none
    const char* popup;
    bool onAfter;
  };
  const Case cases[] = {
      {"off, notifications disabled: popup, nothing sent", false, 0, false, nullptr, "Alert_PushNoti_Off", false},
      {"off, allowed: subscribes", true, 0, false, kSubscribe, "Alert_PushNoti_On", true},
      {"on: unsubscribes", true, 1, true, kUnsubscribe, "", false},
      {"subscribed but disabled: shows off", false, 1, false, nullptr, "Alert_PushNoti_Off", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the boot, so the board finds this answer when it first draws the bell.
    AndroidNotificationStatus::SetMaker(
        [allow = c.deviceAllows] { return std::make_unique<platform::LocalNotificationPermission>(allow); });
    BootAs(Who::SampleUser);
    Answer(1, 1);
    Subscribed(c.subscribed);
    UI_Page_World_Talk* page = OpenBoard(eWorldRole::Creator);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->topBar->IsTalkAlarmOn(), c.shownOn);
    ForgetRequests();
    page->topBar->onClickTalkAlarm();
    ASSERT_TRUE(WaitForQuietWire("the bell"));
    EXPECT_EQ(RequestsTo(kSubscribe).size() + RequestsTo(kUnsubscribe).size(), c.sent ? 1u : 0u);
    if (c.sent) {
      EXPECT_EQ(Field(c.sent, "type"), "300");
      EXPECT_EQ(Field(c.sent, "target_key"), std::to_string(kWorld));
    }
    // An empty name stands for a case without a popup and is not looked up as a text.
    EXPECT_EQ(PopupText(), std::string(c.popup).empty() ? "" : TxtMgr::Get(c.popup));
    EXPECT_EQ(page->topBar->IsTalkAlarmOn(), c.onAfter);
    // Without a request the stored state stays as the server gave it: in the last case it remains
    // 1 although the bell shows off.
    EXPECT_EQ(page->subcribeState, c.sent ? (c.onAfter ? 1 : 0) : c.subscribed);
  }
}

TEST_F(StateWorldTalkTest, ASecondReadOfTheBoardShowsTheSubscription) {
  // Uses the backend's own board, which remembers a subscription. The scripted one would answer
  // the same fixed state at each read and prove nothing.
  BootAs(Who::SampleUser, true, false);
  UI_Page_World_Talk* page = OpenBoard(eWorldRole::Creator);
  ASSERT_NE(page, nullptr);
  for (bool subscribe : {true, false}) {
    SCOPED_TRACE(subscribe ? "subscribed" : "unsubscribed");
    // The loop builds on itself: the first round finds the bell off and turns it on, the second
    // finds it on and turns it off.
    EXPECT_EQ(page->topBar->IsTalkAlarmOn(), !subscribe);
    page->topBar->onClickTalkAlarm();
    ASSERT_TRUE(WaitForQuietWire("the bell"));
    ForgetRequests();
    EXPECT_TRUE(page->OnRefresh());
    ASSERT_TRUE(WaitForQuietWire("the second read"));
    EXPECT_EQ(RequestsTo(kList).size(), 1u);
    EXPECT_EQ(page->subcribeState, subscribe ? 1 : 0);
    EXPECT_EQ(page->topBar->IsTalkAlarmOn(), subscribe);
  }
}

// Opens the board as a visitor who hasn't joined and takes the join offer. Posting must work at
// once, without reopening the board.
TEST_F(StateWorldTalkTest, JoiningFromTheInputLetsTheUserPostAtOnce) {
  BootAs(Who::SampleUser, false);
  Answer(1, 2);
  auto param = Param(eWorldRole::Not_Joined);
  param->isOriginalWorld = true;
  ASSERT_TRUE(Open("StateWorldTalk", param));
  ASSERT_TRUE(WaitForQuietWire("the first page"));
  UI_Page_World_Talk* page = Board();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(InputEnabled(page));
  page->OnClickSubimtGuide();
  UI::UI_Popup_Common_B* offer = YesOrNo();
  ASSERT_NE(offer, nullptr);
  offer->onResult(UI::ePopupResult::Yes);
  ASSERT_TRUE(WaitForQuietWire("the join"));
  // The new role has to arrive in three places: the page, the state and the cached parameter. One
  // left behind would still hold Not_Joined.
  EXPECT_EQ(page->worldRole, eWorldRole::Creator);
  EXPECT_TRUE(InputEnabled(page));
  EXPECT_EQ(Current<StateWorldTalk>()->WorldRole(), eWorldRole::Creator);
  EXPECT_EQ(dynamic_cast<const WorldTalkStateParam&>(*Current<StateWorldTalk>()->CachedStateParam()).worldRole,
            eWorldRole::Creator);
  ForgetRequests();
  page->OnClickSubmit("가입하자마자 쓰는 글");
  ASSERT_TRUE(WaitForQuietWire("the post"));
  EXPECT_EQ(RequestsTo(kAdd).size(), 1u);
  // The two scripted posts and the new one.
  EXPECT_EQ(Keys(page).size(), 3u) << "the member's post is shown";
}

// Hands the messages to the state directly, without a reply screen, to check which ones the board
// takes and what they do to its rows.
TEST_F(StateWorldTalkTest, TheReplyScreensNewsReachesTheBoardBeneath) {
  BootAs(Who::SampleUser);
  Answer(1, 3);
  UI_Page_World_Talk* page = OpenBoard(eWorldRole::Creator);
  ASSERT_NE(page, nullptr);
  StateWorldTalk* state = Current<StateWorldTalk>();
  auto row = [&](int key) {
    for (const UI::CellRow& r : page->scrollView->Datas())
      if (auto post = r ? r->Data<WorldCommentStructure>() : nullptr; post && post->comment_key == key) return post;
    return std::shared_ptr<WorldCommentStructure>();
  };
  state->OnReceiveMessage(ReplyCountChangedMessage(EGameState::WorldTalkReply, kWorld, 101, 1, false));
  // The message carries a change and not a total: the scripted 1 becomes 2, and -1 brings it back
  // to 1.
  EXPECT_EQ(row(101)->comment2_cnt, 2);
  state->OnReceiveMessage(ReplyCountChangedMessage(EGameState::WorldTalkReply, kWorld, 101, -1, false));
  EXPECT_EQ(row(101)->comment2_cnt, 1);
  state->OnReceiveMessage(ReplyCountChangedMessage(EGameState::WorldTalkReply, kWorld + 1, 101, 5, false));
  EXPECT_EQ(row(101)->comment2_cnt, 1) << "another world's news";
  state->OnReceiveMessage(Comment_ChangedLikeMessage(EGameState::WorldTalkReply, kWorld, 102, true, 7));
  EXPECT_EQ(row(102)->like_status, 1);
  // Unlike the reply count, the like count arrives as the new total, so 2 becomes 7 and not 9.
  EXPECT_EQ(row(102)->like_cnt, 7);
  // With the last argument true the post itself is gone: its row is removed and the change of 0
  // plays no part.
  state->OnReceiveMessage(ReplyCountChangedMessage(EGameState::WorldTalkReply, kWorld, 100, 0, true));
  EXPECT_EQ(Keys(page), (std::vector<int>{101, 102}));
  state->OnReceiveMessage(ReplyCountChangedMessage(EGameState::WorldTalkReply, kWorld, 101, 0, true));
  state->OnReceiveMessage(ReplyCountChangedMessage(EGameState::WorldTalkReply, kWorld, 102, 0, true));
  EXPECT_TRUE(page->objEmpty->activeSelf()) << "the last post gone";
}

// A route gives just keys, so whatever a normal opening gets from the screen before has to be
// asked for: the role for the board, and the post's record for its replies.
TEST_F(StateWorldTalkTest, NotificationRoutesOpenTheBoardWithoutBackgroundAndTheNamedPost) {
  BootAs(Who::SampleUser);
  Answer(1, 3);
  // Role 3 in this answer is read as Creator, which is checked on the page below.
  server().SetFault(kRole, Replying(R"({"result":{"err":0},"role":3})"));
  auto* function = gm().GetWorld<IWorldFunction>();
  ASSERT_NE(function, nullptr);
  function->MoveState(EGameState::WorldTalk, {kWorld});
  ASSERT_TRUE(WaitForState("StateWorldTalk"));
  ASSERT_TRUE(WaitForQuietWire("the board"));
  UI_Page_World_Talk* page = Board();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->imgWorldBg->gameObject().activeSelf());
  EXPECT_EQ(page->worldRole, eWorldRole::Creator);
  EXPECT_EQ(Keys(page).size(), 3u);

  ForgetRequests();
  function->MoveState(EGameState::WorldTalkReply, {kWorld, 101});
  ASSERT_TRUE(WaitForState("StateWorldReply"));
  ASSERT_TRUE(WaitForQuietWire("the post"));
  const auto list = RequestsTo(kList);
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.front().Field("comment_key"), "101");
  // One record is enough, since the reply screen needs just the post it was opened for.
  EXPECT_EQ(list.front().Field("paginate"), "1");
  auto* reply = Current<GameState::StateWorldReply>();
  ASSERT_NE(reply, nullptr);
  // The script looks at the page number and not at comment_key, so it gives the first post of page
  // 1, key 100, where 101 was asked for.
  EXPECT_EQ(dynamic_cast<const WorldReplyStateParam&>(*reply->CachedStateParam()).data.comment_key, 100)
      << "the scripted board answers its first post";
}

}  // namespace

namespace {

constexpr const char* kMainList = "/api/item/mainlist";
constexpr const char* kSubList = "/api/item/sublist";
constexpr const char* kWatchCount = "/api/ads/watchcount";
constexpr const char* kFixSort = "/api/common/fixsort";
// Two items, of which the offer must pick the one with item_type 5. The counter request shows the
// choice, as it names item 77 and not 70.
constexpr const char* kAdItems = R"({"result":{"err":0},"itemList":[{"item_key":70,"item_type":1},)"
                                 R"({"item_key":77,"item_nm":"댓글 색상","item_type":5}]})";
constexpr const char* kAdVariants =
    R"({"result":{"err":0},"itemList":[{"item_key":771,"item_nm":"분홍","colour":"ffc0cb","period":1}]})";

// Whatever needs an account leads a guest to the sign-in. Each case boots anew, since the action
// leaves the board.
TEST_F(StateWorldTalkTest, AGuestIsSentToSignInAndNothingIsSent) {
  struct Case {
    const char* name;
    std::function<void(UI_Page_World_Talk*)> act;
  };
  const Case cases[] = {
      {"like", [](UI_Page_World_Talk* p) { p->OnClickLike(p->ShownCellOfRow(1)); }},
      {"report", [](UI_Page_World_Talk* p) { p->ReqReport(p->ShownCellOfRow(1), "다른독자"); }},
      {"the input's guide", [](UI_Page_World_Talk* p) { p->OnClickSubimtGuide(); }},
      {"the reward banner", [](UI_Page_World_Talk* p) { p->adBanner->btn->onClick().OnNext(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(Who::Guest);
    Answer(1, 2);
    UI_Page_World_Talk* page = OpenBoard(eWorldRole::Not_Joined);
    ASSERT_NE(page, nullptr);
    // Two of the actions pass this cell on, so a row that isn't shown should fail here and not
    // inside the page.
    ASSERT_NE(page->ShownCellOfRow(1), nullptr);
    EXPECT_EQ(RequestsTo(kListGuest).size(), 1u) << "a guest reads the open list";
    ForgetRequests();
    c.act(page);
    ASSERT_TRUE(WaitForState("StateLogin"));
    EXPECT_TRUE(RequestsTo(kLike).empty());
    EXPECT_TRUE(RequestsTo(kMainList).empty());
  }
}

// The offer is a chain of three requests: items, variants, counter. A refusal or a missing ad item
// stops it right there, so the paths asked show how far it got, and the loading cover must come
// down wherever it ends.
TEST_F(StateWorldTalkTest, TheColourOfferEndsWithTheCoverDownAtAnyRefusedStep) {
  struct Case {
    const char* name;
    std::string items, variants, counter;
    std::vector<std::string> paths;
    bool offerShown;
  };
  const std::string counted = R"({"result":{"err":0},"status":0,"view_cnt":1,"ad_count":3})";
  const Case cases[] = {
      {"items refused", R"({"result":{"err":5}})", kAdVariants, counted, {kMainList}, false},
      {"no ad item",
       R"({"result":{"err":0},"itemList":[{"item_key":70,"item_type":1}]})",
       kAdVariants,
       counted,
       {kMainList},
       false},
      {"variants refused", kAdItems, R"({"result":{"err":5}})", counted, {kMainList, kSubList}, false},
      {"counter refused", kAdItems, kAdVariants, R"({"result":{"err":5}})", {kMainList, kSubList, kWatchCount}, false},
      {"offered", kAdItems, kAdVariants, counted, {kMainList, kSubList, kWatchCount}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(Who::SampleUser);
    Answer(1, 2);
    UI_Page_World_Talk* page = OpenBoard(eWorldRole::Creator);
    ASSERT_NE(page, nullptr);
    server().SetFault(kMainList, Replying(c.items));
    server().SetFault(kSubList, Replying(c.variants));
    server().SetFault(kWatchCount, Replying(c.counter));
    ForgetRequests();
    page->onRequestAdReward();
    ASSERT_TRUE(WaitForQuietWire("the offer"));
    std::vector<std::string> asked;
    // Other requests may run beside the offer and are left out of the order.
    for (const std::string& p : PathsInOrder())
      if (p == kMainList || p == kSubList || p == kWatchCount) asked.push_back(p);
    EXPECT_EQ(asked, c.paths);
    EXPECT_FALSE(gm().OnLoading()) << "the cover is down";
    auto* offer = gm().GetUILoaded<UI::UI_Popup_Shop_RewardAd>();
    const bool shown = offer && offer->gameObject().activeSelf();
    EXPECT_EQ(shown, c.offerShown);
    if (!shown) continue;
    EXPECT_EQ(Field(kWatchCount, "item_key"), "77");
    EXPECT_EQ(Field(kWatchCount, "world_key"), "0");
    // The page is inactive while the offer covers it and has to wake again when the popup closes.
    EXPECT_FALSE(page->gameObject().activeSelf()) << "the board sleeps under the offer";
    offer->ClosePopup();
    host().RunFrames(2);
    EXPECT_TRUE(page->gameObject().activeSelf());
  }
}

// A pin changes the order of the whole board, so the first page is read again instead of moving
// one row.
TEST_F(StateWorldTalkTest, APinReloadsTheFirstPageAndTellsTheWorldHome) {
  BootAs(Who::SampleUser);
  Answer(1, 4);
  Pin(1);
  UI_Page_World_Talk* page = OpenBoard(eWorldRole::Owner);
  ASSERT_NE(page, nullptr);
  // The highest menu index, so 1 means two rows.
  EXPECT_EQ(page->modalMenu->MaxIndex(), 1) << "the owner's two rows";
  server().SetFault(kFixSort, Replying(R"({"result":{"err":0}})"));
  // Row 3 is post 102: the tab row, then 100, which is pinned, then 101.
  UI::UI_ContentsUnit_Comment* cell = page->ShownCellOfRow(3);
  ASSERT_NE(cell, nullptr);
  ForgetRequests();
  // The cell's menu is opened first, because the choice in the menu names a row of the menu and
  // not the post it is meant for.
  page->OnClickUnitMenu(cell, nullptr);
  page->OnClickModalMenu(0);
  ASSERT_TRUE(WaitForQuietWire("the pin and the reload"));
  EXPECT_EQ(Field(kFixSort, "key_type"), "1");
  // The request carries the full list of pins. The new one goes first with sort 1, and the old pin
  // 100 moves from 1 to 2.
  EXPECT_EQ(Field(kFixSort, "fixudpate"), R"([{"key":102,"sort":1},{"key":100,"sort":2}])");
  EXPECT_EQ(PagesAsked(), (std::vector<std::string>{"1/1"}));
}

TEST_F(StateWorldTalkTest, TheBellFollowsTheDeviceWhenTheAppComesBack) {
  // Shared with the permission objects made below, so that a change here is seen by the ones
  // already made.
  auto allowed = std::make_shared<bool>(true);
  AndroidNotificationStatus::SetMaker([allowed] {
    struct Switch : platform::NotificationPermission {
      std::shared_ptr<bool> on;
      bool AreNotificationsEnabled() override { return *on; }
    };
    auto s = std::make_unique<Switch>();
    s->on = allowed;
    return s;
  });
  BootAs(Who::SampleUser);
  Answer(1, 1);
  // The subscription stays at 1 throughout, so any change of the bell comes from the device's
  // setting.
  Subscribed(1);
  UI_Page_World_Talk* page = OpenBoard(eWorldRole::Creator);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->topBar->IsTalkAlarmOn());
  *allowed = false;
  // Losing and regaining the focus stands for a visit to the device's settings. The bell is read
  // again on the return, and a few frames let that happen.
  host().SetFocus(false);
  host().SetFocus(true);
  host().RunFrames(2);
  EXPECT_FALSE(page->topBar->IsTalkAlarmOn());
  *allowed = true;
  host().SetFocus(false);
  host().SetFocus(true);
  host().RunFrames(2);
  EXPECT_TRUE(page->topBar->IsTalkAlarmOn());
}

// A refresh starts again at page 1 but keeps the sort the user chose, and it fills the same page
// object instead of opening a new one.
TEST_F(StateWorldTalkTest, APullToRefreshReloadsInTheChosenSort) {
  BootAs(Who::SampleUser);
  Answer(1, 3);
  UI_Page_World_Talk* page = OpenBoard(eWorldRole::Creator);
  ASSERT_NE(page, nullptr);
  page->tabBar->onClickTab(1, 0, nullptr);
  ASSERT_TRUE(WaitForQuietWire("the like order"));
  ForgetRequests();
  EXPECT_TRUE(page->OnRefresh());
  ASSERT_TRUE(WaitForQuietWire("the reload"));
  EXPECT_EQ(PagesAsked(), (std::vector<std::string>{"1/2"}));
  EXPECT_EQ(Board(), page) << "the same page, reloaded";
  EXPECT_EQ(Keys(page).size(), 3u);
}

}  // namespace

namespace {

// Coming back to the board asks for the role in either case. The list is read again just when a
// sign-in happened meanwhile, since posts read before it were those of another user's view.
TEST_F(StateWorldTalkTest, ASignInBeneathReloadsTheBoardOnItsReturnAndEveryReturnAsksTheRole) {
  struct Case {
    const char* name;
    bool signedInBeneath;
    size_t lists;
  };
  for (const Case& c : {Case{"nothing happened", false, 0}, Case{"a sign-in happened", true, 1}}) {
    SCOPED_TRACE(c.name);
    BootAs(Who::SampleUser);
    Answer(1, 2);
    UI_Page_World_Talk* page = OpenBoard(eWorldRole::Creator);
    ASSERT_NE(page, nullptr);
    // Role 1 is read as Owner. The board was opened as Creator, so finding Owner afterwards proves
    // that the answer was applied.
    server().SetFault(kRole, Replying(R"({"result":{"err":0},"role":1})"));
    // Some other screen on top, so that the board is beneath when the message arrives.
    ASSERT_TRUE(Open("StateOtherUserInfo", std::make_shared<LoadStateParam>()));
    // The screens beneath hear the sign-in, as the sign-in screen tells them.
    if (c.signedInBeneath) gm().SendMessage(LoginMessage(), false);
    // Cleared after the message and before the pop, so that the counts below belong to the return
    // alone.
    ForgetRequests();
    gm().PopStateAsync();
    ASSERT_TRUE(WaitForState("StateWorldTalk"));
    ASSERT_TRUE(WaitForQuietWire("the return"));
    EXPECT_EQ(RequestsTo(kList).size(), c.lists);
    EXPECT_EQ(RequestsTo(kRole).size(), 1u);
    EXPECT_EQ(Board()->worldRole, eWorldRole::Owner) << "the role asked on the return";
    EXPECT_TRUE(Board()->isOwner);
  }
}

}  // namespace

namespace {

// Broken markup, dates or colours in one post must not stop the list: both rows arrive and the
// broken one still gets a cell.
TEST_F(StateWorldTalkTest, UnreadableDatesAndColoursShowThePostPlainly) {
  BootAs(Who::SampleUser);
  server().SetFault(kList,
                    Replying(R"({"result":{"err":0},"subscribe":0,"world_comment":{"data":[)"
                             R"({"comment_key":7,"nick_nm":"<b>굵게</color>","content":"<color=red>빨강</color>",)"
                             R"("create_dt":"어제쯤","end_dt":"2099-13-45 99:99:99","colour":"zzzzzz","fix_sort":99},)"
                             R"({"comment_key":8,"nick_nm":"다른독자","content":"😀","end_dt":"2099-01-01 00:00:00",)"
                             R"("colour":"ffc94d","fix_sort":99}]}})"));
  UI_Page_World_Talk* page = OpenBoard(eWorldRole::Creator);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(Keys(page), (std::vector<int>{7, 8}));
  // Row 0 is the tab row, so the two posts are rows 1 and 2.
  auto bad = page->scrollView->Datas()[1]->Data<WorldCommentStructure>();
  auto good = page->scrollView->Datas()[2]->Data<WorldCommentStructure>();
  EXPECT_FALSE(comment_records::IsHighlightLive(bad->endTime)) << "an unreadable end is long past";
  EXPECT_TRUE(comment_records::IsHighlightLive(good->endTime));
  // The owner's name isn't in the answer. The board fills it into the record from its own
  // parameter.
  EXPECT_EQ(bad->ownerName, kOwner);
  EXPECT_NE(page->ShownCellOfRow(1), nullptr);
}

}  // namespace
