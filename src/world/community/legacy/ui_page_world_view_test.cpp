/*
 * Runs the page in a booted host with a signed-in sample user and checks what records and taps
 * leave on screen, on the message broker and at the test server. World and Post build plain
 * records that a case then alters in the fields it is about. Several case tables reuse one page,
 * so they also show that a later record clears what an earlier one set. Tests of late or refused
 * answers set a server fault first and wait for the wire to fall quiet before judging.
 */
#include "world/community/legacy/ui_page_world_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/ui_contents_modal_menu.h"
#include "app/controls/ui_contents_unit_modal_menu.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_b.h"
#include "app/states/state_messages.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/report_state_param.h"
#include "kit/world/ui_contents_unit_world_category_list.h"
#include "net/world_requests.h"
#include "platform/device/share_sheet.h"
#include "platform/log/debug.h"
#include "platform/rx/message_broker.h"
#include "testing/feature_fixture.h"
#include "world/community/legacy/ui_contents_original_world_view.h"
#include "world/community/legacy/ui_contents_unit_discuss.h"
#include "world/community/legacy/ui_world_page_category.h"
#include "world/community/legacy/ui_world_page_novel.h"
#include "world/community/legacy/ui_world_page_talk.h"
#include "world/community/legacy/world_share_sheet_part.h"
#include "world/community/make/edit/edit_world_state_param.h"
#include "world/community/world_new_state_param.h"

namespace {

using UI::UI_Contents_Original_World_View;
using UI::UI_ContentsUnit_Discuss;
using UI::UI_Page_World_View;

// The test server knows this world as well: the delete test reads it back by this key. Likewise,
// tapping the book below opens its page.
constexpr int kWorld = 101;
constexpr const char* kOwner = "별빛작가";
constexpr int kBook = 1001;

// Without arguments this is an ordinary world that is neither original, contract nor personal. Its
// default owner is not the signed-in user, so isOwner is false unless a test passes another name.
WorldViewHomeStructure World(int original_type = 0, int personal_type = 0, std::string owner = kOwner) {
  WorldViewHomeStructure w;
  w.world_key = kWorld;
  w.title = "별빛 왕국";
  w.nick_nm = std::move(owner);
  w.original_type = original_type;
  w.personal_type = personal_type;
  w.lv = 7;
  w.usercnt = 12;
  w.limitcnt = 50;
  w.content = "소개";
  return w;
}

WorldCommentStructure Post(int key, std::string nick, std::string content) {
  WorldCommentStructure p;
  p.comment_key = key;
  p.nick_nm = std::move(nick);
  p.content = std::move(content);
  // The lowest value that does not count as pinned, so a post is unpinned unless a case lowers it.
  p.fix_sort = 99;
  p.create_dt = "2026-12-20 10:00:00";
  return p;
}

class WorldViewPageTest : public testhost::StoredContentFixture {
 protected:
  void SetUp() override { Boot(Who::SampleUser, WithPreference("Tutorial", 1)); }

