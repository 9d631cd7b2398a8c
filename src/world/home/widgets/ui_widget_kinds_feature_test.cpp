// The widget kinds on a world home opened over real HTTP against the loopback backend: D-days on the manual clock,
// attendance, visitor counts and votes loaded, cast, cancelled and ended on the backend and read again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/texts/txt_mgr.h"
#include "net/messages/widget_page_save_data.h"
#include "net/world_manage_requests.h"
#include "platform/scene/widgets.h"
#include "platform/tables/table_writer.h"
#include "platform/text/date_time_arithmetic.h"
#include "platform/text/date_time_reader.h"
#include "platform/text/format.h"
#include "services/utilities/utilities.h"
#include "testing/feature_fixture.h"
#include "world/home/home/state_world_home.h"
#include "world/home/home/ui_page_world_home.h"
#include "world/home/widgets/ui_widget_daily.h"
#include "world/home/widgets/ui_widget_dday.h"
#include "world/home/widgets/ui_widget_page.h"
#include "world/home/widgets/ui_widget_visit.h"
#include "world/home/widgets/ui_widget_vote.h"
#include "world/home/world_common_state_param.h"

namespace {

using testhost::Replying;
using UI::UI_Page_World_Home;
using UI::UI_Widget_Vote;

// A sample world the backend keeps no record of: every signed-in user may lay it out.
constexpr int kWorld = 1001;
// The backend's paths, used both to script replies and to count requests. Home and vote view each
// have one path for signed-in users and another for guests, so a count on each tells which one the
// client chose.
constexpr const char* kRole = "/api/worldpagehome/role";
constexpr const char* kHome = "/api/authworldpagehome_V1";
constexpr const char* kHomeGuest = "/api/worldpagehome_V1";
constexpr const char* kPageList = "/api/worldbgpage/list";
constexpr const char* kVisitorCount = "/api/worldwidget/visitorcount";
constexpr const char* kAttend = "/api/worldwidget/attend";
constexpr const char* kAttendCheck = "/api/worldwidget/attendchk";
constexpr const char* kAttendCount = "/api/worldwidget/attendcount";
constexpr const char* kVoteView = "/api/world/voteview";
constexpr const char* kVoteViewAuth = "/api/world/voteviewauth";
constexpr const char* kVoteCast = "/api/world/votecast";
// Catalogue rows.
constexpr int32_t kVoteRow = 11;
constexpr int32_t kDdayRow = 12;
constexpr int32_t kDailyRow = 13;
constexpr int32_t kVisitTodayRow = 14;
constexpr int32_t kVisitTotalRow = 15;
// The attendees the backend starts every world with.
constexpr int kSampleAttendees = 35;
// Role numbers as the scripted role reply carries them. kVisitor stands for someone who is not a
// member, signed in or not.
constexpr int kOwner = 1;
constexpr int kManager = 2;
constexpr int kMember = 3;
constexpr int kVisitor = 0;

// Contents and options mean something different for each kind: a D-day takes title and date plus
// the include-today option, a vote takes world key and vote key as options, and attendance and
// visitor widgets take neither.
WidgetSaveData Record(int32_t row, int x, int y, std::vector<std::string> contents = {},
                      std::vector<int32_t> options = {}) {
  WidgetSaveData record;
  record.tableId = row;
  record.position.x = x;
  record.position.y = y;
  record.contents = std::move(contents);
  record.options = std::move(options);
  return record;
}

// The text as a JSON string literal.
std::string Quoted(const std::string& text) {
  // Only quotes and backslashes are escaped, so the text must hold no control characters such as
  // line breaks. Bytes of UTF-8 text pass through unchanged.
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// The page list with one page holding these widgets.
std::string OnePage(const std::vector<WidgetSaveData>& widgets) {
  // The page's written form travels as a string inside the reply, not as a nested object, hence
  // the quoting.
  WidgetPageSaveData page;
  page.widgets = widgets;
  return R"({"result":{"err":0},"worldgbpage":{"last_page":1,"total":1,"data":[{"world_bg_key":77,"bg_img_url":"",)"
         R"("position_info":)" +
         Quoted(page.Write()) + "}]}}";
}

// Builds a vote with key 5 whose choices get the keys 600, 601 and so on. The choice at votedIndex
// carries a non-zero user_key, which marks it as the user's own; with -1 no choice does. The
// property is itself JSON text and is passed unquoted.
std::string VoteReply(const std::string& property, const std::string& endDt, const std::vector<int>& counts,
                      int votedIndex = -1) {
  std::string list;
  for (size_t i = 0; i < counts.size(); ++i) {
    if (!list.empty()) list += ",";
    // Doubled braces come out as single ones; the numbered ones are filled with key, index, count
    // and user key.
    list += platform::text::Format(
        R"({{"world_vote_list_key":{0},"world_vote_key":5,"content":"항목 {1} 🎈","property":"","sort":{1},)"
        R"("vote_cnt":{2},"user_key":{3}}})",
        600 + static_cast<int>(i), static_cast<int>(i), counts[i], static_cast<int>(i) == votedIndex ? 9 : 0);
  }
  return R"({"result":{"err":0},"world_vote":{"world_vote_key":5,"title":"제목 🗳️","property":)" +
         Quoted(property) + R"(,"end_dt":")" + endDt + R"("},"world_vote_list":[)" + list + "]}";
}

class WidgetKindsFeatureTest : public testhost::StoredContentFixture {
 protected:
  // Opens world kWorld with the scripted role and one page of these widgets; waits until the wire is quiet.
  UI_Page_World_Home* OpenWorld(Who who, int role, const std::vector<WidgetSaveData>& widgets) {
    // The replies are scripted before the state is pushed, because the home asks for role, world
    // and pages while it loads. Requests to other paths, such as votes and attendance, still reach
    // the backend unless a test scripts them too.
    server().SetFault(kRole, Replying(R"({"result":{"err":0},"role":)" + std::to_string(role) + "}"));
    server().SetFault(who == Who::Guest ? kHomeGuest : kHome,
                      Replying(R"({"result":{"err":0},"worldlist":[{"world_key":0,"title":"별빛 왕국 🌟",)"
                               R"("original_type":0,"personal_type":0,"nick_nm":"은빛여우","limitcnt":50}]})"));
    server().SetFault(kPageList, Replying(OnePage(widgets)));
    // Drops what was sent before, so that RequestsTo counts just this opening.
    ForgetRequests();
    auto param = std::make_shared<WorldCommonStateParam>();
    param->worldKey = kWorld;
    // Held weakly: the new state does not keep the one below it alive.
    param->senderState = gm().CurrentState()->weak_from_this();
    gm().PushStateAsync<GameState::StateWorldHome>(param);
    if (!WaitForState("StateWorldHome")) return nullptr;
    WaitForQuietWire("the world home's load");
    // The widgets send their own requests once the page is built, so the page is handed out only
    // after those are answered. The result is null when the state or its first page did not come
    // up, and callers must check it.
    UI_Page_World_Home* page = Current<GameState::StateWorldHome>()->Page();
    if (!page || page->pages.empty()) return nullptr;
    return page;
  }
  // Back to the screen below the world home.
  void Leave() {
    // Call between two openings in one test, so that the next OpenWorld starts from the same
    // screen and no late reply of the old home falls into the new one.
    gm().PopStateAsync();
    host().RunFrames(1);
    Settle();
    WaitForQuietWire("the world home's end");
  }
  template <class W>
  static std::vector<W*> WidgetsOf(UI_Page_World_Home* page) {
    // Looks at the first page only and keeps the order of its widgets, so results can be matched
    // with the records by index. The page must exist, which OpenWorld has checked.
    std::vector<W*> found;
    for (UI::AbstractWidget* w : page->pages.front()->Widgets())
      if (auto* kind = dynamic_cast<W*>(w)) found.push_back(kind);
    return found;
  }
  template <class W>
  static W* First(UI_Page_World_Home* page) {
    std::vector<W*> all = WidgetsOf<W>(page);
    return all.empty() ? nullptr : all.front();
  }

  // A vote of kWorld made as the signed-in user, with its choices' keys.
  std::pair<int, std::vector<int>> MakeVote(const std::string& property, const std::string& endDt, int choices) {
    // Uses the backend's real requests, not scripted ones. The subject goes first because the
    // choices need the key it returns. The choice keys come back in the order of the reply.
    const WorldVoteSubjectAdd_Ack made =
        Call(&WorldManageRequests::ReqWorldVoteSubjectAdd, static_cast<int32_t>(kWorld),
             std::string("오늘의 투표 🗳️"), property, endDt);
    EXPECT_EQ(made.result.err, 0);
    std::string list = "[";
    // For three choices the texts are numbered 1 to 3 while sort runs from 0 to 2; the comma goes
    // before each entry but the first.
    for (int i = 0; i < choices; ++i)
      list += platform::text::Format(R"({0}{{"content":"선택 {1} ✨","sort":{2}}})", i ? "," : "", i + 1, i);
    list += "]";
    const WorldVoteItemAdd_Ack items = Call(&WorldManageRequests::ReqWorldVoteItemAdd, static_cast<int32_t>(kWorld),
                                            made.world_vote.world_vote_key, list);
    EXPECT_EQ(items.result.err, 0);
    std::vector<int> keys;
    for (const WorldVoteItemStructure& item : items.world_vote_list) keys.push_back(item.world_vote_list_key);
    return {made.world_vote.world_vote_key, keys};
  }
  // The record's options name the vote as world key, then vote key. Null when the home did not
  // open or holds no vote widget.
  UI_Widget_Vote* OpenVote(int role, int voteKey, Who who = Who::SampleUser) {
    UI_Page_World_Home* page = OpenWorld(who, role, {Record(kVoteRow, 0, 0, {}, {kWorld, voteKey})});
    return page ? First<UI_Widget_Vote>(page) : nullptr;
  }
  // Someone who is not a member opens a home with an attendance widget: only the count is asked.
  void ExpectTheCountOnly(Who who) {
    UI_Page_World_Home* page = OpenWorld(who, kVisitor, {Record(kDailyRow, 0, 0)});
    ASSERT_NE(page, nullptr);
    UI::UI_Widget_Daily* daily = First<UI::UI_Widget_Daily>(page);
    ASSERT_NE(daily, nullptr);
    // The check asks about a user's own attendance, so it must not be sent for someone who cannot
    // attend.
    EXPECT_EQ(RequestsTo(kAttendCheck).size(), 0u);
    EXPECT_EQ(RequestsTo(kAttendCount).size(), 1u);
    EXPECT_FALSE(daily->IsAttend());
    EXPECT_EQ(daily->textCount->text, std::to_string(kSampleAttendees));
  }
  // The percent texts row by row, for every row of the widget and not just those with a choice. A
  // row whose result is not shown gives an empty string.
  static std::vector<std::string> Shares(const UI_Widget_Vote& vote) {
    std::vector<std::string> shown;
    for (const UI_Widget_Vote::VoteItem& item : vote.VoteItems()) shown.push_back(item.txtPercent->text);
    return shown;
  }
  // Tells for each row whether the mark of the user's own vote is shown.
  static std::vector<bool> Marks(const UI_Widget_Vote& vote) {
    std::vector<bool> marks;
    for (const UI_Widget_Vote::VoteItem& item : vote.VoteItems()) marks.push_back(item.objVoted->activeSelf());
    return marks;
  }
};

TEST_F(WidgetKindsFeatureTest, DdaysCountOnTheManualClockAndKeepTheirDateAtTheLastMinute) {
  BootWithContent(Who::SampleUser);
  struct Case {
    const char* date;
    int32_t includeToday;
    std::string counter;
  };
  // The clock stands on 1 March 2027. 28 February is one day past, so D+1, and counting today
  // makes it D+2; the same option turns D-0 into D+1. A day still ahead is not changed by it: 2
  // March is D-1 either way.
  const Case cases[] = {
      {"2027-03-01", 0, "D-0"}, {"2027-03-01", 1, "D+1"}, {"2027-02-28", 0, "D+1"},
      {"2027-02-28", 1, "D+2"}, {"2027-03-02", 0, "D-1"}, {"2027-03-02", 1, "D-1"},
  };
  // The second time is twenty seconds before midnight. Counters have to go by calendar days: a
  // difference in hours would bring 2 March down to zero days there.
  for (const platform::text::LocalDateTime now : {platform::text::LocalDateTime{2027, 3, 1, 10, 15, 0, 0},
                                                  platform::text::LocalDateTime{2027, 3, 1, 23, 59, 40, 0}}) {
    SCOPED_TRACE(now.hour);
    // Set before the home opens, since the widgets read the clock as they load.
    host().SetToday(now);
    std::vector<WidgetSaveData> widgets;
    // One widget per case, each in a row of its own, in the order of the cases so that index i
    // means the same in both lists.
    for (size_t i = 0; i < std::size(cases); ++i)
      widgets.push_back(Record(kDdayRow, 0, static_cast<int>(i), {"기념일 🎂", cases[i].date}, {cases[i].includeToday}));
    UI_Page_World_Home* page = OpenWorld(Who::SampleUser, kOwner, widgets);
    ASSERT_NE(page, nullptr);
    std::vector<UI::UI_Widget_Dday*> ddays = WidgetsOf<UI::UI_Widget_Dday>(page);
    ASSERT_EQ(ddays.size(), std::size(cases));
    for (size_t i = 0; i < ddays.size(); ++i) {
      SCOPED_TRACE(cases[i].date);
      EXPECT_EQ(ddays[i]->txtCounter->text, cases[i].counter);
      EXPECT_EQ(ddays[i]->Title(), "기념일 🎂");
      // Written back at any minute, the stored date is the date as set.
      const WidgetSaveData written = ddays[i]->ToWidgetSaveData();
      EXPECT_EQ(written.contents, (std::vector<std::string>{"기념일 🎂", cases[i].date}));
      EXPECT_EQ(written.options, std::vector<int32_t>{cases[i].includeToday});
    }
    Leave();
  }
}

TEST_F(WidgetKindsFeatureTest, VisitorCountsShowPlainUpTo999AndShortAbove) {
  BootWithContent(Who::SampleUser);
  // The two counts sit on either side of the limit: 999 is the last shown plain, 1000 the first
  // shortened.
  server().SetFault(kVisitorCount, Replying(R"({"result":{"err":0},"allcnt":1000,"todaycnt":999})"));
  UI_Page_World_Home* page =
      OpenWorld(Who::SampleUser, kMember, {Record(kVisitTodayRow, 0, 0), Record(kVisitTotalRow, 1, 0)});
  ASSERT_NE(page, nullptr);
  std::vector<UI::UI_Widget_Visit*> visits = WidgetsOf<UI::UI_Widget_Visit>(page);
  ASSERT_EQ(visits.size(), 2u);
  EXPECT_EQ(visits[0]->textTitle->text, TxtMgr::Get("Visitor_Today"));
  EXPECT_EQ(visits[0]->textCount->text, "999");
  EXPECT_EQ(visits[1]->textTitle->text, TxtMgr::Get("Visitor_Total"));
  // The expected text comes from the same helper the app has, so the next check makes sure that it
  // really shortens 1000.
  EXPECT_EQ(visits[1]->textCount->text, Utilities::ToSuffixNumber(1000));
  EXPECT_NE(visits[1]->textCount->text, "1000");
}

TEST_F(WidgetKindsFeatureTest, AttendanceIsCheckedAttendedOnceAndReadAgain) {
  BootWithContent(Who::SampleUser);
  UI_Page_World_Home* page = OpenWorld(Who::SampleUser, kMember, {Record(kDailyRow, 0, 0)});
  ASSERT_NE(page, nullptr);
  UI::UI_Widget_Daily* daily = First<UI::UI_Widget_Daily>(page);
  ASSERT_NE(daily, nullptr);
  // A member is asked about by the check request; here the backend has no attendance of this user
  // yet.
  EXPECT_EQ(RequestsTo(kAttendCheck).size(), 1u);
  EXPECT_FALSE(daily->IsAttend());
  EXPECT_EQ(daily->textTitle->text, TxtMgr::Get("Attend"));
  EXPECT_EQ(daily->textCount->text, std::to_string(kSampleAttendees));

  daily->Attend();
  // The loading state is up as soon as Attend returns, before the reply; it has to be gone once
  // the wire is quiet.
  EXPECT_TRUE(gm().OnLoading());
  ASSERT_TRUE(WaitForQuietWire("the attendance"));
  EXPECT_FALSE(gm().OnLoading());
  EXPECT_EQ(RequestsTo(kAttend).size(), 1u);
  EXPECT_TRUE(daily->IsAttend());
  EXPECT_EQ(daily->textTitle->text, TxtMgr::Get("Attend_done"));
  // The 35 attendees at the start plus this user make 36.
  EXPECT_EQ(daily->textCount->text, std::to_string(kSampleAttendees + 1));
  // Attended, a second attend sends nothing.
  daily->Attend();
  WaitForQuietWire("nothing");
  // Still one request in all, the first one.
  EXPECT_EQ(RequestsTo(kAttend).size(), 1u);
  Leave();

  // The next opening reads the attendance back.
  page = OpenWorld(Who::SampleUser, kMember, {Record(kDailyRow, 0, 0)});
  ASSERT_NE(page, nullptr);
  daily = First<UI::UI_Widget_Daily>(page);
  ASSERT_NE(daily, nullptr);
  // This widget is new, so its state can only come from what the backend kept of the first
  // opening.
  EXPECT_TRUE(daily->IsAttend());
  EXPECT_EQ(daily->textTitle->text, TxtMgr::Get("Attend_done"));
  EXPECT_EQ(daily->textCount->text, std::to_string(kSampleAttendees + 1));
}

TEST_F(WidgetKindsFeatureTest, AttendAnswersAsTheirCodesSay) {
  struct Case {
    const char* why;
    backend::Fault fault;
    bool attended;
  };
  backend::Fault failed;
  failed.status = 500;
  failed.body = R"({"result":{"err":500,"msg":"잠시 후 다시 시도해 주세요"}})";
  // Error 2 means the user is already in, so the widget shows 36 attendees and the done title as
  // after a success. Any other error here leaves it at 35 with the plain title, whether it comes
  // in a normal reply or with status 500.
  const Case cases[] = {
      {"attended already today", Replying(R"({"result":{"err":2,"msg":"오늘은 이미 출석했습니다."}})"), true},
      {"refused", Replying(R"({"result":{"err":45,"msg":"회원이 아닙니다."}})"), false},
      {"server error", failed, false},
  };
  BootWithContent(Who::SampleUser);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    UI_Page_World_Home* page = OpenWorld(Who::SampleUser, kMember, {Record(kDailyRow, 0, 0)});
    ASSERT_NE(page, nullptr);
    UI::UI_Widget_Daily* daily = First<UI::UI_Widget_Daily>(page);
    ASSERT_NE(daily, nullptr);
    // Scripted for this one path after the home has loaded, so the opening itself runs as usual.
    server().SetFault(kAttend, c.fault);
    daily->Attend();
    ASSERT_TRUE(WaitForQuietWire("the attendance"));
    // The loading state must end after failures too, or the user would stay locked out of the
    // screen.
    EXPECT_FALSE(gm().OnLoading());
    EXPECT_EQ(daily->IsAttend(), c.attended);
    EXPECT_EQ(daily->textCount->text, std::to_string(kSampleAttendees + (c.attended ? 1 : 0)));
    EXPECT_EQ(daily->textTitle->text, TxtMgr::Get(c.attended ? "Attend_done" : "Attend"));
    // Takes away the scripted attend reply along with those of OpenWorld, which sets its own again
    // for the next case.
    server().ClearFaults();
    Leave();
  }
}

TEST_F(WidgetKindsFeatureTest, AGuestOnlyReadsTheAttendanceCount) {
  BootWithContent(Who::Guest);
  // Not signed in at all, while the next test is signed in but has no membership. Both must lead
  // to the same single request.
  ExpectTheCountOnly(Who::Guest);
}

TEST_F(WidgetKindsFeatureTest, AVisitorOnlyReadsTheAttendanceCount) {
  BootWithContent(Who::SampleUser);
  ExpectTheCountOnly(Who::SampleUser);
}

TEST_F(WidgetKindsFeatureTest, VoteSharesAndEndTimesAsLoaded) {
  struct Case {
    const char* why;
    std::string reply;
    bool expired;
    std::vector<std::string> shares;
    bool endTimeShown;
    std::string logLine;
  };
  const std::string open = "9999-12-31 23:59:00";
  // Shares are shown only to someone who voted or once the vote ended. Of 8 votes, 1 is 12.5% and
  // 7 are 87.5%, shown as 12% and 88%: halves go to the even number. Type 1 has an end time to
  // show, types 0 and 2 have none. With four choices for three rows the fourth is dropped from
  // view, yet its vote still counts: each row shows 1 of 4, and the user counts as having voted.
  const Case cases[] = {
      {"1, 1 and 2, voted",
       VoteReply(R"({"type":0,"data":""})", open, {1, 1, 2}, 2),
       false,
       {"25%", "25%", "50%"},
       false,
       ""},
      {"1 and 7, voted, with end time",
       VoteReply(R"({"type":1,"data":""})", "2030-05-05 09:07:00", {1, 7}, 0),
       false,
       {"12%", "88%", ""},
       true,
       ""},
      {"not voted: no results", VoteReply(R"({"type":0,"data":""})", open, {1, 1, 2}), false, {"", "", ""}, false, ""},
      {"a past end: ended with results",
       VoteReply(R"({"type":1,"data":""})", "2020-01-01 00:00:00", {3, 1, 0}),
       true,
       {"75%", "25%", "0%"},
       false,
       ""},
      {"an unreadable end: never ends",
       VoteReply(R"({"type":1,"data":""})", "내일 정오", {3, 1, 0}),
       false,
       {"", "", ""},
       true,
       "invalid date time:내일 정오"},
      {"more choices than rows",
       VoteReply(R"({"type":2,"data":""})", open, {1, 1, 1, 1}, 3),
       false,
       {"25%", "25%", "25%"},
       false,
       "invalid vote item's count!! [4x3]"},
  };
  BootWithContent(Who::SampleUser);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    server().SetFault(kVoteViewAuth, Replying(c.reply));
    // Emptied before each opening, so that an expected line cannot be left over from an earlier
    // case.
    host().log().Clear();
    // Opened with key 5, the one VoteReply writes into its answer.
    UI_Widget_Vote* vote = OpenVote(kMember, 5);
    ASSERT_NE(vote, nullptr);
    EXPECT_EQ(vote->TxtTitle()->text, "제목 🗳️");
    EXPECT_EQ(vote->IsExpired(), c.expired);
    EXPECT_EQ(vote->txtExpired->gameObject().activeSelf(), c.expired);
    EXPECT_EQ(Shares(*vote), c.shares);
    EXPECT_EQ(vote->txtEndTime->gameObject().activeSelf(), c.endTimeShown);
    // Hidden in every case, since the role is a plain member's.
    EXPECT_FALSE(vote->btnEnd->gameObject().activeSelf());
    if (!c.logLine.empty()) {
      EXPECT_TRUE(host().log().Contains(c.logLine)) << c.logLine;
    }
    server().ClearFaults();
    Leave();
  }
}

