// The notification list over real HTTP: rows as the server sends them, an unreadable content, every action a row
// may carry and what it opens, a recycled row tapped, the new-notification mark, a refused or failed list, and a
// screen left while its list is out.
#include "account/notifications/state_notification.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "account/notifications/noti_cell_data.h"
#include "account/notifications/ui_contents_unit_alert.h"
#include "account/notifications/ui_page_notification.h"
#include "app/lists/infinity_scroll_view.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "services/agents/firebase_agent.h"
#include "testing/feature_fixture.h"

namespace {

using UI::NotiCellData;
using UI::UI_ContentsUnit_Alert;
using UI::UI_Page_Notification;

constexpr const char* kList = "/api/getnoti";

// One notification as a test describes it. The defaults give a row with the new-dot, since
// sendType 0 is what lights it, and with a date.
struct Noti {
  Noti(std::string title, std::string click, int sendType = 0, std::string createDt = "2026-12-20 09:05:00",
       std::string rawContent = "")
      : title(std::move(title)),
        click(std::move(click)),
        sendType(sendType),
        createDt(std::move(createDt)),
        rawContent(std::move(rawContent)) {}
  std::string title;
  std::string click;
  int sendType;
  std::string createDt;
  // The content as sent, in place of one made of title and click.
  std::string rawContent;
};

// Builds the whole reply body of a successful list. The content is JSON dumped to a string and
// then placed as a string inside the outer JSON, the nesting that NotiCellData::FromRecord undoes.
// A non-empty rawContent goes in word for word, so a test can send text that does not parse.
std::string ListOf(const std::vector<Noti>& notis) {
  nlohmann::json notif = nlohmann::json::array();
  for (const Noti& n : notis) {
    const std::string content =
        !n.rawContent.empty()
            ? n.rawContent
            : nlohmann::json{{"title", n.title}, {"body", n.title + " 본문"}, {"click", n.click}}.dump();
    notif.push_back({{"send_type", n.sendType}, {"content", content}, {"create_dt", n.createDt}});
  }
  return nlohmann::json{{"result", {{"err", 0}}}, {"notif", notif}}.dump();
}

// Runs the screen against the test server. The usual order is Serve, OpenList, ForgetRequests and
// then the action, so that the requests counted afterwards are only those the action caused.
class StateNotificationTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override { Boot(Who::SampleUser, WithPreference("Tutorial", 1)); }