  UI_Page_World_View* Page() {
    // A null page is recorded as a failure but does not stop the test from inside this helper, so
    // callers assert on the pointer before using it.
    auto* page = gm().ShowUI<UI_Page_World_View>();
    EXPECT_NE(page, nullptr);
    return page;
  }
  // The titles of the menu rows in use, in order.
  static std::vector<std::string> MenuRows(UI_Page_World_View& page) {
    std::vector<std::string> rows;
    // Bounded by the page's actions, because the menu may hold more cells than the current role
    // uses. The second bound keeps the index inside the cells.
    for (size_t i = 0; i < page.MenuActions().size() && i < page.modalMenu->units.size(); ++i)
      rows.push_back(page.modalMenu->units[i]->txtTitle->text);
    return rows;
  }
};

// The limit counts characters, not bytes: 51 Hangul syllables take 153 bytes in UTF-8 and still
// stay closed. Two breaks with text between them make the text expandable, but two in a row, which
// leave an empty line, do not.
TEST_F(WorldViewPageTest, TheIntroductionOpensOutPastFiftyOneCharactersOrTwoLineBreaks) {
  const struct {
    const char* name;
    std::string content;
    bool expandable;
  } cases[] = {
      {"51 characters on one line", std::string(51, 'a'), false},
      {"52 characters on one line", std::string(52, 'a'), true},
      {"51 Hangul characters",
       [] {
         std::string s;
         for (int i = 0; i < 51; ++i) s += "별";
         return s;
       }(),
       false},
      {"two lines", "첫 줄\n둘째 줄", false},
      {"three lines", "첫 줄\n둘째 줄\n셋째 줄", true},
      {"three lines with carriage returns", "첫 줄\r\n둘째 줄\r\n셋째 줄", true},
      {"an empty line between two", "첫 줄\n\n둘째 줄", false},
      {"empty", "", false},
  };
  UI_Page_World_View* page = Page();
  ASSERT_NE(page, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UI_Contents_Original_World_View::IsExpandable(c.content), c.expandable);
    // The same text also goes through the page, so the rule and the widgets are checked against
    // each other.
    WorldViewHomeStructure world = World();
    world.content = c.content;
    page->SetData(kWorld, world, {});
    UI_Contents_Original_World_View* header = page->header;
    EXPECT_TRUE(header->objSummaryShort->activeSelf());
    EXPECT_FALSE(header->objSummaryLong->activeSelf());
    EXPECT_EQ(header->objOpen->activeSelf(), c.expandable);
    EXPECT_EQ(header->btnSummaryShort->interactable, c.expandable);
    // Carriage returns must not reach the label, whichever line ending the record used.
    EXPECT_EQ(header->txtSummaryShort->text.find('\r'), std::string::npos);
    if (!c.expandable) continue;
    // Opens the long text and then closes it by tapping it, so the next case starts from the short
    // form.
    ASSERT_TRUE(Tap(header->btnSummaryShort->gameObject().Path()));
    EXPECT_TRUE(header->objSummaryLong->activeSelf());
    EXPECT_TRUE(header->objClose->activeSelf());
    ASSERT_TRUE(Tap(header->btnSummaryLong->gameObject().Path()));
    EXPECT_TRUE(header->objSummaryShort->activeSelf());
  }
}

// Goes from the owner's four rows down to a visitor's single one on one page, so rows left over
// from a longer menu would show up as a mismatch. The personal world is the case where neither
// bottom button appears.
TEST_F(WorldViewPageTest, TheMenuTheBarAndTheBottomButtonFollowTheRole) {
  using T = UI::UI_Contents_MainMenuBar::eType;
  const std::vector<std::string> shareReport = {TxtMgr::Get("Modal_Share"), TxtMgr::Get("Alert_Report_Title")};
  const struct {
    const char* name;
    eWorldRole role;
    int original_type;
    int personal_type;
    std::vector<std::string> rows;
    T bar;
    bool join;
    bool write;
  } cases[] = {
      {"owner",
       eWorldRole::Owner,
       0,
       0,
       {TxtMgr::Get("Title_Edit_World"), TxtMgr::Get("Modal_Category"), TxtMgr::Get("Modal_Share"),
        TxtMgr::Get("Modal_Del_World")},
       T::Type_WorldView,
       false,
       true},
      {"manager",
       eWorldRole::Manager,
       0,
       0,
       {TxtMgr::Get("Modal_Share"), TxtMgr::Get("Do_Leave"), TxtMgr::Get("Alert_Report_Title")},
       T::Type_WorldView,
       false,
       true},
      {"creator of an official world",
       eWorldRole::Creator,
       1,
       0,
       {TxtMgr::Get("Modal_Share"), TxtMgr::Get("Do_Leave")},
       T::Type_WorldView,
       false,
       true},
      {"visitor", eWorldRole::Not_Joined, 0, 0, shareReport, T::Type_WorldView, true, false},
      {"visitor of a personal world", eWorldRole::Not_Joined, 0, 1, shareReport, T::Type_WorldView, false, false},
      {"visitor of an official world",
       eWorldRole::Not_Joined,
       1,
       0,
       {TxtMgr::Get("Modal_Share")},
       T::Type_WorldView_No_Menu,
       true,
       false},
      {"visitor of a contract world",
       eWorldRole::Not_Joined,
       2,
       0,
       {TxtMgr::Get("Modal_Share")},
       T::Type_WorldView_No_Menu,
       true,
       false},
  };
  UI_Page_World_View* page = Page();
  ASSERT_NE(page, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Role first: SetData builds the menu from it, and in the other order the rows would belong to
    // the previous case.
    page->SetRole(c.role, false);
    page->SetData(kWorld, World(c.original_type, c.personal_type), {});
    EXPECT_EQ(MenuRows(*page), c.rows);
    // The bar's type is checked by its effect, which is whether the menu button can be seen.
    EXPECT_EQ(page->topBar->btnMenu->gameObject().activeSelf(), c.bar == T::Type_WorldView);
    EXPECT_EQ(page->btnJoin->gameObject().activeSelf(), c.join);
    EXPECT_EQ(page->btnWrite->gameObject().activeSelf(), c.write);
  }
}

