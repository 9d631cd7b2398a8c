// The Live sub-tab on the main page over real HTTP, on the manual clock. Node paths the driver can use:
//   UICanvas/PagePanel/UI_Page_Main/ContentHome/TabStrip/TabBar/Tab_1          the Live sub-tab
//   UICanvas/PagePanel/UI_Page_Main/ContentHome/Tabs/Live/InputPost/Input      the text input
//   UICanvas/PagePanel/UI_Page_Main/ContentHome/Tabs/Live/InputPost/Input/BtnSubmit
//   UICanvas/PagePanel/UI_Page_Main/ContentHome/Tabs/Live/InputPost/BtnGuide   the guide (signed out: sign-in)
//   UICanvas/PagePanel/UI_Page_Main/ContentHome/Tabs/Live/InfinityScroll       the chat list (drag down: older)
#include "home/live/ui_home_tab_contents_live.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "app/controls/ui_contents_input_field.h"
#include "app/controls/ui_contents_modal_menu.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/scroll_top_checker.h"
#include "content/texts/txt_mgr.h"
#include "home/live/ui_contents_unit_chat.h"
#include "home/main/ui_page_main.h"
#include "home/ui_main_contents_home.h"
#include "kit/boards/report_state_param.h"
#include "net/messages/main_list_messages.h"
#include "platform/image/image_encoder.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"
#include "testing/scoped_image_url.h"

namespace {

using testhost::FeatureFixture;

constexpr const char* kLive = "UICanvas/PagePanel/UI_Page_Main/ContentHome/Tabs/Live";
constexpr const char* kLiveTab = "UICanvas/PagePanel/UI_Page_Main/ContentHome/TabStrip/TabBar/Tab_1";
// The sub-tab the tests switch to when Live has to lose the selection.
constexpr const char* kPickTab = "UICanvas/PagePanel/UI_Page_Main/ContentHome/TabStrip/TabBar/Tab_4";

std::string Path(const std::string& below) { return std::string(kLive) + "/" + below; }

// One line as the server keeps it.
struct Line {
  int live_key = 0;
  int block_type = 0;
  std::string nick_nm = "별헤는밤";
  std::string content = "안녕하세요";
  std::string profile_url;
};

// A chat the test scripts: the lines the server holds, newest first, answered in pages.
class ScriptedChat {
 public:
  // The new lines take effect with the next request; what the tab already shows is not touched.
  void Set(std::vector<Line> newestFirst) {
    std::lock_guard lock(mutex_);
    lines_ = std::move(newestFirst);
  }
  // Pages count from 1: page 2 of size 20 covers the indices 20 to 39. A page past the end comes
  // back as an empty list with err 0, not as an error.
  backend::Reply Answer(const backend::RecordedRequest& r) {
    const int page = std::stoi(r.Field("page").value_or("1"));
    const int size = std::stoi(r.Field("paginate").value_or("20"));
    std::lock_guard lock(mutex_);
    std::string data;
    for (int i = (page - 1) * size; i < page * size && i < static_cast<int>(lines_.size()); ++i) {
      const Line& l = lines_[static_cast<size_t>(i)];
      if (!data.empty()) data += ",";
      // The texts go into the JSON unescaped, so scripted lines must not contain quotes or
      // backslashes.
      data += R"({"live_key":)" + std::to_string(l.live_key) + R"(,"block_type":)" + std::to_string(l.block_type) +
              R"(,"nick_nm":")" + l.nick_nm + R"(","profile_url":")" + l.profile_url + R"(","content":")" + l.content +
              R"(","create_dt":"2024-08-02 20:01:10","lv":3})";
    }
    return {200, R"({"result":{"err":0,"msg":""},"live":{"data":[)" + data + "]}}"};
  }

 private:
  std::mutex mutex_;
  std::vector<Line> lines_;
};

// Lines with keys from `from` down to `to`, newest first.
std::vector<Line> Keys(int from, int to) {
  // Keys(3, 1) gives 3, 2, 1, the order in which the server answers.
  std::vector<Line> lines;
  for (int k = from; k >= to; --k) {
    Line line;
    line.live_key = k;
    lines.push_back(line);
  }
  return lines;
}

