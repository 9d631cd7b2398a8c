/*
 * Runs the main page inside a simulated app with a scripted server, and checks what the page asks
 * for, shows and opens. A test boots the app through the fixture, drives the page by taps, direct
 * handler calls, focus changes or broker messages, then lets frames run until the traffic has
 * ended. After that it reads the recorded requests, the current state and the page's own objects.
 * Server routes that the entry into the main screen depends on must be added between Start and
 * GoToMain, and recorded requests must be forgotten before a step whose own traffic is to be
 * counted.
 */
#include "home/main/ui_page_main.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/ui_contents_modal_menu.h"
#include "content/texts/txt_mgr.h"
#include "home/focus_home_tab.h"
#include "home/main/state_main.h"
#include "home/main/ui_contents_main_bottom_bar.h"
#include "home/my/ui_main_contents_my_info.h"
#include "home/ui_main_contents_home.h"
#include "kit/main/ui_contents_my_info.h"
#include "kit/main/ui_main_contents_workroom.h"
#include "net/pelko_network.h"
#include "platform/device/user_report_service.h"
#include "platform/prefs/preference_store.h"
#include "platform/runtime/runtime.h"
#include "platform/rx/message_broker.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

using Page = UI::UI_Page_Main;

// The result part reports success in both cases, so a test that needs a refused or broken reply
// has to build its own or set a fault.
std::string NewNoti(bool on) {
  return std::string(R"({"result":{"err":0,"msg":""},"new_notif":)") + (on ? "true" : "false") + "}";
}

// The newest postbox entry, or none when agree is negative.
std::string Postbox(int agree, const std::string& endDate) {
  // Left empty for a negative agree, which makes the reply's data array "[]". With agree 0 and an
  // empty endDate the array holds one entry: {"postbox_key":9,"agree_gb":0,"end_dt":""}.
  std::string data;
  if (agree >= 0)
    data = R"({"postbox_key":9,"agree_gb":)" + std::to_string(agree) + R"(,"end_dt":")" + endDate + R"("})";
  return R"({"result":{"err":0,"msg":""},"postbox":{"last_page":1,"total":1,"data":[)" + data + "]}}";
}

// Adds shortcuts for the main page to the feature fixture. PageOf reads the current state without
// a null check, so it may be called only while StateMain is current; take the pointer before a tap
// that leaves the screen.
class PageMainTest : public testhost::FeatureFixture {
 protected:
  // Stores the Tutorial preference as 1 before the boot, so that the tests can use the main page
  // right afterwards.
  void BootSeen(Who who) { Boot(who, WithPreference("Tutorial", 1)); }
  Page* PageOf() { return Current<GameState::StateMain>()->uiPageMain; }
  // Records a failure and returns false instead of ending the test, because a fatal assertion
  // needs a void function; callers wrap it in ASSERT_TRUE to stop. A null component counts as a
  // missed tap.
  bool TapNode(platform::Component* c) {
    if (!c || host().Tap(&c->gameObject()) != platform::TapResult::Clicked) {
      ADD_FAILURE() << "the tap reached nothing";
      return false;
    }
    // The click gets one frame to take effect before the caller looks at the page.
    host().RunFrames(1);
    return true;
  }
  // An entry without a marker object reads as unmarked. The entry itself must exist, since the
  // index is not checked.
  bool MarkerOn(Page* page, int entry) {
    platform::GameObject* mark = page->modalMenu->units[entry]->objNew;
    return mark && mark->activeSelf();
  }
  // Lets a chain of requests run to its end.
  void Quiet() {
    // Counts checks in a row with no exchange in flight. A follow-up request sent shortly after a
    // reply sets the count back to 0, so a gap between two chained requests is not taken for the
    // end.
    int quiet = 0;
    RunUntil(
        [&] {
          quiet = host().ExchangesInFlight() == 0 ? quiet + 1 : 0;
          return quiet >= kQuietFrames;
        },
        "the requests to end");
  }
};