// The quiet case has to come first, since the capture holds on to what was logged and an earlier
// error would spoil the negative check.
TEST_F(WorldViewPageTest, AnIndexBeyondTheMenuIsLoggedExceptForAVisitorOfAnOfficialWorld) {
  Debug::Capture log;
  UI_Page_World_View* page = Page();
  ASSERT_NE(page, nullptr);
  page->SetRole(eWorldRole::Not_Joined, false);
  page->SetData(kWorld, World(1), {});
  // The visitor's menu here has the share row at 0 and nothing else, so 1 is the first index past
  // its end.
  page->OnClickModalMenu(1);
  EXPECT_FALSE(log.ContainsError("is not managed"));
  page->SetData(kWorld, World(0), {});
  // An ordinary world adds the report row at 1, so the first index past the end is now 2.
  page->OnClickModalMenu(2);
  EXPECT_TRUE(log.ContainsError("[2] is not managed!"));
}

TEST_F(WorldViewPageTest, OnlyTheFirstTabAskedIsPublishedUntilTheChangeEnds) {
  struct Listener : platform::Owner {
  } listener;
  std::vector<int> published;
  // The broker is shared, so the subscription is tied to a local owner and ends with it, before a
  // later test can write to this vector.
  platform::MessageBroker::Default().Receive<GoToHomeMessage>(
      listener.lifetime(), [&](const GoToHomeMessage& m) { published.push_back(m.tabIndex); });
  UI_Page_World_View* page = Page();
  ASSERT_NE(page, nullptr);
  page->SetData(kWorld, World(), {});
  // Tab 2 is published and starts a change, so 3 is dropped. RefreshUi ends the change; the second
  // tap on 2 is dropped because that tab is current, and 1 is published, leaving 2 and 1.
  page->OnClickTab(2, 0);
  page->OnClickTab(3, 0);
  page->RefreshUi(WorldJoinMessage::eResult::Requested);
  page->OnClickTab(2, 0);
  page->OnClickTab(1, 0);
  EXPECT_EQ(published, (std::vector<int>{2, 1}));
}