// Common steps for the tests below: start the app, open the tab, wait for list traffic to end, and
// read rows, cells and input. Waiting is done on IsRequesting and on the recorded requests, so the
// tests do not depend on how many frames a reply takes.
class LiveTabTest : public FeatureFixture {
 protected:
  // With scripted set, the list route answers from chat_; otherwise the test server's own route
  // stays, which also returns lines posted during the test. The requests made while starting are
  // forgotten, so later counts begin at zero.
  void BootAs(Who who, bool scripted) {
    Boot(who, WithPreference("Tutorial", 1));
    if (scripted)
      server().AddRoute("POST", "/api/live/list",
                        [this](const backend::RecordedRequest& r) { return chat_.Answer(r); });
    ForgetRequests();
  }
  UI::UI_HomeTab_Contents_Live* Live() {
    platform::GameObject* node = host().Find(kLive);
    return node ? node->GetComponent<UI::UI_HomeTab_Contents_Live>() : nullptr;
  }
  // Selecting the tab sends the request for the newest page, so the wait ends only once that reply
  // has been handled.
  bool OpenLive() {
    if (!Tap(kLiveTab)) return false;
    return RunUntil([this] { return !Live()->IsRequesting(); }, "the newest page") && WaitForQuietWire("the page");
  }
  // Runs the clock until the next poll has come back.
  bool NextPoll() {
    // The count rises when the request goes out, before its reply is handled. Both conditions are
    // therefore needed: a new request was made, and none is pending.
    const size_t before = RequestsTo("/api/live/list").size();
    return RunUntil([&] { return RequestsTo("/api/live/list").size() > before && !Live()->IsRequesting(); },
                    "a poll") &&
           WaitForQuietWire("the poll");
  }
  // The keys of the list's rows in order; 0 is the guide cell.
  std::vector<int> RowKeys() {
    std::vector<int> keys;
    for (const UI::CellRow& row : Live()->Rows()) {
      auto line = row->Data<Home_LiveStructure>();
      keys.push_back(line ? line->live_key : 0);
    }
    return keys;
  }
  // Rows without a line, such as the guide, are not counted.
  int CountOf(const std::string& content) {
    int n = 0;
    for (const UI::CellRow& row : Live()->Rows())
      if (auto line = row->Data<Home_LiveStructure>(); line && line->content == content) ++n;
    return n;
  }
  platform::LoopScrollRect* List() { return Live()->infinityScroll->RecyclingScrollRect(); }
  // Finds only lines that have a cell at the moment. A line scrolled out of view gives nullptr
  // although its row exists, so callers check the result first.
  UI::UI_ContentsUnit_Chat* ShownCell(int key) {
    for (int i = List()->itemTypeStart(); i < List()->itemTypeEnd(); ++i) {
      auto* cell = List()->CellAt(i)->GetComponent<UI::UI_ContentsUnit_Chat>();
      if (cell && cell->Data() && cell->Data()->live_key == key) return cell;
    }
    return nullptr;
  }
  // The end of the shown range is exclusive, so it equals the row count exactly when the last row
  // has a cell.
  bool AtBottom() { return List()->itemTypeEnd() == static_cast<int>(Live()->Rows().size()); }
  std::string Typed() { return Live()->inputPost->InputField()->Text(); }
  bool Post(const std::string& text) {
    return Type(Path("InputPost/Input"), text) && Tap(Path("InputPost/Input/BtnSubmit"));
  }

  ScriptedChat chat_;
};