// Every row expects the dot to be lit exactly when at least one of the two menu marks is lit. The
// postbox entry counts when agree is 0 and its end is absent or not before the simulated time.
TEST_F(PageMainTest, TheAlarmDotFollowsTheNoticesAndTheNewestPostboxEntry) {
  struct Case {
    const char* name;
    bool newNotice;
    int agree;  // -1: an empty postbox
    const char* endDate;
    bool dot, alarmMark, mailMark;
  } const cases[] = {
      {"nothing new, empty postbox", false, -1, "", false, false, false},
      {"a notice, empty postbox", true, -1, "", true, true, false},
      {"an agreed entry", false, 1, "", false, false, false},
      {"a pending entry without an end", false, 0, "", true, false, true},
      {"a pending entry ending later today", false, 0, "2024-03-05 18:00:00", true, false, true},
      {"a pending entry ending at this second", false, 0, "2024-03-05 12:00:00", true, false, true},
      {"a pending entry already past", false, 0, "2024-03-05 11:59:59", false, false, false},
      {"a past entry beside a notice", true, 0, "2024-03-04 09:00:00", true, true, false},
      {"an end that cannot be read counts as past", false, 0, "2024-13-45 99:00:00", false, false, false},
      {"an end in another format counts as past", false, 0, "내일", false, false, false},
  };
  // The app is started anew for each row, so marks and requests of one row cannot leak into the
  // next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(Who::SampleUser, WithPreference("Tutorial", 1));
    // Fixes the clock at noon before the main screen compares dates. An end at 12:00:00 is
    // therefore still pending, while 11:59:59 is already past.
    host().SetToday({2024, 3, 5, 12, 0, 0});
    const bool newNotice = c.newNotice;
    // Both routes are in place before GoToMain, because entering the main screen sends these
    // requests. The handlers capture copies, so they do not depend on the locals of this loop
    // pass.
    server().AddRoute("POST", "/api/newnoti", [newNotice](const backend::RecordedRequest&) {
      return backend::Reply{200, NewNoti(newNotice)};
    });
    const std::string postbox = Postbox(c.agree, c.endDate);
    server().AddRoute("POST", "/api/postbox/mylist", [postbox](const backend::RecordedRequest&) {
      return backend::Reply{200, postbox};
    });
    ASSERT_TRUE(GoToMain());
    // The marks are read after both replies have been handled; reading them earlier would test the
    // initial state.
    Quiet();
    Page* page = PageOf();
    EXPECT_EQ(page->IsNewNoticeMarkOn(), c.dot);
    EXPECT_EQ(MarkerOn(page, Page::kAlarmEntry), c.alarmMark);
    EXPECT_EQ(MarkerOn(page, Page::kMailboxEntry), c.mailMark);
    std::vector<backend::RecordedRequest> mailbox = RequestsTo("/api/postbox/mylist");
    // Stops the test before element 0 of an empty list would be read.
    ASSERT_FALSE(mailbox.empty());
    // Page 1 with one entry per page is how the page asks for just the newest postbox entry.
    EXPECT_EQ(mailbox[0].Field("page"), "1");
    EXPECT_EQ(mailbox[0].Field("paginate"), "1");
  }
}

TEST_F(PageMainTest, AFailedNoticeRequestIsReportedAndThePostboxIsStillAsked) {
  Start(Who::SampleUser, WithPreference("Tutorial", 1));
  // The notice request fails at the HTTP level with status 500, which differs from a reply that
  // arrives with a nonzero err.
  server().SetFault("/api/newnoti", backend::Fault{backend::Fault::Status, 500, R"({"message":"고장"})"});
  server().AddRoute("POST", "/api/postbox/mylist", [](const backend::RecordedRequest&) {
    return backend::Reply{200, Postbox(0, "")};
  });
  ASSERT_TRUE(GoToMain());
  Quiet();
  // The reports are inspected after one more second of running, on top of the wait for the
  // requests.
  host().RunFor(1);
  // The local service keeps the reports it was given in a list, which the test can read. Another
  // service type would make the cast null and end the test here.
  auto* reports = dynamic_cast<platform::LocalUserReportService*>(gm().userReportQueue().service());
  ASSERT_NE(reports, nullptr);
  std::vector<std::string> summaries;
  for (const auto& sent : reports->sent) summaries.push_back(sent.report.summary);
  // The summary joins the name of the failed job with the HTTP status, so a change to either text
  // breaks this check.
  EXPECT_NE(std::find(summaries.begin(), summaries.end(), "JobNoticeAlarm code:[500]"), summaries.end());
  EXPECT_FALSE(RequestsTo("/api/postbox/mylist").empty());
  EXPECT_TRUE(PageOf()->IsNewNoticeMarkOn()) << "the pending entry alone lights the dot";
  // A failed notice request lights no alarm mark, although the dot is on because of the mailbox.
  EXPECT_FALSE(MarkerOn(PageOf(), Page::kAlarmEntry));
  EXPECT_EQ(CurrentStateName(), "StateMain") << "the failure shows the user nothing";
}