  // The body is built here and captured by value, so the route does not depend on the argument
  // living on. Tests call it again to change what the next request gets.
  void Serve(const std::vector<Noti>& notis) {
    const std::string body = ListOf(notis);
    server().AddRoute("POST", kList, [body](const backend::RecordedRequest&) { return backend::Reply{200, body}; });
  }
  // Earlier requests are forgotten first, so that a count taken after this covers the opening
  // alone. The waits stop at the first that fails, and the caller must assert the result.
  bool OpenList() {
    ForgetRequests();
    gm().PushStateAsync<StateNotification>(std::make_shared<LoadStateParam>());
    return WaitForState("StateNotification") && Settle() && WaitForQuietWire("the notification list");
  }
  // Void because the ASSERT macros need it; a failure here returns from this helper only, not from
  // the test that called it.
  void Close() {
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
  // Looked up afresh on each call, since the tests close and reopen the screen; a pointer kept
  // from an earlier opening could be stale.
  UI_Page_Notification* Page() {
    auto* state = Current<StateNotification>();
    return state ? state->uiPage() : nullptr;
  }
  // The cast drops cells that are not notifications, such as the plain container SetData puts
  // first for the ad banner. The indexes therefore count notifications, whether or not ads are on.
  std::vector<std::shared_ptr<NotiCellData>> Rows() {
    std::vector<std::shared_ptr<NotiCellData>> rows;
    if (Page() && Page()->scrollView)
      for (const UI::CellRow& row : Page()->scrollView->Datas())
        if (auto noti = std::dynamic_pointer_cast<NotiCellData>(row)) rows.push_back(noti);
    return rows;
  }
  // Finds the cell through its title label, which BuildTemplate puts directly under the cell's
  // root; moving the label deeper would break this lookup. It gives null when no such text is
  // found, as for a row scrolled out of view.
  UI_ContentsUnit_Alert* Cell(const std::string& title) {
    platform::GameObject* label = FindText(title);
    return label ? label->parent()->GetComponent<UI_ContentsUnit_Alert>() : nullptr;
  }
  // Goes through the host's tap on the button rather than calling the handler, so the button's
  // subscription and the row's onClick are tested as well.
  void TapCell(const std::string& title) {
    UI_ContentsUnit_Alert* cell = Cell(title);
    ASSERT_NE(cell, nullptr) << title;
    EXPECT_EQ(host().Tap(&cell->btnUnit->gameObject()), platform::TapResult::Clicked) << title;
  }
};

// Covers the two marks apart from each other: send_type 0 lights the dot and 1 does not, while an
// empty create_dt hides the date object whatever the mark says.
TEST_F(StateNotificationTest, RowsShowTheirMarkTextsAndDateInTheServersOrder) {
  Serve({{"첫 알림", "achievement", 0, "2026-12-20 09:05:00"},
         {"읽은 알림", "notice", 1, "2026-12-19 10:00:00"},
         {"날짜 없는 알림", "my_info", 1, ""}});
  ASSERT_TRUE(OpenList());
  EXPECT_EQ(RequestsTo(kList).size(), 1u);
  const auto rows = Rows();
  // Fatal, because the lines below index up to rows[2].
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->title, "첫 알림");
  EXPECT_EQ(rows[1]->title, "읽은 알림");
  EXPECT_EQ(rows[2]->click, "my_info");
  struct Case {
    const char* title;
    bool dot;
    bool date;
  };
  for (const Case c :
       {Case{"첫 알림", true, true}, Case{"읽은 알림", false, true}, Case{"날짜 없는 알림", false, false}}) {
    SCOPED_TRACE(c.title);
    UI_ContentsUnit_Alert* cell = Cell(c.title);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->objNew->activeSelf(), c.dot);
    EXPECT_EQ(cell->objDate->activeSelf(), c.date);
    EXPECT_EQ(cell->txtBody->text, std::string(c.title) + " 본문");
  }
  EXPECT_FALSE(Page()->objEmpty->activeSelf());
}

// An empty list takes the early return in SetData, which shows objEmpty. The expected text is read
// from TxtMgr, so rewording it does not break the test.
TEST_F(StateNotificationTest, AnEmptyListShowsItsNotice) {
  Serve({});
  ASSERT_TRUE(OpenList());
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(Page()->objEmpty->activeSelf());
  EXPECT_EQ(Page()->textEmpty->text, TxtMgr::Get("Alert_Notification_Empty"));
  EXPECT_NE(FindText(TxtMgr::Get("Alert_Notification_Empty")), nullptr);
}

// The contents fail in different ways: no JSON at all, an array in place of an object, and a title
// of the wrong type. The last has a readable click beside it, which must be dropped too, because a
// content is taken whole or not at all.
TEST_F(StateNotificationTest, AnUnreadableContentShowsAnEmptyRowThatOpensNothing) {
  const std::string contents[] = {"이건 JSON이 아니다", "[1,2]", R"({"title":{"a":1},"click":"achievement"})", ""};
  for (const std::string& content : contents) {
    SCOPED_TRACE(content);
    // The empty entry is sent as the text null, because ListOf takes an empty rawContent to mean
    // that it should build one from title and click. The good row behind it shows that one bad
    // content does not spoil the rest.
    Serve({{"", "", 0, "2026-12-20 09:05:00", content.empty() ? "null" : content}, {"다음 알림", "notice"}});
    ASSERT_TRUE(OpenList());
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->title, "");
    EXPECT_EQ(rows[0]->body, "");
    EXPECT_EQ(rows[0]->click, "");
    EXPECT_EQ(rows[0]->send_type, 0);
    EXPECT_EQ(rows[1]->title, "다음 알림");
    ForgetRequests();
    // Called directly, since a row without a title cannot be found by TapCell.
    Page()->OnClickNoti(rows[0]->click);
    ASSERT_TRUE(WaitForQuietWire("the tap"));
    EXPECT_EQ(CurrentStateName(), "StateNotification");
    EXPECT_TRUE(PathsInOrder().empty());
    Close();
  }
}