TEST_F(WidgetKindsFeatureTest, TheEndTimeTextTakesFiveValues) {
  BootWithContent(Who::SampleUser);
  // Replaces the text with a pattern that shows each value apart, so the test does not depend on
  // the wording of the shipped texts.
  TxtMgr::AddFromBytes("test", TableWriter::TextTable({{"Vote_End_Time", "{0}.{1}.{2} {3}:{4} 마감"}}));
  server().SetFault(kVoteViewAuth, Replying(VoteReply(R"({"type":1,"data":""})", "2030-03-05 09:07:00", {0, 0, 0})));
  UI_Widget_Vote* vote = OpenVote(kMember, 5);
  ASSERT_NE(vote, nullptr);
  // The year has two digits, month, day and hour have no leading zero, and the minutes keep
  // theirs: 2030-03-05 09:07 gives 30.3.5 and 9:07.
  EXPECT_EQ(vote->TextEndTime()->text, "30.3.5 9:07 마감");
  EXPECT_TRUE(vote->TextEndTime()->gameObject().activeSelf());
}

TEST_F(WidgetKindsFeatureTest, TheOwnerAloneSeesTheEndButtonOfAVoteWithoutEndTime) {
  struct Case {
    const char* why;
    int role;
    const char* property;
    bool endButton;
  };
  // Both conditions count. The owner gets the button for types 0 and 2 but not for type 1, which
  // ends by its own time, and other roles do not get it even for type 0.
  const Case cases[] = {
      {"owner, no end time", kOwner, R"({"type":0,"data":""})", true},
      {"owner, several choices", kOwner, R"({"type":2,"data":""})", true},
      {"owner, with end time", kOwner, R"({"type":1,"data":""})", false},
      {"manager", kManager, R"({"type":0,"data":""})", false},
      {"member", kMember, R"({"type":0,"data":""})", false},
  };
  BootWithContent(Who::SampleUser);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The vote is real while the role is scripted at the opening. The end lies far ahead, so no
    // case can pass merely because the vote is over.
    auto [voteKey, choices] = MakeVote(c.property, "2099-12-31 23:59:00", 3);
    UI_Widget_Vote* vote = OpenVote(c.role, voteKey);
    ASSERT_NE(vote, nullptr);
    EXPECT_EQ(vote->btnEnd->gameObject().activeSelf(), c.endButton);
    EXPECT_FALSE(vote->IsExpired());
    Leave();
  }
}