// There are five cells but the preview fills at most four, so the last stays hidden even with six
// posts.
TEST_F(WorldViewPageTest, TheTalkPreviewShowsFourPostsAndHidesTheCellsPastThem) {
  UI_Page_World_View* page = Page();
  ASSERT_NE(page, nullptr);
  page->SetData(kWorld, World(), {});
  UI::UI_WorldPage_TALK* talk = page->talk;
  ASSERT_EQ(talk->unitDiscuss.size(), 5u);
  auto shown = [&] {
    std::vector<std::string> texts;
    // A hidden cell may still hold old text, so it is listed as a dash instead of by its label.
    for (UI_ContentsUnit_Discuss* cell : talk->unitDiscuss)
      texts.push_back(cell->gameObject().activeSelf() ? cell->txtComment->text : "-");
    return texts;
  };
  std::vector<WorldCommentStructure> six;
  for (int i = 1; i <= 6; ++i) six.push_back(Post(i, "독자" + std::to_string(i), "글 " + std::to_string(i)));
  const struct {
    const char* name;
    std::vector<WorldCommentStructure> posts;
    std::vector<std::string> cells;
    bool empty;
  } cases[] = {
      {"six posts", six, {"글 1", "글 2", "글 3", "글 4", "-"}, false},
      {"two posts after six", {six[0], six[1]}, {"글 1", "글 2", "-", "-", "-"}, false},
      {"none", {}, {"-", "-", "-", "-", "-"}, true},
  };
  // The order is part of the test: two posts after six must hide the third and fourth cells, which
  // were just in use.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    page->SetTalkData(c.posts);
    EXPECT_EQ(shown(), c.cells);
    EXPECT_EQ(talk->objEmpty->activeSelf(), c.empty);
    EXPECT_EQ(talk->objUnits->activeSelf(), !c.empty);
  }
  EXPECT_EQ(talk->txtEmpty->text, TxtMgr::Get("Alert_World_No_Discuss"));
}

TEST_F(WorldViewPageTest, APostShowsItsPinOwnerMarkHighlightAndBlockAsItsRecordSays) {
  const std::string official = TxtMgr::Get("FM_Official_NickName");
  const std::string originalOwner = TxtMgr::Get("WorldView_Original_Owner");
  struct Case {
    const char* name;
    WorldCommentStructure post;
    std::string ownerName;
    bool pinned;
    bool ownerMark;
    bool white;
    std::string nick;
    std::string level;
  };
  WorldCommentStructure pinned = Post(1, "독자", "고정된 글");
  // One below kNotPinnedFrom, the highest value that still counts as pinned.
  pinned.fix_sort = 98;
  WorldCommentStructure officialPost = Post(2, official, "공지");
  WorldCommentStructure live = Post(3, "독자", "강조");
  // A highlight needs a colour and an end that has not passed. The far-off end keeps it live
  // whenever the test runs.
  live.colour = "FF0000";
  live.end_dt = "2999-01-01 00:00:00";
  live.lv = 4;
  // Differs from the live post by its end date alone, so a white background can only come from the
  // expiry.
  WorldCommentStructure over = live;
  over.end_dt = "2000-01-01 00:00:00";
  WorldCommentStructure blocked = Post(4, "차단된이", "글");
  // The portrait address and level are filled on purpose: the case then shows that blocking hides
  // them, not that they were absent.
  blocked.user_block_type = 1;
  blocked.profile_url = "profile/x.png";
  blocked.lv = 9;
  const Case cases[] = {
      {"pinned at 98", pinned, kOwner, true, false, true, "독자", "Lv.0"},
      {"not pinned at 99", Post(5, kOwner, "주인 글"), kOwner, false, true, true, kOwner, "Lv.0"},
      {"official account in an official world", officialPost, originalOwner, false, true, true, official, "Lv.0"},
      {"live highlight", live, kOwner, false, false, false, "독자", "Lv.4"},
      {"highlight past its end", over, kOwner, false, false, true, "독자", "Lv.4"},
      {"blocked writer", blocked, kOwner, false, false, true, TxtMgr::Get("Blocked_Nickname"), ""},
  };
  UI_Page_World_View* page = Page();
  ASSERT_NE(page, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Goes to the talk section directly, because the owner name varies by case. Every case lands
    // in the first cell, so a pin or highlight from the one before has to be cleared.
    page->talk->SetData({c.post}, c.ownerName);
    UI_ContentsUnit_Discuss* cell = page->talk->unitDiscuss[0];
    EXPECT_EQ(cell->objFixed->activeSelf(), c.pinned);
    EXPECT_EQ(cell->objOwner->activeSelf(), c.ownerMark);
    const platform::Color bg = cell->imgBg->color;
    // White is compared exactly per channel; alpha is left out.
    EXPECT_EQ(bg.r == 1 && bg.g == 1 && bg.b == 1, c.white);
    EXPECT_EQ(cell->txtNickName->text, c.nick);
    EXPECT_EQ(cell->txtLevel->text, c.level);
    // The preview shows no report button.
    EXPECT_FALSE(cell->btnReport->gameObject().activeSelf());
  }
  // A blocked writer's portrait is never asked for.
  EXPECT_TRUE(WaitForQuietWire("no portrait"));
}