// Walks a table of action strings, opening the list anew for each. A null path means that the tap
// itself must ask the server nothing.
TEST_F(StateNotificationTest, EachActionOpensItsScreenOrNothing) {
  struct Case {
    const char* click;
    // The screen current after the tap, and the request the opening asked with one of its fields.
    const char* screen;
    const char* path;
    const char* field;
    const char* value;
  };
  // The malformed entries must leave the list current: a missing second key, a key that is no
  // number, and 99999999999, which is beyond the 2147483647 an int32_t key can hold. The comment
  // reply with both keys also stays on the list, but asks for the comments of chapter 5. Further
  // words after the book key, as in newbook-201-7-8, do not stop the book from opening.
  const Case cases[] = {
      {"chaptercommentreply-5-9", "StateNotification", "/api/book/comment/list", "chapter_key", "5"},
      {"chaptercommentreply-5", "StateNotification", nullptr, nullptr, nullptr},
      {"worldtalk-abc", "StateNotification", nullptr, nullptr, nullptr},
      {"worldtalk-99999999999", "StateNotification", nullptr, nullptr, nullptr},
      {"my_info", "StateMain", nullptr, nullptr, nullptr},
      {"achievement", "StateMission", "/api/mission/mylist", "mission_type", "1"},
      {"", "StateNotification", nullptr, nullptr, nullptr},
      {"nosuchword-1", "StateNotification", nullptr, nullptr, nullptr},
      {"newbook-201-7-8", "StateNovel", "/api/bookpage", "book_key", "201"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.click);
    Serve({{"알림 하나", c.click}});
    ASSERT_TRUE(OpenList());
    // Drops the list's own request, so that asked[0] below is the first one the tap caused.
    ForgetRequests();
    TapCell("알림 하나");
    ASSERT_TRUE(WaitForQuietWire("the tap's opening"));
    ASSERT_TRUE(Settle());
    AdvanceSeconds(0.5);
    EXPECT_EQ(CurrentStateName(), c.screen);
    if (c.path) {
      const auto asked = RequestsTo(c.path);
      ASSERT_FALSE(asked.empty());
      EXPECT_EQ(asked[0].Field(c.field), c.value);
    } else {
      // Nothing asked but what the main screen asks when it is current again.
      for (const std::string& path : PathsInOrderBesideTheWorkroom())
        EXPECT_TRUE(std::string(c.screen) == "StateMain") << path;
    }
    // The agent is a shared instance, so a state left reserved here would outlive the tap and the
    // screen.
    EXPECT_EQ(FirebaseAgent::Instance().ReserveState, EGameState::None);
    Close();
  }
}

// Both taps land before anything waits for the book's answer. The first takes the page's latch and
// holds it while the request is pending, so the second must return early, leaving one request and
// one novel screen on the stack.
TEST_F(StateNotificationTest, TwoQuickTapsOpenOneScreen) {
  Serve({{"새 작품", "newbook-201"}});
  ASSERT_TRUE(OpenList());
  ForgetRequests();
  TapCell("새 작품");
  TapCell("새 작품");
  ASSERT_TRUE(WaitForQuietWire("the book page"));
  ASSERT_TRUE(WaitForState("StateNovel"));
  EXPECT_EQ(RequestsTo("/api/bookpage").size(), 1u);
  EXPECT_EQ(gm().StateStackCount(EGameState::Novel), 1);
}

// Guards cell reuse. Only row 0 carries newbook-201 and the other 29 carry notice, so a cell that
// kept another row's action, or gathered one handler per binding, would show up as a wrong or a
// second request.
TEST_F(StateNotificationTest, ARowScrolledAwayAndBackOpensItsOwnScreenOnce) {
  std::vector<Noti> notis;
  for (int i = 0; i < 30; ++i) notis.push_back({"알림 " + std::to_string(i), i == 0 ? "newbook-201" : "notice", 1});
  Serve(notis);
  ASSERT_TRUE(OpenList());
  // Starting at row 25 of 30 makes the list rebind its cells to the last rows, and the refill from
  // 0 below binds them back.
  Page()->scrollView->RecyclingScrollRect()->RefillCells(25);
  AdvanceSeconds(0.5);
  EXPECT_EQ(FindText("알림 0"), nullptr) << "the first row is out of view";
  Page()->scrollView->RecyclingScrollRect()->RefillCells(0);
  AdvanceSeconds(0.5);
  ForgetRequests();
  TapCell("알림 0");
  ASSERT_TRUE(WaitForState("StateNovel"));
  ASSERT_TRUE(WaitForQuietWire("the book page"));
  EXPECT_EQ(RequestsTo("/api/bookpage").size(), 1u);
  EXPECT_TRUE(RequestsTo("/api/cs/inquiryList").empty());
}