TEST_F(PageMainTest, AGuestAsksNothingAndTheDotStaysOff) {
  BootSeen(Who::Guest);
  // The wait gives a wrongly sent request time to appear; without it the empty lists below would
  // prove little.
  Quiet();
  EXPECT_TRUE(RequestsTo("/api/newnoti").empty());
  EXPECT_TRUE(RequestsTo("/api/postbox/mylist").empty());
  EXPECT_FALSE(PageOf()->IsNewNoticeMarkOn());
}

TEST_F(PageMainTest, TheAlarmIsAskedAgainOnResumeAndWhenTheAppRegainsFocus) {
  BootSeen(Who::SampleUser);
  Quiet();
  // Drops the requests of the boot, so the count below belongs to the focus change.
  ForgetRequests();
  host().SetFocus(false);
  host().SetFocus(true);
  Quiet();
  EXPECT_EQ(RequestsTo("/api/newnoti").size(), 1u) << "focus";
  // Each way of asking again is measured from an empty record, so one cannot hide a missing
  // request of the other.
  ForgetRequests();
  ASSERT_TRUE(Open("StateWorldMailbox"));
  Quiet();
  // Opening the mailbox may send requests of its own. They are forgotten once they have ended, and
  // what is counted next comes from the return to the main screen.
  ForgetRequests();
  gm().PopStateAsync();
  ASSERT_TRUE(WaitForState("StateMain"));
  Quiet();
  EXPECT_EQ(RequestsTo("/api/newnoti").size(), 1u) << "resume";
}