std::vector<int> Concat(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<int> Range(int from, int to) {
  std::vector<int> out;
  for (int k = from; k <= to; ++k) out.push_back(k);
  return out;
}

// The steps build on one another: each starts with the rows the former one left, so their order
// matters. The guide cell, 0, stays behind the first three lines throughout, because only the
// first reply adds it.
TEST_F(LiveTabTest, PollsAddOnlyUnseenLinesAndShowBlockChangesInPlace) {
  BootAs(Who::Guest, true);
  struct Step {
    const char* name;
    std::vector<Line> server;
    std::vector<int> rows;
    // Where the reader leaves the list before the poll, and where it must be after.
    bool readerAtTop;
    bool atBottom;
  };
  std::vector<Line> blocked = Keys(23, 4);
  // The lines run from 23 downwards, so index 1 is the line with key 22, which is checked again at
  // the end.
  blocked[1].block_type = 1;
  const std::vector<Step> steps = {
      {"3 lines on first open: oldest first, then the guide", Keys(3, 1), {1, 2, 3, 0}, false, true},
      {"a full page of mostly new lines", Keys(22, 3), Concat({1, 2, 3, 0}, Range(4, 22)), false, true},
      {"nothing new: the reader's place is kept", Keys(22, 3), Concat({1, 2, 3, 0}, Range(4, 22)), true, false},
      {"one new among known ones", Keys(23, 4), Concat({1, 2, 3, 0}, Range(4, 23)), true, true},
      {"a known line blocked since", blocked, Concat({1, 2, 3, 0}, Range(4, 23)), false, true},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    SCOPED_TRACE(s.name);
    chat_.Set(s.server);
    if (i == 0) {
      ASSERT_TRUE(OpenLive());
    } else {
      if (s.readerAtTop) {
        List()->ScrollToCell(0, 0);
        host().RunFrames(2);
        // Makes sure the list really left the bottom; otherwise the check after the poll could not
        // tell a kept place from a scroll.
        ASSERT_FALSE(AtBottom());
      }
      ASSERT_TRUE(NextPoll());
    }
    // Gives the scroll to the last row, which starts a frame after the append, time to arrive.
    host().RunFrames(60);
    EXPECT_EQ(RowKeys(), s.rows);
    EXPECT_EQ(AtBottom(), s.atBottom);
  }
  UI::UI_ContentsUnit_Chat* cell = ShownCell(22);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->objOther.txtContent->text, TxtMgr::Get("Blocked_Live_Msg"));
  EXPECT_EQ(cell->objOther.txtContent->color, UI::UI_ContentsUnit_Chat::COLOR_BLOCKED);
  EXPECT_FALSE(cell->btnMenu_Other->gameObject().activeSelf());
  // The neighbour with key 23 shows that the change reached only the line whose key matched.
  UI::UI_ContentsUnit_Chat* normal = ShownCell(23);
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(normal->objOther.txtContent->text, "안녕하세요");
  EXPECT_TRUE(normal->btnMenu_Other->gameObject().activeSelf());
}

// The first open brings the keys 60 to 41 and moves the counter from 1 to 2. The second selection
// gets the same full page, but the list is no longer empty, so the counter has to stay at 2.
TEST_F(LiveTabTest, OnlyTheFirstFullFillAdvancesThePageSoAPullAsksPageTwo) {
  BootAs(Who::Guest, true);
  chat_.Set(Keys(60, 1));
  ASSERT_TRUE(OpenLive());
  ASSERT_TRUE(Tap(kPickTab));
  ASSERT_TRUE(WaitForQuietWire("the Pick tab"));
  ASSERT_TRUE(OpenLive());
  EXPECT_EQ(Live()->CurPage(), 2);
  ForgetRequests();
  // A pull at the top of the list.
  List()->ScrollToCell(0, 0);
  host().RunFrames(2);
  ASSERT_TRUE(Drag(Path("InfinityScroll"), 0, -400));
  ASSERT_TRUE(
      RunUntil([this] { return !Live()->IsRequesting() && !RequestsTo("/api/live/list").empty(); }, "the older page"));
  std::vector<backend::RecordedRequest> asked = RequestsTo("/api/live/list");
  // Exactly one request: the pull itself, with no poll in between that would blur the page check.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Field("page"), "2");
  std::vector<int> rows = RowKeys();
  // 20 older lines, 20 from the newest page and the guide make 41 rows.
  ASSERT_GE(rows.size(), 41u);
  // The older page goes on top, oldest first; the newest page, then the guide, stay below.
  EXPECT_EQ(std::vector<int>(rows.begin(), rows.begin() + 3), (std::vector<int>{21, 22, 23}));
  EXPECT_EQ(rows[20], 41);
  EXPECT_EQ(rows[40], 0);
  EXPECT_EQ(Live()->CurPage(), 3);

  // Newer lines came meanwhile, so page 3 now holds lines already shown: nothing goes in, the pull still ends.
  chat_.Set(Keys(100, 21));
  ASSERT_TRUE(NextPoll());
  const std::vector<int> shown = RowKeys();
  ForgetRequests();
  List()->ScrollToCell(0, 0);
  host().RunFrames(2);
  ASSERT_TRUE(Drag(Path("InfinityScroll"), 0, -400));
  // Searches all recorded requests, because polls for page 1 may go out next to the pull.
  auto pageThree = [this] {
    for (const backend::RecordedRequest& r : RequestsTo("/api/live/list"))
      if (r.Field("page") == "3") return true;
    return false;
  };
  ASSERT_TRUE(RunUntil([&] { return pageThree() && !Live()->IsRequesting(); }, "the known page"));
  EXPECT_EQ(RowKeys(), shown);
  // With nothing to insert, OnOlderPage returns early, and the loading state still has to end
  // through CompleteReload.
  ASSERT_TRUE(RunUntil([this] { return !Live()->topChecker->IsLoading(); }, "the pull's end"));
}