// Three row cells exist for two categories, so the third must be hidden. The number in brackets is
// 0, as the test sets no count.
TEST_F(WorldViewPageTest, CategoryRowsBeyondTheListAreHidden) {
  UI_Page_World_View* page = Page();
  ASSERT_NE(page, nullptr);
  int seeMore = 0;
  std::vector<WorldCategoryDetailTopScrollData> two(2);
  two[0].categoryName = "인물";
  two[1].categoryName = "장소";
  page->SetCategoryData(two, &gm(), [&] { ++seeMore; });
  // A second call replaces the see-more callback. The final 10 proves it: the old callback alone
  // would give 1, and both together 11.
  page->SetCategoryData(two, &gm(), [&] { seeMore += 10; });
  ASSERT_EQ(page->category->categories.size(), 3u);
  EXPECT_EQ(page->category->categories[1]->textTitle->text, "장소(0)");
  EXPECT_TRUE(page->category->categories[1]->gameObject().activeSelf());
  EXPECT_FALSE(page->category->categories[2]->gameObject().activeSelf());
  ASSERT_TRUE(Tap(page->category->btnSeeMore->gameObject().Path()));
  EXPECT_EQ(seeMore, 10);
}

// The answer is held back until after the page is destroyed. The loading cover has to go with the
// page, and the late answer must not bring it back.
TEST_F(WorldViewPageTest, ALikeAnsweredAfterThePageIsGoneLeavesNoCover) {
  UI_Page_World_View* page = Page();
  ASSERT_NE(page, nullptr);
  page->SetData(kWorld, World(), {});
  server().SetFault("/api/worldpagehome/worldlikeclick ", {backend::Fault::Delay, 200, "", 2.0, 1});
  page->header->OnClickLike();
  AdvanceSeconds(0.1);
  // Shows that the cover was really up, without which its absence later would prove nothing.
  EXPECT_TRUE(gm().OnLoading());
  gm().DestroyUI(page);
  AdvanceSeconds(0.1);
  EXPECT_FALSE(gm().OnLoading());
  ASSERT_TRUE(WaitForQuietWire("the late like"));
  AdvanceSeconds(0.5);
  EXPECT_FALSE(gm().OnLoading());
}

// The second like is compared with the first one's result, not with fixed values, so the test does
// not depend on whether the stored world was already liked.
TEST_F(WorldViewPageTest, ALikeShowsTheServersCountAndASecondTakesItBack) {
  UI_Page_World_View* page = Page();
  ASSERT_NE(page, nullptr);
  page->SetData(kWorld, World(), {});
  page->header->OnClickLike();
  ASSERT_TRUE(RunUntil([&] { return !gm().OnLoading(); }, "the like's answer"));
  ASSERT_TRUE(WaitForQuietWire("the like"));
  const bool liked = page->header->objLikeOn->activeSelf();
  const std::string count = page->header->txtLikeCount->text;
  page->header->OnClickLike();
  ASSERT_TRUE(WaitForQuietWire("the second like"));
  EXPECT_NE(page->header->objLikeOn->activeSelf(), liked);
  EXPECT_NE(page->header->txtLikeCount->text, count);
  // Each tap must have reached the server, so the change back is not just a local switch.
  EXPECT_EQ(RequestsTo("/api/worldpagehome/worldlikeclick ").size(), 2u);
}

