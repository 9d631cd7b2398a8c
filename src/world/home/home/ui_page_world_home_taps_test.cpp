// A world home widget's tap, over real HTTP against the loopback backend: where each action leads and with what,
// that edit mode only selects, the like, and the vote widget's choices and end button.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_media_player.h"
#include "content/tables/data_rows.h"
#include "content/tables/world_widget_catalogue.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/world_category_add_select_state_param.h"
#include "kit/world/world_category_detail_state_param.h"
#include "platform/scene/widgets.h"
#include "testing/feature_fixture.h"
#include "world/categories/state_world_category_detail_list.h"
#include "world/categories/state_world_manage_category_list.h"
#include "world/community/members/state_world_member_rank.h"
#include "world/community/members/world_member_rank_state_param.h"
#include "world/community/talk/state_world_talk.h"
#include "world/home/home/state_world_home.h"
#include "world/home/home/ui_page_world_home.h"
#include "world/home/home/ui_world_home_button_collection.h"
#include "world/home/members/state_world_daily_members.h"
#include "world/home/members/state_world_vote_members.h"
#include "world/home/members/world_vote_members_state_param.h"
#include "world/home/widgets/abstract_widget.h"
#include "world/home/widgets/ui_widget_daily.h"
#include "world/home/widgets/ui_widget_icon2.h"
#include "world/home/widgets/ui_widget_image.h"
#include "world/home/widgets/ui_widget_page.h"
#include "world/home/widgets/ui_widget_vote.h"
#include "world/home/world_common_state_param.h"
#include "writing/novels/state_novel_list.h"

namespace {

using GameState::StateWorldHome;
using testhost::Replying;
using UI::AbstractWidget;
using UI::UI_Page_World_Home;

// The world every test opens. HomeReply answers world_key 0, so a parameter or request field equal
// to 101 shows that the key came from the opening parameter and not from the record.
constexpr int kWorld = 101;
constexpr const char* kRole = "/api/worldpagehome/role";
constexpr const char* kHome = "/api/authworldpagehome_V1";
constexpr const char* kHomeGuest = "/api/worldpagehome_V1";
// The space at the end is part of the string. SetFault and RequestsTo both take this constant, and
// the test that expects one like at this path depends on it matching what the client sends.
constexpr const char* kLike = "/api/worldpagehome/worldlikeclick ";
constexpr const char* kAttend = "/api/worldwidget/attend";
// Role numbers as the backend answers them. The page turns them into eWorldRole, so kOwner comes
// back as eWorldRole::Owner in the parameters of the opened screens.
constexpr int kOwner = 1;
constexpr int kManager = 2;
constexpr int kNotJoined = 0;
constexpr const char* kOwnerNick = "은빛여우";
constexpr const char* kTitle = "별빛 왕국 🌟";
constexpr const char* kVoteView = "/api/world/voteviewauth";
constexpr const char* kVoteViewGuest = "/api/world/voteview";
constexpr const char* kVoteCast = "/api/world/votecast";
constexpr const char* kVoteCancel = "/api/world/votecancel";
constexpr const char* kVoteEnd = "/api/world/voteend";
// The join starts by asking for the user's standing in the world.
constexpr const char* kJoin = "/api/worldpagehome/worldmembercheck";
// The sample vote widget of world 101's second page.
constexpr int32_t kVoteRow = 11;
// Has to stay equal to the world_vote_key that VoteReply writes out as a plain 6, because the test
// that ends a vote compares the sent field with it.
constexpr int32_t kVoteKey = 6;

// The vote the widget loads: its option bits, its end, and which of its three choices (keys 31, 32, 33) the user
// voted for.
std::string VoteReply(int option, const std::string& endDt, std::vector<bool> mine = {false, false, false}) {
  // Choice i gets key 31 + i, sort i and count i + 1, so the default reply holds keys 31, 32, 33
  // with counts 1, 2, 3. A choice is marked as voted by a non-zero user_key, 10001, and left
  // unmarked by 0.
  std::string list;
  for (size_t i = 0; i < mine.size(); ++i) {
    if (!list.empty()) list += ",";
    list += R"({"world_vote_list_key":)" + std::to_string(31 + i) + R"(,"world_vote_key":6,"content":"선택 )" +
            std::to_string(i + 1) + R"(","property":"","sort":)" + std::to_string(i) + R"(,"vote_cnt":)" +
            std::to_string(i + 1) + R"(,"user_key":)" + (mine[i] ? "10001" : "0") + "}";
  }
  // The property is JSON inside a JSON string, so its quotes carry backslashes that the raw
  // literal passes on unchanged. With option 2 it arrives as {"type":2,"data":""} once the outer
  // reply is parsed.
  return R"({"result":{"err":0},"world_vote":{"world_vote_key":6,"title":"다음 무대는? 🗺️","property":"{\"type\":)" +
         std::to_string(option) + R"(,\"data\":\"\"}","end_dt":")" + endDt + R"("},"world_vote_list":[)" + list + "]}";
}
// The answer to a cast or a cancel. Tests pick a count that adding one would not give, such as 5
// for a choice that stood at 1, to show that the widget takes the backend's number.
std::string CastReply(int count) { return R"({"result":{"err":0},"vote_cnt":)" + std::to_string(count) + "}"; }