TEST_F(PageMainTest, TheAlarmMenuOpensForASignedInUserAndItsEntriesOpenTheirScreens) {
  struct Case {
    int entry;
    const char* screen;
  } const cases[] = {{Page::kAlarmEntry, "StateNotification"}, {Page::kMailboxEntry, "StateWorldMailbox"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    // Each entry leads away from the main screen, so the second case needs a new boot and a new
    // page pointer.
    BootSeen(Who::SampleUser);
    Page* page = PageOf();
    ASSERT_TRUE(TapNode(page->topBar->btnAlarm));
    // The menu is given half a second to open before its state and entries are used.
    host().RunFor(0.5);
    ASSERT_TRUE(page->modalMenu->IsPlayForward());
    // The titles are compared through TxtMgr, so the check holds in whichever language the app
    // runs. It also pins the order: alert first, mailbox second.
    EXPECT_EQ(page->modalMenu->units[0]->txtTitle->text, TxtMgr::Get("Alert"));
    EXPECT_EQ(page->modalMenu->units[1]->txtTitle->text, TxtMgr::Get("Mailbox"));
    ASSERT_TRUE(TapNode(page->modalMenu->units[c.entry]->btnAction));
    EXPECT_TRUE(WaitForState(c.screen));
  }
}

TEST_F(PageMainTest, AGuestsAlarmButtonOpensTheSignIn) {
  BootSeen(Who::Guest);
  // The same button that opens the menu for a signed-in user leads a guest to StateLogin.
  ASSERT_TRUE(TapNode(PageOf()->topBar->btnAlarm));
  EXPECT_TRUE(WaitForState("StateLogin"));
}

TEST_F(PageMainTest, AnUnknownAlarmMenuEntryOnlyLogs) {
  BootSeen(Who::SampleUser);
  // Calls the handler directly, since the entries tapped in the other tests do not produce the
  // index 5. The index appears in the logged text.
  PageOf()->OnClickModalMenu(5);
  host().RunFrames(2);
  EXPECT_TRUE(host().log().ContainsError("[5] is not managed!"));
  EXPECT_EQ(CurrentStateName(), "StateMain");
}

TEST_F(PageMainTest, TappingTheCurrentTabSendsNothingAndMyPageAsksProfileThenLevelOnce) {
  BootSeen(Who::SampleUser);
  Page* page = PageOf();
  Quiet();
  // The boot's own requests are dropped here and the record then runs on to the end, so the final
  // comparison covers all three tab clicks together.
  ForgetRequests();
  page->ForceClickTab(Page::kHomeTab);
  Quiet();
  EXPECT_TRUE(PathsInOrder().empty()) << "the current tab only scrolls";
  page->ForceClickTab(Page::kMyPageTab);
  Quiet();
  // The second click on the same tab must add nothing: a repeated profile request would make the
  // list below longer than two.
  page->ForceClickTab(Page::kMyPageTab);
  Quiet();
  EXPECT_EQ(PathsInOrder(), (std::vector<std::string>{"/api/myuserinfo", "/api/myuserlevel"}));
  EXPECT_EQ(page->CurrentTabIndex(), Page::kMyPageTab);
  // Checks that exactly the selected tab's content is active. A slot may be null for a tab without
  // content, hence the test before the access.
  for (int i = 0; i < Page::kTabCount; ++i) {
    if (page->objTabContents[i]) {
      EXPECT_EQ(page->objTabContents[i]->activeSelf(), i == Page::kMyPageTab) << i;
    }
  }
}

TEST_F(PageMainTest, TheWorkroomLoadsItsListsOnlyOnItsFirstSelectionAfterALoad) {
  BootSeen(Who::SampleUser);
  Page* page = PageOf();
  // The paths stand in the order in which the workroom asks for them, and the comparison below
  // depends on that order.
  const std::vector<std::string> lists{"/api/myworldmakelist", "/api/worldauthlist", "/api/mybookwritinglist",
                                       "/api/mybooklist1", "/api/worldpagehome/itemlistdetail_user_key"};
  // Keeps just the workroom's paths out of all traffic, in order and with repeats, so loading the
  // lists twice would give ten entries instead of five.
  auto loads = [&] {
    std::vector<std::string> seen;
    for (const std::string& path : PathsInOrder())
      if (std::find(lists.begin(), lists.end(), path) != lists.end()) seen.push_back(path);
    return seen;
  };
  ForgetRequests();
  // With another tab showing, the workroom must not load in advance.
  host().RunFrames(2);
  EXPECT_TRUE(loads().empty());
  page->ForceClickTab(Page::kWorkroomTab);
  ASSERT_TRUE(WaitForQuietWire("the workroom's lists"));
  EXPECT_EQ(loads(), lists);
  // Leaving and coming back is the case that could load again; the unchanged list shows that the
  // first selection was enough.
  page->ForceClickTab(Page::kHomeTab);
  page->ForceClickTab(Page::kWorkroomTab);
  ASSERT_TRUE(WaitForQuietWire("no more lists"));
  EXPECT_EQ(loads(), lists) << "once per load of the main screen";
}

TEST_F(PageMainTest, TheAIimageTabHidesEveryContentAndOpensTheImageMaker) {
  BootSeen(Who::SampleUser);
  Page* page = PageOf();
  page->ForceClickTab(Page::kAIimageTab);
  // The contents are checked right after the click, with no frame in between, so they must be
  // hidden by the click itself and not by the screen that opens later.
  for (platform::GameObject* content : page->objTabContents) {
    if (content) {
      EXPECT_FALSE(content->activeSelf()) << content->name();
    }
  }
  // Accepts any state other than StateMain once the change has finished; the target state is not
  // pinned by name.
  EXPECT_TRUE(RunUntil([&] { return CurrentStateName() != "StateMain" && !gm().IsChanging(); }, "the image maker"));
}

TEST_F(PageMainTest, FocusHomeTabSelectsAHomeSubTabAndOtherMainTabsOnlyLog) {
  BootSeen(Who::Guest);
  Page* page = PageOf();
  auto& broker = platform::MessageBroker::Default();
  // The first number is the main tab and the second the home sub-tab. Main tab 1 is refused with a
  // log line, and its sub-tab 5 must not reach the home content.
  broker.Publish(FocusHomeTab{1, 5});
  host().RunFrames(1);
  EXPECT_TRUE(host().log().ContainsError("[1] is not managed!"));
  EXPECT_EQ(page->contentHome->CurrentTabIndex(), 0);
  broker.Publish(FocusHomeTab{0, -1});
  host().RunFrames(1);
  EXPECT_EQ(page->contentHome->CurrentTabIndex(), 0) << "-1 keeps the sub-tab";
  // The sub-tab was 0 until now, so this message is the one that shows that a valid index is
  // applied.
  broker.Publish(FocusHomeTab{0, static_cast<int>(UI::UI_Main_Contents_Home::eTabIndex::World)});
  host().RunFrames(1);
  EXPECT_EQ(page->contentHome->CurrentTabIndex(), static_cast<int>(UI::UI_Main_Contents_Home::eTabIndex::World));
}

TEST_F(PageMainTest, TheLanguageSwitchWorksOnlyOnTheQaTargetAndFromTheEleventhTap) {
  struct Case {
    eServerTarget target;
    int taps;
    bool switched;
  } const cases[] = {
      {eServerTarget::Live, 11, false},
      {eServerTarget::QA, 10, false},
      {eServerTarget::QA, 11, true},
  };
  // The server target is a static shared by every test in the process, so its value is kept and
  // put back.
  const eServerTarget saved = PelkoNetwork::Transaction::TARGE;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.target) << " x" << c.taps);
    BootSeen(Who::Guest);
    // Set after the boot, so the boot itself still runs against the saved target.
    PelkoNetwork::Transaction::TARGE = c.target;
    platform::PreferenceStore& prefs = platform::Runtime::Instance().prefs();
    Page* page = PageOf();
    // The boot in each case gives a fresh page, so the taps count from zero: 10 on QA change
    // nothing, and the 11th switches.
    for (int i = 0; i < c.taps; ++i) page->OnClickCheat();
    // Restored before the checks, so a failed check cannot leave the changed target behind for
    // later tests.
    PelkoNetwork::Transaction::TARGE = saved;
    EXPECT_EQ(prefs.HasKey("_Cheat_Lang_"), c.switched);
    EXPECT_EQ(gm().CurrentStateId() == EGameState::Reset, c.switched) << "the app starts again";
  }
}