// Counterpart of the next test: the same tap, but the page is gone before the book is answered, so
// the current state must not change.
TEST_F(WorldViewPageTest, ABookAskedForAfterThePageIsGoneOpensNothing) {
  UI_Page_World_View* page = Page();
  ASSERT_NE(page, nullptr);
  page->SetData(kWorld, World(), {});
  const std::string before = CurrentStateName();
  server().SetFault("/api/bookpage", {backend::Fault::Delay, 200, "", 2.0, 1});
  page->novel->OnClickUnit(kBook, "책");
  AdvanceSeconds(0.1);
  gm().DestroyUI(page);
  host().RunFrames(1);
  // Makes sure the request did go out. An unchanged state would otherwise also pass if the tap had
  // done nothing.
  ASSERT_TRUE(WaitForRequest("/api/bookpage"));
  ASSERT_TRUE(WaitForQuietWire("the late book"));
  AdvanceSeconds(0.5);
  EXPECT_EQ(CurrentStateName(), before);
}

TEST_F(WorldViewPageTest, ATappedBookOpensItsPage) {
  UI_Page_World_View* page = Page();
  ASSERT_NE(page, nullptr);
  page->SetData(kWorld, World(), {});
  page->novel->OnClickUnit(kBook, "책");
  EXPECT_TRUE(WaitForState("StateNovel"));
}

}  // namespace