// The world's home record, autotype 1, in the common background mode with the default picture.
std::string HomeReply() {
  return std::string(R"({"result":{"err":0},"worldlist":[{"world_key":0,"title":")") + kTitle +
         R"(","original_type":1,"personal_type":0,"nick_nm":")" + kOwnerNick +
         R"(","autotype":1,"limitcnt":50,"world_like_cnt":7,"world_like_status":0,)"
         R"("property":"{\"url\":\"\",\"tableKey\":26,\"isMultipleBg\":false,\"themeKey\":0}"}],"worldtag":[]})";
}

// Holds the steps the tests share. OpenWorld must come first, since it boots the client and yields
// the page; WidgetOfRow and LoadedVote then look up widgets on that page, and the test passes them
// to the page's click methods. Asked and Answer read and close the popup a tap may have raised.
class WorldHomeTapsTest : public testhost::FeatureFixture {
 protected:
  // Opens world kWorld, whose pages hold the sample widgets, in the role the backend is told to answer.
  UI_Page_World_Home* OpenWorld(Who who, int role, const std::string& vote = VoteReply(0, "2030-12-31 23:59:00")) {
    if (!BootWithContentTables(who)) return nullptr;
    gm().LoadToastMessage();
    // The replies are scripted before the state is pushed because the load itself asks for them. A
    // guest's vote and home record are requested at paths of their own, so the fault has to follow
    // who is signed in.
    server().SetFault(who == Who::Guest ? kVoteViewGuest : kVoteView, Replying(vote));
    server().SetFault(kRole, Replying(R"({"result":{"err":0},"role":)" + std::to_string(role) + "}"));
    server().SetFault(who == Who::Guest ? kHomeGuest : kHome, Replying(HomeReply()));
    auto param = std::make_shared<WorldCommonStateParam>();
    param->worldKey = kWorld;
    // The sender is handed over as a weak pointer, so the parameter does not keep the previous
    // state alive.
    param->senderState = gm().CurrentState()->weak_from_this();
    gm().PushStateAsync<StateWorldHome>(param);
    if (!WaitForState("StateWorldHome") || !WaitForQuietWire("the world home's load")) return nullptr;
    UI_Page_World_Home* page = Current<StateWorldHome>()->Page();
    // A quiet wire does not yet mean that the pages are built, so this also waits for two of them;
    // the vote widget stands on the second.
    if (!page || !RunUntil([page] { return page->pages.size() >= 2; }, "the home's pages")) return nullptr;
    // Drops the requests of the load, so that what a test counts afterwards was sent by its own
    // taps.
    ForgetRequests();
    return page;
  }