TEST_F(WidgetKindsFeatureTest, CastsCancelsAndEndsShowWhenTheHomeOpensAgain) {
  BootWithContent(Who::SampleUser);
  // Type 0 takes one choice per user, type 2 several. Both are made once and shared by all the
  // steps below.
  auto [single, singleChoices] = MakeVote(R"({"type":0,"data":""})", "9999-12-31 23:59:00", 3);
  auto [several, severalChoices] = MakeVote(R"({"type":2,"data":""})", "9999-12-31 23:59:00", 3);
  ASSERT_EQ(singleChoices.size(), 3u);
  ASSERT_EQ(severalChoices.size(), 3u);
  struct Step {
    const char* why;
    int voteKey;
    bool cancel;
    int choiceKey;
    int err;
    std::vector<bool> marks;
    std::vector<std::string> shares;
  };
  // The steps build on each other and must stay in this order. The second cast on the single vote
  // is refused with 64 and leaves the first in place. After a cancel that leaves the user with no
  // choice, marks and shares both go; when one of two is cancelled, the other rises from 50% to
  // 100%.
  const Step steps[] = {
      {"single: cast", single, false, singleChoices[0], 0, {true, false, false}, {"100%", "0%", "0%"}},
      {"single: another is refused", single, false, singleChoices[1], 64, {true, false, false}, {"100%", "0%", "0%"}},
      {"single: cancel", single, true, singleChoices[0], 0, {false, false, false}, {"", "", ""}},
      {"several: one", several, false, severalChoices[0], 0, {true, false, false}, {"100%", "0%", "0%"}},
      {"several: two", several, false, severalChoices[2], 0, {true, false, true}, {"50%", "0%", "50%"}},
      {"several: cancel one", several, true, severalChoices[0], 0, {false, false, true}, {"0%", "0%", "100%"}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.why);
    // Sent straight to the backend, past any widget, so that the marks and shares checked
    // afterwards come from loading alone.
    const WorldVote_Ack answer = s.cancel ? Call(&WorldManageRequests::ReqWorldVoteCancel, static_cast<int32_t>(kWorld),
                                                 static_cast<int32_t>(s.choiceKey))
                                          : Call(&WorldManageRequests::ReqWorldVote, static_cast<int32_t>(kWorld),
                                                 static_cast<int32_t>(s.choiceKey));
    EXPECT_EQ(answer.result.err, s.err);
    UI_Widget_Vote* vote = OpenVote(kMember, s.voteKey);
    ASSERT_NE(vote, nullptr);
    EXPECT_EQ(Marks(*vote), s.marks);
    EXPECT_EQ(Shares(*vote), s.shares);
    Leave();
  }

  // The owner ends the single-choice vote: it loads ended, with its results, for everybody.
  const Default_Ack ended = Call(&WorldManageRequests::ReqWorldVoteEnd, static_cast<int32_t>(kWorld), single);
  EXPECT_EQ(ended.result.err, 0);
  // The backend ended it at its own clock's now: the phone's clock reads a minute later.
  const WorldVoteInfo_Ack info = Call(&WorldManageRequests::ReqWorldVoteInfo, static_cast<int32_t>(kWorld), single);
  // The end is read back from the backend because its clock is not the host's manual one.
  platform::Result<platform::text::LocalDateTime> endedAt = platform::text::ReadDateTime(info.world_vote.end_dt);
  ASSERT_TRUE(endedAt.ok()) << endedAt.error();
  host().SetToday(platform::text::AddMinutes(*endedAt, 1));
  // The user opens it as owner, who would see the end button on a type 0 vote; once ended, even
  // the owner must not see it.
  UI_Widget_Vote* vote = OpenVote(kOwner, single);
  ASSERT_NE(vote, nullptr);
  EXPECT_TRUE(vote->IsExpired());
  EXPECT_TRUE(vote->txtExpired->gameObject().activeSelf());
  EXPECT_FALSE(vote->btnEnd->gameObject().activeSelf());
  // The only vote was cancelled in the third step, so the total is zero. An ended vote still shows
  // its results, hence 0% in each row and not empty texts as for an open vote.
  EXPECT_EQ(Shares(*vote), (std::vector<std::string>{"0%", "0%", "0%"}));
  // The owner's taps on an ended vote reach the widget itself (the voter list), not the choices.
  EXPECT_FALSE(vote->VoteItems()[0].btnVote->gameObject().activeSelf());
}