namespace {

// The role is Owner in both cases, and only the record's nickname differs. That shows the edit
// screen is chosen by name and not by role.
TEST_F(WorldViewPageTest, EditOpensTheOwnersHubOrTheNameStepForAnyoneElse) {
  const struct {
    const char* name;
    std::string owner;
    const char* screen;
  } cases[] = {
      {"owner", testhost::FeatureFixture::kSampleNickname, "StateEditWorld"},
      {"anyone else", kOwner, "StateMakeWorld_Name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UI_Page_World_View* page = Page();
    ASSERT_NE(page, nullptr);
    page->SetRole(eWorldRole::Owner, false);
    WorldViewHomeStructure world = World(0, 0, c.owner);
    world.content = "세계 소개";
    // The nested braces make a list with one default tag, which is the count checked in the edit
    // param below.
    page->SetData(kWorld, world, {{}});
    page->OnClickEdit();
    ASSERT_TRUE(RunUntil([&] { return CurrentStateName() == c.screen; }, c.screen));
    const StateParamPtr& sent = gm().CurrentState()->StateParam;
    // The param's type tells which screen was opened, so a failed cast here means the name step is
    // expected instead.
    if (auto edit = std::dynamic_pointer_cast<EditWorldStateParam>(sent)) {
      EXPECT_EQ(edit->worldKey, kWorld);
      EXPECT_EQ(edit->worldInfo.title, "별빛 왕국");
      EXPECT_EQ(edit->worldTags.size(), 1u);
    } else {
      auto name = std::dynamic_pointer_cast<WorldNewStateParam>(sent);
      ASSERT_NE(name, nullptr);
      EXPECT_EQ(name->modifyType, eWorldModifyType::MainInfo);
      EXPECT_EQ(name->worldKey, kWorld);
      EXPECT_EQ(name->worldName, "별빛 왕국");
      EXPECT_EQ(name->worldIntroduce, "세계 소개");
    }
    // Removes the page and the pushed screen, so the second case starts from the same state as the
    // first.
    gm().DestroyUI(page);
    gm().PopState(false);
    ASSERT_TRUE(Settle());
  }
}

}  // namespace

namespace {

// The refusal runs first, because the other case really removes the world from the test server.
TEST_F(WorldViewPageTest, ADeleteGoesBackOnlyWhenTheServerTookItAndAReadShowsTheWorldGone) {
  const struct {
    const char* name;
    std::string reply;
    bool deleted;
  } cases[] = {
      {"refused", R"({"result":{"err":3,"msg":"refused"}})", false},
      {"taken", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server().ClearFaults();
    // With no canned reply the server handles the delete itself, which is what makes the later
    // read meaningful.
    if (!c.reply.empty()) server().SetFault("/api/worldpagehome/delete", testhost::Replying(c.reply));
    UI_Page_World_View* page = Page();
    ASSERT_NE(page, nullptr);
    bool wentBack = false;
    // Replaces the bar's back handler, so leaving the page is noted rather than carried out.
    page->topBar->onClickBack = [&] { wentBack = true; };
    page->SetRole(eWorldRole::Owner, false);
    page->SetData(kWorld, World(), {});
    page->OnClickDelete();
    auto* ask = gm().GetUILoaded<UI::UI_Popup_Common_B>();
    ASSERT_TRUE(ask && ask->gameObject().activeSelf());
    ASSERT_TRUE(Tap(ask->btnYes->gameObject().Path()));
    ASSERT_TRUE(WaitForRequest("/api/worldpagehome/delete"));
    ASSERT_TRUE(WaitForQuietWire("the delete"));
    EXPECT_EQ(wentBack, c.deleted);
    // The yes-or-no question and the failure notice are different popups; this one may not have
    // been created at all when the delete was accepted.
    auto* notice = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    EXPECT_EQ(notice && notice->gameObject().activeSelf(), !c.deleted);
    // Put away by hand, since a notice left visible would look like a failure in the next case.
    if (notice) notice->gameObject().SetActive(false);
    // Reads from the server rather than from the page, so success means the world is gone there
    // and not just that the screen was left.
    const WorldViewHome_Ack reread = Call(&WorldRequests::ReqWorldViewHome, kWorld);
    EXPECT_EQ(reread.result.err == 0 && !reread.worldlist.empty(), !c.deleted);
    // Otherwise the next wait for a delete request could be met by this one.
    ForgetRequests();
  }
}

}  // namespace

namespace {

// For a visitor of an ordinary world row 0 shares and row 1 reports. The sample user is signed in,
// so the report opens directly and not by way of the login screen.
TEST_F(WorldViewPageTest, AVisitorsMenuSharesTheWorldsLinkAndReportsTheWorld) {
  UI_Page_World_View* page = Page();
  ASSERT_NE(page, nullptr);
  page->SetRole(eWorldRole::Not_Joined, false);
  page->SetData(kWorld, World(), {});
  auto sheet = std::make_unique<platform::ScriptedShareSheet>();
  // Ownership moves to the share part on the next line, so the raw pointer is kept for reading and
  // is good until another sheet is set.
  platform::ScriptedShareSheet* shared = sheet.get();
  WorldShareSheetPart::Set(std::move(sheet));
  page->OnClickModalMenu(0);
  host().RunFrames(2);
  ASSERT_EQ(shared->requests.size(), 1u);
  EXPECT_EQ(shared->requests[0].subject, TxtMgr::Get("App_Name"));
  EXPECT_FALSE(shared->requests[0].text.empty());
  EXPECT_EQ(shared->requests[0].text, shared->requests[0].url);
  // Puts a regular sheet back for later tests. The scripted one may be gone after this, so its
  // requests are checked above.
  WorldShareSheetPart::Set(std::make_unique<platform::LocalShareSheet>());

  page->OnClickModalMenu(1);
  ASSERT_TRUE(WaitForState("StateReport"));
  const auto* report = dynamic_cast<const ReportStateParam*>(gm().CurrentState()->StateParam.get());
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->reportType, eReportType::World);
  EXPECT_EQ(report->targetKey, kWorld);
  EXPECT_EQ(report->strTarget, "별빛 왕국");
}

}  // namespace