// The mark is cleared when the page is created, before any answer, so it must go out in each case.
// The replies differ in what is listed: a refusal with err 9 still shows the rows it brings, and
// one without notif shows none.
TEST_F(StateNotificationTest, OpeningClearsTheNewMarkWhateverTheListAnswers) {
  struct Case {
    const char* name;
    std::string body;
    bool rowsShown;
  };
  const Case cases[] = {
      {"answered", ListOf({{"하나", "notice"}}), true},
      {"refused with rows",
       R"({"result":{"err":9,"msg":"잠시 후"},"notif":[{"send_type":0,"content":"{\"title\":\"하나\"}","create_dt":""}]})",
       true},
      {"refused", R"({"result":{"err":9,"msg":"잠시 후"}})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool mark = true;
    // Declared after mark and so destroyed before it, which matters because the subscriber writes
    // to mark by reference.
    platform::Lifetime watch;
    FirebaseAgent::Instance().ObservableNewNotice().Subscribe(watch, [&mark](bool on) { mark = on; });
    // Raised after subscribing, so the false expected below has to come from the opening.
    FirebaseAgent::Instance().OnNewNotice(true);
    server().SetFault(kList, testhost::Replying(c.body));
    ASSERT_TRUE(OpenList());
    EXPECT_FALSE(mark);
    EXPECT_EQ(Rows().size(), c.rowsShown ? 1u : 0u);
    // A refusal must take the loading cover down just as an answer does.
    EXPECT_FALSE(gm().OnLoading());
    server().ClearFaults();
    Close();
  }
}

// The second answer holds the first row again plus a new one. Two rows, not three, show that
// SetData replaces the list instead of adding to it.
TEST_F(StateNotificationTest, APullAsksTheListAgainAndEndsItsIndicator) {
  Serve({{"하나", "notice"}});
  ASSERT_TRUE(OpenList());
  Serve({{"하나", "notice"}, {"둘", "notice"}});
  ForgetRequests();
  // The same message the page's OnRefresh sends on a pull, without the drag.
  gm().SendMessage(ReloadMessage(eReloadTarget::Notification), true);
  ASSERT_TRUE(WaitForQuietWire("the reload"));
  AdvanceSeconds(0.5);
  EXPECT_EQ(RequestsTo(kList).size(), 1u);
  EXPECT_EQ(Rows().size(), 2u);
  EXPECT_EQ(CurrentStateName(), "StateNotification");
}

// Holds a reload's answer back until the screen has been left. When it arrives, OnLoad finds its
// page gone and returns before SetData, and the scope's end takes the cover down.
TEST_F(StateNotificationTest, AScreenLeftWithItsListOutTakesNoLateAnswerAndDropsTheCover) {
  Serve({});
  ASSERT_TRUE(OpenList());
  Serve({{"늦은 알림", "notice"}});
  backend::Fault hold;
  hold.kind = backend::Fault::Hold;
  server().SetFault(kList, hold);
  ForgetRequests();
  gm().SendMessage(ReloadMessage(eReloadTarget::Notification), true);
  // Waits for the request to go out, not for its answer, which cannot come while it is held.
  ASSERT_TRUE(RunUntil([&] { return !RequestsTo(kList).empty(); }, "the list asked"));
  EXPECT_TRUE(gm().OnLoading());
  // The cover is up but lets touches through, so the user can still leave while the list is out.
  EXPECT_FALSE(gm().IsLoadingBlockingTouch());
  gm().PopAllStateAsync();
  ASSERT_TRUE(WaitForState("StateMain"));
  // Released only once the main screen is current; any earlier and the answer would not be late.
  server().ReleaseHeld(kList);
  ASSERT_TRUE(WaitForQuietWire("the late answer"));
  AdvanceSeconds(1);
  EXPECT_FALSE(gm().OnLoading());
  EXPECT_EQ(FindText("늦은 알림"), nullptr);
  EXPECT_EQ(CurrentStateName(), "StateMain");
}

}  // namespace