// Uses the server's own routes, so that a posted line is stored and comes back with the next poll.
// The line is first added from the local reply handler, and its key must then keep the poll from
// adding it again.
TEST_F(LiveTabTest, APostedLineShowsOnceAlsoAfterThePollThatBringsItBack) {
  BootAs(Who::SampleUser, false);
  ASSERT_TRUE(OpenLive());
  struct Case {
    const char* name;
    std::string typed;
    std::string sent;
  };
  // 200 Korean letters of one unit each and 100 emoji of two.
  std::string units400;
  // Each turn adds two letters of one unit and one emoji of two, four units in all, so 100 turns
  // reach the limit of 400 exactly.
  for (int i = 0; i < 100; ++i) units400 += "가나\xF0\x9F\x98\x80";
  const Case cases[] = {
      {"Korean", "오늘 연재 너무 좋았어요", "오늘 연재 너무 좋았어요"},
      {"emoji", "최고 \xF0\x9F\x8E\x89\xF0\x9F\x94\xA5", "최고 \xF0\x9F\x8E\x89\xF0\x9F\x94\xA5"},
      {"400 units of Korean and emoji", units400, units400},
      {"401 units are cut to 400", std::string(401, 'c'), std::string(400, 'c')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetRequests();
    ASSERT_TRUE(Post(c.typed));
    std::optional<std::string> sent = Field("/api/live/store", "content");
    ASSERT_TRUE(sent);
    EXPECT_EQ(*sent, c.sent);
    ASSERT_TRUE(RunUntil([&] { return CountOf(c.sent) == 1; }, "the posted line"));
    EXPECT_TRUE(Typed().empty());
    ASSERT_TRUE(NextPoll());
    EXPECT_EQ(CountOf(c.sent), 1) << "the poll that brings it back adds nothing";
    // Rows() returns a reference to the list's own vector; auto makes a copy here, which later
    // polls do not change.
    auto rows = Live()->Rows();
    // New lines go to the end, so the last row is the one just posted.
    auto own = rows.back()->Data<Home_LiveStructure>();
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->isMyself_Mod);
    EXPECT_EQ(own->nick_nm, kSampleNickname);
  }
}

TEST_F(LiveTabTest, ABlankLineIsToldAndNotSent) {
  BootAs(Who::SampleUser, false);
  gm().LoadToastMessage();
  ASSERT_TRUE(OpenLive());
  for (const char* blank : {" ", "  \n\t "}) {
    SCOPED_TRACE(blank);
    ForgetRequests();
    ASSERT_TRUE(Post(blank));
    // Half a second lies within the one second the toast is shown.
    host().RunFor(0.5);
    EXPECT_NE(FindText(TxtMgr::Get("Toast_Comment_Empty")), nullptr);
    EXPECT_TRUE(RequestsTo("/api/live/store").empty());
    // Lets the toast run out, so that the next case cannot pass on the text left by this one.
    AdvanceSeconds(2);
  }
}