TEST_F(PageMainTest, TheTopBarOpensTheShopSearchAndSettings) {
  struct Case {
    // A pointer to member, because the button object exists only after the boot; it is applied to
    // the new top bar in each case.
    platform::Button* UI::UI_Contents_MainMenuBar::*button;
    const char* screen;
  } const cases[] = {
      {&UI::UI_Contents_MainMenuBar::btnStore, "StateShop"},
      {&UI::UI_Contents_MainMenuBar::btnSearch, "StateSearch"},
      {&UI::UI_Contents_MainMenuBar::btnSettings, "StateSetting"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    BootSeen(Who::Guest);
    // Taken before the tap, since the opened screen becomes the current state afterwards.
    GameState::StateMain* main = Current<GameState::StateMain>();
    ASSERT_TRUE(TapNode(PageOf()->topBar->*c.button));
    ASSERT_TRUE(WaitForState(c.screen));
    auto* param = dynamic_cast<LoadStateParam*>(gm().CurrentState()->StateParam.get());
    // A screen whose parameter is not a LoadStateParam skips the sender check; for the others the
    // sender must be the very main state that was left.
    if (param) {
      EXPECT_EQ(param->senderState.lock().get(), main);
    }
  }
}

TEST_F(PageMainTest, TheProfileReplyUpdatesTheUserOnlyWhenAcceptedAndTheLevelIsAskedEitherWay) {
  // 0 is an accepted reply and 4 stands for a refused one; both arrive with HTTP status 200 and
  // the same profile fields.
  for (int err : {0, 4}) {
    SCOPED_TRACE(err);
    BootSeen(Who::SampleUser);
    // Gives the world a known old text, so a refused reply that was applied anyway would be
    // noticed.
    world().SetUserDescription("예전 소개");
    const std::string oldUrl = world().User()->profileUrl;
    const std::string reply = R"({"result":{"err":)" + std::to_string(err) +
                              R"(,"msg":""},"nick_nm":"루멘독자","intro":"새 소개","profile_url":"p/7.png"})";
    server().AddRoute("POST", "/api/myuserinfo", [reply](const backend::RecordedRequest&) {
      return backend::Reply{200, reply};
    });
    ForgetRequests();
    PageOf()->ForceClickTab(Page::kMyPageTab);
    Quiet();
    // The level request follows the profile request whatever the reply says.
    EXPECT_EQ(PathsInOrder(), (std::vector<std::string>{"/api/myuserinfo", "/api/myuserlevel"}));
    EXPECT_EQ(world().UserDescription(), err == 0 ? "새 소개" : "예전 소개");
    // For a refused reply the block's text stays empty while the world keeps the old text, as the
    // block is filled from the accepted reply and not from the world.
    UI::UI_Contents_My_Info* block = PageOf()->contentMyInfo->tabContents[0].contentsMyInfo;
    EXPECT_EQ(block->txtDescription->text, err == 0 ? "새 소개" : "") << "the profile block shows the accepted profile";
    EXPECT_EQ(world().User()->profileUrl, err == 0 ? "p/7.png" : oldUrl);
  }
}

}  // namespace