TEST_F(WidgetKindsFeatureTest, AGuestReadsTheVoteWithoutSigningIn) {
  BootWithContent(Who::Guest);
  // The test looks at which path is asked, not at what the vote holds: a guest has to use the open
  // one, as the other needs a signed-in user.
  UI_Widget_Vote* vote = OpenVote(kVisitor, 7, Who::Guest);
  ASSERT_NE(vote, nullptr);
  EXPECT_EQ(RequestsTo(kVoteView).size(), 1u);
  EXPECT_EQ(RequestsTo(kVoteViewAuth).size(), 0u);
}

TEST_F(WidgetKindsFeatureTest, ChoiceTapsReachTheHookOutsideEditModeOnly) {
  BootWithContent(Who::SampleUser);
  // Several choices are allowed, so each of the taps below can be cast without being refused.
  auto [voteKey, choices] = MakeVote(R"({"type":2,"data":""})", "9999-12-31 23:59:00", 3);
  UI_Widget_Vote* vote = OpenVote(kMember, voteKey);
  ASSERT_NE(vote, nullptr);
  std::vector<int> tapped;
  // Bounds the subscription. Declared after the list it fills, it ends first, so the hook cannot
  // write into a list that is gone.
  platform::Lifetime listening;
  vote->onClickVoteItem.Subscribe(listening, [&](UI_Widget_Vote*, int index) { tapped.push_back(index); });
  // Waits after each tap, so one cast is finished before the next tap and the request counts are
  // exact.
  auto tap = [&](int index) {
    host().Tap(&vote->VoteItems()[static_cast<size_t>(index)].btnVote->gameObject());
    WaitForQuietWire("the choice's request");
  };
  tap(2);
  tap(0);
  // The hook gets the index of the row tapped, in the order of the taps.
  EXPECT_EQ(tapped, (std::vector<int>{2, 0}));
  EXPECT_EQ(RequestsTo(kVoteCast).size(), 2u);

  // In edit mode only the drag handles react.
  vote->SetEditMode(true, false);
  tap(1);
  EXPECT_EQ(tapped, (std::vector<int>{2, 0}));
  // Both counts stay at two: the tap on row 1 neither reached the hook nor sent a cast.
  EXPECT_EQ(RequestsTo(kVoteCast).size(), 2u);
  vote->SetEditMode(false, false);
  tap(1);
  EXPECT_EQ(tapped, (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(RequestsTo(kVoteCast).size(), 3u);
  // The rows 2, 0 and 1 were all cast by now, and the widget shows their marks without the home
  // being opened again.
  EXPECT_EQ(Marks(*vote), (std::vector<bool>{true, true, true}));
}

}  // namespace