// The two cases take different ways to the same result: a refusal arrives as status 200 with a
// non-zero err and goes through the success callback, while status 500 goes through the error
// callback. Both have to return the text and add no row.
TEST_F(LiveTabTest, ARefusedOrFailedLineGoesBackIntoTheInput) {
  BootAs(Who::SampleUser, false);
  ASSERT_TRUE(OpenLive());
  struct Case {
    const char* name;
    backend::Fault fault;
  };
  backend::Fault refused;
  refused.status = 200;
  refused.body = R"({"result":{"err":9,"msg":"금지어"}})";
  backend::Fault failed;
  failed.status = 500;
  failed.body = R"({"message":"down"})";
  const Case cases[] = {{"refused", refused}, {"server error", failed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server().SetFault("/api/live/store", c.fault);
    const size_t rows = Live()->Rows().size();
    ASSERT_TRUE(Post("이 문장은 거절됩니다"));
    ASSERT_TRUE(WaitForRequest("/api/live/store"));
    ASSERT_TRUE(RunUntil([this] { return !Typed().empty(); }, "the text back"));
    EXPECT_EQ(Typed(), "이 문장은 거절됩니다");
    EXPECT_EQ(Live()->Rows().size(), rows);
    EXPECT_EQ(CountOf("이 문장은 거절됩니다"), 0);
    // Text is given back only into an empty input, and the next case waits for the input to fill,
    // so it has to start empty.
    Live()->inputPost->InputField()->SetText("");
    ForgetRequests();
  }
}

// Both ways a guest can try to take part, the guide on the input and the menu of a line, have to
// end at the sign-in screen.
TEST_F(LiveTabTest, SignedOutTheGuideAndALinesMenuOpenTheSignIn) {
  BootAs(Who::Guest, true);
  chat_.Set(Keys(3, 1));
  ASSERT_TRUE(OpenLive());
  EXPECT_TRUE(Live()->inputPost->objTouchBlock->activeSelf()) << "a guest cannot type";
  ASSERT_TRUE(Tap(Path("InputPost/BtnGuide")));
  ASSERT_TRUE(WaitForState("StateLogin"));
  host().PressBack();
  ASSERT_TRUE(WaitForState("StateMain"));
  ASSERT_TRUE(Settle());
  host().RunFrames(2);
  UI::UI_ContentsUnit_Chat* cell = ShownCell(2);
  ASSERT_NE(cell, nullptr);
  const platform::Rect line = cell->transform().worldRect();
  const platform::Rect menu = cell->btnMenu_Other->transform().worldRect();
  // Only the horizontal extent is compared: the button has to lie between the line's left and
  // right edges.
  EXPECT_TRUE(menu.x >= line.x && menu.x + menu.width <= line.x + line.width) << "the menu lies on its line";
  EXPECT_EQ(host().Tap(&cell->btnMenu_Other->gameObject()), platform::TapResult::Clicked);
  ASSERT_TRUE(WaitForState("StateLogin"));
}

TEST_F(LiveTabTest, SignedInALinesMenuReportsItsWriter) {
  BootAs(Who::SampleUser, true);
  chat_.Set(Keys(3, 1));
  ASSERT_TRUE(OpenLive());
  EXPECT_FALSE(Live()->inputPost->objTouchBlock->activeSelf());
  UI::UI_ContentsUnit_Chat* cell = ShownCell(2);
  ASSERT_NE(cell, nullptr);
  ASSERT_EQ(host().Tap(&cell->btnMenu_Other->gameObject()), platform::TapResult::Clicked);
  host().RunFrames(2);
  ASSERT_TRUE(Live()->ModalMenu()->IsPlayForward());
  // Calls the handler with the report entry's index directly; the check before it has shown that
  // the menu did open.
  Live()->OnClickModalMenu(0);
  ASSERT_TRUE(WaitForState("StateReport"));
  auto param = std::dynamic_pointer_cast<ReportStateParam>(gm().CurrentState()->StateParam);
  ASSERT_TRUE(param);
  EXPECT_EQ(param->reportType, eReportType::User);
  EXPECT_EQ(param->req_type, 1);
  // The key of the tapped line, which the tab kept while the menu was open.
  EXPECT_EQ(param->targetKey, 2);
}

TEST_F(LiveTabTest, NoPollRunsWhileAnotherSubTabOrScreenIsShown) {
  BootAs(Who::Guest, true);
  chat_.Set(Keys(3, 1));
  ASSERT_TRUE(OpenLive());
  // Shows first that polling works here, so that the silence checked below means something.
  ASSERT_TRUE(NextPoll()) << "shown, it polls";
  struct Case {
    const char* name;
    std::function<bool()> cover;
  };
  const Case cases[] = {
      {"another sub-tab", [this] { return Tap(kPickTab) && WaitForQuietWire("Pick"); }},
      {"a screen over the main page", [this] { return Open("StateSetting"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.cover());
    ForgetRequests();
    // More than two intervals of 3.5 seconds, so a poll that still ran would have been recorded.
    AdvanceSeconds(10);
    EXPECT_TRUE(RequestsTo("/api/live/list").empty());
  }
}

// Each shown line of another user rents its writer's portrait; a cell the list takes back gives its portrait back.
TEST_F(LiveTabTest, ShownCellsHoldTheirPortraitsAndReturnedCellsNone) {
  BootAs(Who::Guest, true);
  // The lines carry the relative path "profile/7.png"; with this prefix it becomes the address
  // answered below.
  const testhost::ScopedImageUrl imageUrl("http://img.test/");
  platform::Texture t;
  t.width = 2;
  t.height = 2;
  t.format = platform::Texture::Format::RGB24;
  // Two by two pixels with three bytes each, as RGB24 needs.
  t.pixels.assign(2 * 2 * 3, 200);
  host().content().Answer("http://img.test/profile/7.png", 200, *platform::EncodeToPNG(t));
  std::vector<Line> lines = Keys(40, 1);
  for (Line& l : lines) l.profile_url = "profile/7.png";
  chat_.Set(lines);
  ASSERT_TRUE(OpenLive());
  // True when each cell in the shown range that has a line holds a portrait; the guide cell has no
  // line and is passed over.
  auto shownHold = [this] {
    for (int i = List()->itemTypeStart(); i < List()->itemTypeEnd(); ++i) {
      auto* cell = List()->CellAt(i)->GetComponent<UI::UI_ContentsUnit_Chat>();
      if (cell->Data() && !cell->HoldsPortrait()) return false;
    }
    return true;
  };
  ASSERT_TRUE(RunUntil(shownHold, "the portraits"));
  List()->ScrollToCell(0, 0);
  host().RunFrames(2);
  ASSERT_TRUE(RunUntil(shownHold, "the portraits at the top"));
  // Without a returned cell the loop below would check nothing and still pass.
  ASSERT_FALSE(Live()->infinityScroll->pool.empty());
  for (const platform::ObjectRef& pooled : Live()->infinityScroll->pool)
    EXPECT_FALSE(pooled->GetComponent<UI::UI_ContentsUnit_Chat>()->HoldsPortrait());
}

// A reply that cannot be read, or comes once the tab is gone, changes nothing and leaves no cover up.
TEST_F(LiveTabTest, UnreadableRepliesAndAGoneTabLeaveNothingBehind) {
  // Two parts: first a reply that cannot be read while the tab is open, then a second tab that is
  // destroyed while its reply is still on the way.
  BootAs(Who::Guest, false);
  backend::Fault garbage;
  garbage.kind = backend::Fault::Garbage;
  server().SetFault("/api/live/list", garbage);
  ASSERT_TRUE(OpenLive());
  // Not even the guide row is there: a readable reply without lines would have added it, so the
  // merge did not run.
  EXPECT_TRUE(Live()->Rows().empty());
  EXPECT_FALSE(gm().OnLoading());
  server().ClearFaults();
  backend::Fault slow;
  slow.kind = backend::Fault::Delay;
  // Holds the reply back long enough for the tab to be destroyed before it arrives.
  slow.delaySeconds = 0.3;
  server().SetFault("/api/live/list", slow);
  auto* lone = UI::UI_HomeTab_Contents_Live::BuildUnder(gm().UICanvas(), "LoneLive");
  // Without a host page this tab never polls by itself, so the request below is the only one it
  // makes.
  lone->Initialize(&gm(), nullptr);
  lone->ReqLiveList(false);
  ASSERT_TRUE(lone->IsRequesting());
  ASSERT_TRUE(gm().OnLoading());
  platform::GameObject::Destroy(&lone->gameObject());
  ASSERT_TRUE(WaitForQuietWire("the late reply"));
  host().RunFrames(3);
  // Destroying the tab has to take down the cover it raised, since its own reply handlers no
  // longer run to do so.
  EXPECT_FALSE(gm().OnLoading());
}

}  // namespace