  // The widget of the catalogue row on any page; one is placed on the first page when none stands there.
  AbstractWidget* WidgetOfRow(UI_Page_World_Home* page, int32_t row) {
    for (UI::UI_Widget_Page* p : page->pages) {
      for (AbstractWidget* w : p->Widgets()) {
        // A widget without a table row is passed over, since it has no id to compare.
        if (w->TableData() && w->TableData()->id == row) return w;
      }
    }
    WorldWidgetCatalogue::Row data = WorldWidgetCatalogue::Loaded().Find(row);
    if (!data) return nullptr;
    // The callback shares ownership of this slot. Should the widget arrive only after RunUntil has
    // given up and this method has returned, the write still lands in live memory.
    auto placed = std::make_shared<AbstractWidget*>(nullptr);
    std::shared_ptr<const bool> done = host().StartOnHost(
        page->AddWidgetImpl(data.get(), page->pages.front(), 0, 6, [placed](AbstractWidget* w) { *placed = w; }));
    RunUntil([&] { return *done; }, "the widget placed");
    // Still null when no widget was placed in time, which callers catch with their own null check.
    return *placed;
  }

  // Gives the current state's parameter as Param, or null when there is no state, no parameter or
  // one of another type. A caller's check against null therefore also proves that the screen was
  // opened with the right kind of parameter.
  template <class Param>
  std::shared_ptr<Param> ParamOfCurrent() {
    GameState::AbstractGameState* state = gm().CurrentState();
    if (!state) return nullptr;
    // A screen that takes its parameter on loading keeps it as its cached one.
    return std::dynamic_pointer_cast<Param>(state->StateParam ? state->StateParam : state->CachedStateParam());
  }

  // The vote widget as it shows the scripted vote.
  UI::UI_Widget_Vote* LoadedVote(UI_Page_World_Home* page) {
    // The cast gives null for a widget of another type as well as for a missing one. The wait for
    // three entries matches the three choices VoteReply lists by default; a reply with another
    // number of choices would make it time out.
    auto* vote = dynamic_cast<UI::UI_Widget_Vote*>(WidgetOfRow(page, kVoteRow));
    if (!vote || !RunUntil([vote] { return vote->Datas().size() == 3; }, "the vote's choices")) return nullptr;
    // The request that loaded the vote is dropped here, so that the lists of paths compared later
    // hold only casts and cancels.
    ForgetRequests();
    return vote;
  }
  // The text of the one-title popup now up; nothing when none is.
  std::optional<std::string> Asked() {
    // A popup that was closed may still be loaded, so being loaded is not enough: it has to be
    // active in the hierarchy to count as asking something.
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    if (!popup || !popup->gameObject().activeInHierarchy() || !popup->txtContents) return std::nullopt;
    return popup->txtContents->text;
  }
  // Presses yes or no on the popup and lets the result play out. The fatal check inside leaves
  // only this method, so a missing popup fails the test without ending its body at once.
  void Answer(bool yes) {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    ASSERT_NE(popup, nullptr);
    // A popup of one confirm button has nothing to answer; it is closed.
    if (popup->onResult)
      popup->onResult(yes ? UI::ePopupResult::Yes : UI::ePopupResult::No);
    else
      gm().HideUI<UI::UI_Popup_Common_AB>();
    Settle();
  }

  // Leaves the screen a tap has opened. It is true only once the home is the current state again,
  // which the next tap of a loop needs.
  bool BackToHome() {
    gm().PopStateAsync();
    return WaitForState("StateWorldHome");
  }
};

// One home serves all the cases: each taps a widget, inspects the parameter of the screen it
// opened and goes back. The page and home pointers are taken once, so the test relies on the home
// staying alive beneath the opened screen.
TEST_F(WorldHomeTapsTest, EveryActionOpensItsScreenWithTheWorldsFields) {
  UI_Page_World_Home* page = OpenWorld(Who::SampleUser, kOwner);
  ASSERT_NE(page, nullptr);
  StateWorldHome* home = Current<StateWorldHome>();
  // The row is the catalogue id that WidgetOfRow looks for, and check runs while the opened screen
  // is current. A fatal failure in check leaves only that lambda, so the loop still returns to the
  // home.
  struct Case {
    const char* name;
    int32_t row;
    const char* state;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"characters", 1, "StateWorldCategoryDetailList",
       [&] {
         auto p = ParamOfCurrent<WorldCategoryDetailStateParam>();
         ASSERT_NE(p, nullptr);
         EXPECT_EQ(p->worldListKey, home->WorldListKey());
         EXPECT_EQ(p->categoryName, home->CharCategoryTitle());
         EXPECT_EQ(p->worldRole, eWorldRole::Owner);
         EXPECT_EQ(p->categoryKey, 2);
         EXPECT_EQ(p->worldKey, kWorld);
         EXPECT_TRUE(p->isOriginal);
         EXPECT_EQ(p->worldTitle, kTitle);
         EXPECT_FALSE(p->isPersonal);
         EXPECT_EQ(p->textureWorldBg, page->CurrentBgPicture());
         // The comparison above would also hold for two nulls, so this line makes sure that there
         // is a picture to hand over.
         EXPECT_NE(p->textureWorldBg, nullptr) << "the common background row 26 is shown";
       }},
      {"categories", 2, "StateWorldManage_CategoryList",
       [&] {
         auto p = ParamOfCurrent<WorldCategoryAddSelectStateParam>();
         ASSERT_NE(p, nullptr);
         EXPECT_EQ(p->worldKey, kWorld);
         EXPECT_EQ(p->worldRole, eWorldRole::Owner);
         EXPECT_TRUE(p->isOriginal);
         EXPECT_EQ(p->worldTitle, kTitle);
         // Follows from the home record: original_type 1 with personal_type 0 counts as type 2.
         EXPECT_EQ(p->world_type_for_ga, 2);
         EXPECT_TRUE(p->isExcludeCharacter);
         EXPECT_TRUE(p->isAutoAdd);
         EXPECT_EQ(p->textureWorldBg, page->CurrentBgPicture());
       }},
      {"stories", 3, "StateNovelList",
       [&] {
         auto p = ParamOfCurrent<NovelListStateParam>();
         ASSERT_NE(p, nullptr);
         EXPECT_EQ(p->cmd, 9);
         EXPECT_EQ(p->worldKey, kWorld);
         EXPECT_TRUE(p->isShowCreateBtn);
         EXPECT_EQ(p->textureWorldBg, page->CurrentBgPicture());
       }},
      {"talk", 6, "StateWorldTalk",
       [&] {
         auto p = ParamOfCurrent<WorldTalkStateParam>();
         ASSERT_NE(p, nullptr);
         EXPECT_EQ(p->cmd, 9);
         EXPECT_EQ(p->worldKey, kWorld);
         EXPECT_EQ(p->worldRole, eWorldRole::Owner);
         EXPECT_TRUE(p->isOriginalWorld);
         EXPECT_FALSE(p->isPersonal);
         EXPECT_EQ(p->isOwner, page->isOwner);
         EXPECT_EQ(p->ownerName, kOwnerNick);
         EXPECT_EQ(p->worldTitle, kTitle);
         EXPECT_EQ(p->world_type_for_ga, 2);
         EXPECT_EQ(p->textureWorldBg, page->CurrentBgPicture());
       }},
      {"the vote's voters", kVoteRow, "StateWorldVoteMembers",
       [&] {
         auto p = ParamOfCurrent<WorldVoteMembersStateParam>();
         ASSERT_NE(p, nullptr);
         EXPECT_EQ(p->cmd, 9);
         // Fatal, because the next line reads the first entry and must not do so on an empty list.
         ASSERT_EQ(p->datas.size(), 3u);
         EXPECT_EQ(p->datas[0].world_vote_list_key, 31);
       }},
      {"ranking", 8, "StateWorldMemberRank",
       [&] {
         auto p = ParamOfCurrent<WorldMemberRankStateParam>();
         ASSERT_NE(p, nullptr);
         EXPECT_EQ(p->world_key, kWorld);
         EXPECT_EQ(p->textureWorldBg, page->CurrentBgPicture());
       }},
  };
  // The voters' screen is handed the choices the widget has loaded, so the vote must have arrived
  // before the loop reaches that case.
  ASSERT_NE(LoadedVote(page), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AbstractWidget* widget = WidgetOfRow(page, c.row);
    ASSERT_NE(widget, nullptr);
    page->OnClickWidget(widget);
    ASSERT_TRUE(WaitForState(c.state));
    c.check();
    ASSERT_TRUE(BackToHome());
  }
}

TEST_F(WorldHomeTapsTest, ActionsThatStayOnTheHomeShowWhatTheyName) {
  UI_Page_World_Home* page = OpenWorld(Who::SampleUser, kOwner);
  ASSERT_NE(page, nullptr);
  struct Case {
    const char* name;
    int32_t row;
    std::function<bool()> shown;
  };
  // Edit mode stands last because it stays on after the tap, and while it is on a tap selects a
  // widget instead of running its action.
  const Case cases[] = {
      {"the see-more collection", 5, [&] { return page->buttonCollection->gameObject().activeSelf(); }},
      {"the text in full", 9,
       [&] {
         // rfind with position 0 matches only at the start, so this tests a prefix: the shown text
         // must begin with the greeting and may go on after it.
         return page->objTextDetail->activeSelf() &&
                page->txtTextDetail->text.rfind("별빛 왕국에 어서 오세요! 🌟", 0) == 0;
       }},
      {"the picture in the media viewer", 17, [&] { return gm().IsUIActive("UI_Popup_MediaPlayer"); }},
      {"edit mode", 7, [&] { return page->isEditMode; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AbstractWidget* widget = WidgetOfRow(page, c.row);
    ASSERT_NE(widget, nullptr);
    // Checked before the tap as well, so that a panel which was already open cannot pass for the
    // tap's result.
    EXPECT_FALSE(c.shown());
    page->OnClickWidget(widget);
    Settle();
    EXPECT_TRUE(c.shown());
    EXPECT_EQ(CurrentStateName(), "StateWorldHome");
  }
  // A D-day has no action: nothing is asked for.
  ForgetRequests();
  page->OnClickWidget(WidgetOfRow(page, 12));
  Settle();
  EXPECT_TRUE(RequestsTo(kLike).empty());
  EXPECT_EQ(CurrentStateName(), "StateWorldHome");
}

TEST_F(WorldHomeTapsTest, APictureIsShownInTheViewerOnlyFromAPlainRelativePath) {
  UI_Page_World_Home* page = OpenWorld(Who::SampleUser, kOwner);
  ASSERT_NE(page, nullptr);
  // Row 17 is the widget whose own picture does open the viewer in the test above, so here only
  // the url can keep it closed.
  auto* picture = dynamic_cast<UI::UI_Widget_Image*>(WidgetOfRow(page, 17));
  ASSERT_NE(picture, nullptr);
  // Four ways not to be a plain relative path: a full address with a scheme, a path from the root,
  // one that climbs to the parent folder, and nothing at all. The same widget takes them in turn,
  // and the viewer has to stay closed after each.
  for (const char* url : {"https://elsewhere.example/a.png", "/etc/passwd", "../a.png", ""}) {
    SCOPED_TRACE(url);
    picture->SetImageUrl(url);
    page->OnClickWidget(picture);
    Settle();
    EXPECT_FALSE(gm().IsUIActive("UI_Popup_MediaPlayer"));
  }
}

// The member's part has a block of its own because the second OpenWorld boots again; the pointers
// into the first page go out of scope before that.
TEST_F(WorldHomeTapsTest, AMembersFirstTapAttendsTheNextOpensTheAttendeesAndAGuestsDoesNothing) {
  {
    UI_Page_World_Home* page = OpenWorld(Who::SampleUser, kManager);
    ASSERT_NE(page, nullptr);
    auto* daily = dynamic_cast<UI::UI_Widget_Daily*>(WidgetOfRow(page, 13));
    ASSERT_NE(daily, nullptr);
    // The widget asks on loading whether the user has attended. The test waits for that answer, so
    // the tap meets a settled widget, and then forgets the request so that only the tap's own is
    // counted.
    ASSERT_TRUE(RunUntil([daily] { return !daily->IsWorking(); }, "the attendance check"));
    ASSERT_FALSE(daily->IsAttend());
    ForgetRequests();
    page->OnClickWidget(daily);
    ASSERT_TRUE(WaitForQuietWire("the attendance"));
    EXPECT_EQ(RequestsTo(kAttend).size(), 1u);
    EXPECT_TRUE(daily->IsAttend());
    // The first tap only attends. The screen opens on the second, when IsAttend is already true.
    EXPECT_EQ(CurrentStateName(), "StateWorldHome");
    page->OnClickWidget(daily);
    ASSERT_TRUE(WaitForState("StateWorldDailyMembers"));
    auto p = ParamOfCurrent<WorldCommonStateParam>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->worldKey, kWorld);
    EXPECT_EQ(p->worldTitle, kTitle);
    // Nothing was forgotten between the two taps, so a total of one proves that the second tap
    // sent no attendance.
    EXPECT_EQ(RequestsTo(kAttend).size(), 1u);
  }
  UI_Page_World_Home* page = OpenWorld(Who::Guest, kNotJoined);
  ASSERT_NE(page, nullptr);
  page->OnClickWidget(WidgetOfRow(page, 13));
  Settle();
  EXPECT_EQ(CurrentStateName(), "StateWorldHome");
  EXPECT_TRUE(RequestsTo(kAttend).empty());
}

TEST_F(WorldHomeTapsTest, InEditModeATapOnlySelectsTheWidget) {
  UI_Page_World_Home* page = OpenWorld(Who::SampleUser, kOwner);
  ASSERT_NE(page, nullptr);
  page->SetEditMode(true);
  Settle();
  ForgetRequests();
  // Outside edit mode these rows would open the talk, send a like and open the stories, so each
  // would show plainly if its action still ran.
  for (int32_t row : {6, 4, 3}) {
    SCOPED_TRACE(row);
    AbstractWidget* widget = WidgetOfRow(page, row);
    ASSERT_NE(widget, nullptr);
    page->OnClickWidget(widget);
    Settle();
    EXPECT_EQ(CurrentStateName(), "StateWorldHome");
    // Looks through the widgets of all pages after each tap. The mark must be on the tapped widget
    // and nowhere else, so a mark left over from the previous tap fails here.
    for (UI::UI_Widget_Page* p : page->pages) {
      for (AbstractWidget* w : p->Widgets()) {
        if (w->objSelected) {
          EXPECT_EQ(w->objSelected->activeSelf(), w == widget) << "row " << w->TableData()->id;
        }
      }
    }
  }
  EXPECT_TRUE(RequestsTo(kLike).empty());
}

TEST_F(WorldHomeTapsTest, TheLikeIsSentAndItsAnswerShownAndAGuestIsSentToSignIn) {
  {
    UI_Page_World_Home* page = OpenWorld(Who::SampleUser, kManager);
    ASSERT_NE(page, nullptr);
    auto* like = dynamic_cast<UI::UI_Widget_Icon2*>(WidgetOfRow(page, 4));
    ASSERT_NE(like, nullptr);
    server().SetFault(kLike, Replying(R"({"result":{"err":0},"status":1,"like_cnt":8})"));
    page->OnClickWidget(like);
    ASSERT_TRUE(WaitForQuietWire("the like"));
    ASSERT_EQ(RequestsTo(kLike).size(), 1u);
    EXPECT_EQ(Field(kLike, "world_key"), std::to_string(kWorld));
    // The record opened with 7 likes and the answer says 8; the text follows the answer's
    // like_cnt.
    EXPECT_EQ(like->textLikeCount->text, "8");
    EXPECT_TRUE(like->imgLikeOn->gameObject().activeSelf());

    // A refusal changes nothing on the widget.
    server().SetFault(kLike, Replying(R"({"result":{"err":5},"status":0,"like_cnt":0})"));
    // The refusal carries like_cnt 0, so a widget that took the number without looking at err
    // would now show 0 instead of 8.
    page->OnClickWidget(like);
    ASSERT_TRUE(WaitForQuietWire("the refused like"));
    EXPECT_EQ(like->textLikeCount->text, "8");
  }
  UI_Page_World_Home* page = OpenWorld(Who::Guest, kNotJoined);
  ASSERT_NE(page, nullptr);
  // A guest's tap leads to the sign-in screen before anything is sent, so the like path must stay
  // without a request.
  page->OnClickWidget(WidgetOfRow(page, 4));
  EXPECT_TRUE(WaitForState("StateLogin"));
  EXPECT_TRUE(RequestsTo(kLike).empty());
}

TEST_F(WorldHomeTapsTest, ASingleChoiceIsCastAndCancelledAndAnotherChoiceIsRefusedWithoutARequest) {
  UI_Page_World_Home* page = OpenWorld(Who::SampleUser, kManager);
  ASSERT_NE(page, nullptr);
  UI::UI_Widget_Vote* vote = LoadedVote(page);
  ASSERT_NE(vote, nullptr);
  // The cases form one sequence on a single widget, each starting from the votes and counts the
  // one before left behind, so they cannot be reordered or run alone.
  struct Case {
    const char* name;
    int index;
    const char* path;        // null: no request
    const char* asked;       // the popup's text key, or null
    std::vector<bool> mine;  // the user's votes afterwards
    int count;               // the tapped choice's count afterwards
  };
  // The counts start at 1, 2, 3. Casting on choice 0 makes its count 5; choice 1 is then refused
  // and keeps its 2; tapping choice 0 again cancels it and makes it 4; with no vote left, choice 2
  // can be cast and goes from 3 to 5.
  const Case cases[] = {
      {"the first vote", 0, kVoteCast, nullptr, {true, false, false}, 5},
      {"another choice", 1, nullptr, "Alert_Vote_1", {true, false, false}, 2},
      {"the same choice again", 0, kVoteCancel, nullptr, {false, false, false}, 4},
      {"now another one", 2, kVoteCast, nullptr, {false, false, true}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetRequests();
    // Both paths get an answer in every case, so a tap that takes the wrong one still completes
    // and is told apart by the list of paths below.
    server().SetFault(kVoteCast, Replying(CastReply(c.count)));
    server().SetFault(kVoteCancel, Replying(CastReply(c.count)));
    page->OnClickVoteItem(vote, c.index);
    ASSERT_TRUE(WaitForQuietWire("the vote"));
    std::vector<std::string> expected;
    if (c.path) expected.push_back(c.path);
    // Compares the whole list of requests, so a case without a path fails on any request, and a
    // case with one fails on a second.
    EXPECT_EQ(PathsInOrder(), expected);
    if (c.path) {
      EXPECT_EQ(Field(c.path, "world_key"), std::to_string(kWorld));
      EXPECT_EQ(Field(c.path, "world_vote_list_key"), std::to_string(31 + c.index));
    }
    // Where no text is expected, the comparison with nullopt demands that no popup is up at all.
    EXPECT_EQ(Asked(), c.asked ? std::optional<std::string>(TxtMgr::Get(c.asked)) : std::nullopt);
    // Closes the popup, or the next case would find it still showing.
    if (c.asked) Answer(true);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(vote->GetVoteItem(i)->isVoted, c.mine[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(vote->GetVoteItem(c.index)->voted_count, c.count);
    EXPECT_FALSE(gm().OnLoading());
  }
  // A refused cancel changes nothing.
  server().SetFault(kVoteCancel, Replying(R"({"result":{"err":7}})"));
  // The loop left choice 2 voted with a count of 5, so this tap is a cancel. The backend answers
  // it with err 7, and both the vote and the count must stay.
  page->OnClickVoteItem(vote, 2);
  ASSERT_TRUE(WaitForQuietWire("the refused cancel"));
  EXPECT_EQ(vote->GetVoteItem(2)->voted_count, 5);
  EXPECT_TRUE(vote->GetVoteItem(2)->isVoted);
}

// Option 2 lets votes stand side by side. Choice 1 is cast while choice 0 is still voted, without
// the popup a single-choice vote would raise, and the third tap takes back choice 0 alone.
TEST_F(WorldHomeTapsTest, InAVoteOfSeveralChoicesEachChoiceIsCastAndCancelledOnItsOwn) {
  UI_Page_World_Home* page = OpenWorld(Who::SampleUser, kManager, VoteReply(2, "2030-12-31 23:59:00"));
  ASSERT_NE(page, nullptr);
  UI::UI_Widget_Vote* vote = LoadedVote(page);
  ASSERT_NE(vote, nullptr);
  server().SetFault(kVoteCast, Replying(CastReply(9)));
  server().SetFault(kVoteCancel, Replying(CastReply(0)));
  for (int index : {0, 1, 0}) {
    page->OnClickVoteItem(vote, index);
    ASSERT_TRUE(WaitForQuietWire("a vote"));
  }
  // The extra parentheses keep the commas between the braces from being read as further macro
  // arguments.
  EXPECT_EQ(PathsInOrder(), (std::vector<std::string>{kVoteCast, kVoteCast, kVoteCancel}));
  EXPECT_FALSE(vote->GetVoteItem(0)->isVoted);
  EXPECT_TRUE(vote->GetVoteItem(1)->isVoted);
  EXPECT_EQ(Asked(), std::nullopt);
}

TEST_F(WorldHomeTapsTest, AGuestSignsInAVisitorIsOfferedToJoinAndAnEndedVoteTakesNoVote) {
  // Each case opens the world anew with its own user, role and vote, then taps the first choice. A
  // null asked means that the sign-in screen is expected in place of a popup.
  struct Case {
    const char* name;
    Who who;
    int role;
    std::string vote;
    const char* asked;  // null: sign-in
    bool joins;
  };
  const Case cases[] = {
      {"a guest", Who::Guest, kNotJoined, VoteReply(0, "2030-12-31 23:59:00"), nullptr, false},
      {"a visitor", Who::SampleUser, kNotJoined, VoteReply(0, "2030-12-31 23:59:00"), "Alert_Vote_2", true},
      {"an ended vote", Who::SampleUser, kManager, VoteReply(1, "2020-01-01 00:00:00"), "Vote_Expired_3", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI_Page_World_Home* page = OpenWorld(c.who, c.role, c.vote);
    ASSERT_NE(page, nullptr);
    UI::UI_Widget_Vote* vote = LoadedVote(page);
    ASSERT_NE(vote, nullptr);
    page->OnClickVoteItem(vote, 0);
    Settle();
    if (!c.asked) {
      EXPECT_TRUE(WaitForState("StateLogin"));
    } else {
      EXPECT_EQ(Asked(), TxtMgr::Get(c.asked));
      Answer(true);
      WaitForQuietWire("the answer");
    }
    EXPECT_TRUE(RequestsTo(kVoteCast).empty());
    // Counted from the point where LoadedVote forgot the earlier requests, so a member check made
    // while the home was loading is not included. Only the visitor's yes starts a join; the yes on
    // the ended vote merely dismisses its message.
    EXPECT_EQ(RequestsTo(kJoin).size(), c.joins ? 1u : 0u);
  }
}

TEST_F(WorldHomeTapsTest, OnlyTheOwnerEndsAVoteAndOnlyOneStillRunning) {
  struct Case {
    const char* name;
    int role;
    std::string vote;
    bool asked;
  };
  // Against the first case, the second changes only the role and the third only the end date, so
  // each condition is shown to block the button by itself.
  const Case cases[] = {
      {"the owner", kOwner, VoteReply(0, "9999-12-31 23:59:59"), true},
      {"a manager", kManager, VoteReply(0, "9999-12-31 23:59:59"), false},
      {"an ended vote", kOwner, VoteReply(0, "2020-01-01 00:00:00"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI_Page_World_Home* page = OpenWorld(Who::SampleUser, c.role, c.vote);
    ASSERT_NE(page, nullptr);
    UI::UI_Widget_Vote* vote = LoadedVote(page);
    ASSERT_NE(vote, nullptr);
    // Taken before the tap because the cases that must change nothing start out differently: the
    // manager's vote is still running, the ended one is already expired.
    const bool wasExpired = vote->IsExpired();
    // Success is scripted even where no request is expected. If one were sent by mistake it would
    // go through and be caught by the checks below.
    server().SetFault(kVoteEnd, Replying(R"({"result":{"err":0}})"));
    page->OnClickVoteForceClose(vote);
    Settle();
    EXPECT_EQ(Asked().has_value(), c.asked);
    if (c.asked) {
      EXPECT_EQ(Asked(), TxtMgr::Get("Ask_Vote_Expire"));
      Answer(true);
      ASSERT_TRUE(WaitForQuietWire("the end"));
      ASSERT_EQ(RequestsTo(kVoteEnd).size(), 1u);
      EXPECT_EQ(Field(kVoteEnd, "world_key"), std::to_string(kWorld));
      EXPECT_EQ(Field(kVoteEnd, "world_vote_key"), std::to_string(kVoteKey));
      // The vote's end date lies in the year 9999, so it can be expired now only because the
      // backend accepted the request to end it.
      EXPECT_TRUE(vote->IsExpired());
    } else {
      EXPECT_TRUE(RequestsTo(kVoteEnd).empty());
      EXPECT_EQ(vote->IsExpired(), wasExpired);
    }
  }
}

}  // namespace
