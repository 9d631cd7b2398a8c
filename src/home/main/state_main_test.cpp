/*
 * Runs the main screen inside a hosted game whose backend answers and records requests, then
 * checks the current state, the popups, the tabs and the paths asked. Tests that call Start
 * prepare links, settings or replies and then move to main themselves; tests that call Boot begin
 * with main current. Frames and seconds are run by hand, so a check comes after enough of them for
 * the routines to get there. Loops over cases start the game anew for each case, except the one
 * for the MyPage refresh flags, which shares one boot and clears the flags instead.
 */
#include "home/main/state_main.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "account/profile/my_info_edit_state_param.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/dynamic_link_data.h"
#include "app/host/game_manager.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "content/config/contents_config.h"
#include "content/texts/txt_mgr.h"
#include "home/abstract_ui_home_tab_contents.h"
#include "home/main/ui_contents_main_bottom_bar.h"
#include "home/main/ui_page_main.h"
#include "home/my/ui_main_contents_my_info.h"
#include "home/ui_main_contents_home.h"
#include "kit/main/ui_contents_my_info.h"
#include "kit/main/ui_main_contents_workroom.h"
#include "kit/main/ui_popup_event.h"
#include "kit/main/ui_popup_tutorial.h"
#include "kit/world/world_add_category_comment_message.h"
#include "kit/world/world_added_message.h"
#include "kit/world/world_category_changed_like_message.h"
#include "platform/image/texture.h"
#include "platform/rx/message_broker.h"
#include "services/agents/firebase_agent.h"
#include "services/world/globals.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "world/community/postbox/state_world_mailbox.h"
#include "world/home/home/state_world_home.h"
#include "writing/novels/settings/state_edit_novel.h"

namespace {

// The main screen's own entry: tweens stopped, its page first among the pages, faded in last.
constexpr int kEntryCmd = 7;
// A promotion picture only the promotion popup asks for; the test answers it.
constexpr const char* kPromotionPicture = "promotion/state_main_test.png";

// Adds to the feature fixture a typed view of the main screen, a wait with a head start, and
// access to the promotion picture and the two-button popup.
class StateMainTest : public testhost::FeatureFixture {
 protected:
  // The promotion popup's picture, answered once the popup asks for it.
  bool ShowPromotionPicture() {
    // The content host holds the request until the test releases it, so this waits for the
    // request, answers with a 20 by 20 PNG and runs two frames for the popup to take it in. False
    // means that no request came in time.
    const std::string picture = Common::Globals::ImageUrl() + kPromotionPicture;
    if (!RunUntil([&] { return host().content().Held(picture) > 0; }, "the promotion's picture")) return false;
    host().content().Release(picture, 200, testhost::PngBytes(20, 20));
    host().RunFrames(2);
    return true;
  }
  // Looks at the current state, so tests fetch the pointer while main is current and keep it when
  // they push another screen over it.
  GameState::StateMain* Main() { return Current<GameState::StateMain>(); }
  void Settle() {
    // Gives what was just published a tenth of a second to begin, so that the fixture does not
    // take a game that has not started moving for one that has finished.
    host().RunFor(0.1);
    EXPECT_TRUE(FeatureFixture::Settle());
  }
  // A popup that is not loaded and one that is loaded but inactive both give nullopt, which
  // compares unequal to any text.
  std::optional<std::string> PopupABText() {
    auto* p = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    if (!p || !p->gameObject().activeSelf()) return std::nullopt;
    return p->txtContents->text;
  }
};

// A link and a reservation wait together when main becomes current. The link has to open its world
// at once, and the reservation has to outlast it.
TEST_F(StateMainTest, BecomingCurrentRunsAWaitingDeepLinkFirstThenAReservation) {
  Start(Who::SampleUser);
  auto link = std::make_shared<DynamicLinkData>();
  link->actionType = static_cast<int32_t>(eHomeModuleActionType::WorldView);
  link->targetKey = 12;
  // Set before the change of state, because OnLoad already looks for the link to decide about the
  // popups.
  gm().SetDynamicLinkData(link);
  FirebaseAgent::Instance().ReserveState = EGameState::WorldMailbox;
  gm().ChangeStateAsync<GameState::StateMain>(std::make_shared<LoadStateParam>(kEntryCmd));
  ASSERT_TRUE(WaitForState("StateWorldHome"));
  // OnChangedState takes the link from the host before it runs the action, and returns before it
  // looks at the reservation.
  EXPECT_EQ(gm().GetDynamicLinkData(), nullptr);
  EXPECT_EQ(FirebaseAgent::Instance().ReserveState, EGameState::WorldMailbox) << "the link went first";

  // The reservation waits for the next view that regains focus.
  host().SetFocus(false);
  // StateWorldHome is current here, so the reservation is served without a return to main.
  host().SetFocus(true);
  ASSERT_TRUE(WaitForState("StateWorldMailbox"));
  // Opening the reserved screen uses the reservation up.
  EXPECT_EQ(FirebaseAgent::Instance().ReserveState, EGameState::None);
}

// The third row has both a promotion and a link, and the link wins because OnLoad returns before
// it reaches the promotions. The cover is expected down in each row: in the third it goes up for
// the link and JobReleaseCoverWhenNothingOpened takes it down again.
TEST_F(StateMainTest, ThePromotionPopupOpensOnlyWithPromotionsAndNoDeepLinkWaiting) {
  struct Case {
    const char* name;
    bool promotion;
    bool deepLink;
    bool popup;
    bool coverUp;
  };
  const Case cases[] = {
      {"no promotions", false, false, false, false},
      {"a promotion to show", true, false, true, false},
      {"a deep link instead; an action that opens nothing leaves no cover", true, true, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start();
    // Starts from the defaults, so that the rows differ in the promotion list and not in other
    // settings.
    auto config = std::make_shared<ContentsConfig>(ContentsConfig::ToDefault());
    if (k.promotion) {
      Promotion promotion;
      promotion.key = 1;
      promotion.is_show = true;
      promotion.img_url = kPromotionPicture;
      config->promotions.data.push_back(promotion);
    }
    gm().SetContentsConfig(config);
    if (k.deepLink) {
      // An action that opens no screen, so the main screen stays current.
      auto link = std::make_shared<DynamicLinkData>();
      link->actionType = static_cast<int32_t>(eHomeModuleActionType::Writer);
      gm().SetDynamicLinkData(link);
    }
    ASSERT_TRUE(GoToMain(kEntryCmd));
    // The routine that releases the cover sleeps for a frame before it looks, so an immediate
    // check could still find the cover up in the link row.
    host().RunFrames(2);
    if (k.popup) {
      ASSERT_TRUE(ShowPromotionPicture());
    }
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Event>();
    // A popup that was not loaded counts the same as one that is loaded but hidden.
    EXPECT_EQ(popup && popup->gameObject().activeSelf(), k.popup);
    if (k.popup) {
      EXPECT_EQ(popup->Promotions().size(), 1u);
    }
    EXPECT_EQ(gm().OnLoading(), k.coverUp);
  }
}

// Both messages are sent while the mailbox lies over main. The first changes the tabs beneath it,
// and the second pops back to main.
TEST_F(StateMainTest, HomeAndWorkroomMessagesReachTheMainPage) {
  Boot(Who::SampleUser);
  GameState::StateMain* main = Main();
  world().MoveState(EGameState::WorldMailbox, {});
  ASSERT_TRUE(WaitForState("StateWorldMailbox"));
  auto& broker = platform::MessageBroker::Default();

  // The 2 is the workroom's inner tab; the workroom itself is main tab 1, as the checks below
  // show.
  broker.Publish(GoToWorkRoomMessage(2));
  EXPECT_EQ(CurrentStateName(), "StateWorldMailbox") << "the workroom message pops nothing";
  EXPECT_EQ(main->CurrentTabIndex(), 1);
  EXPECT_EQ(main->uiPageMain->contentWorkroom->TabIndex(), 2);

  // Raised by hand, so that the last check of this step can tell that the end of the pop took it
  // down.
  gm().ShowLoadingUI(true, true);
  broker.Publish(GoToHomeMessage(-1));
  Settle();
  host().RunFrames(2);
  EXPECT_EQ(gm().CurrentState(), main);
  EXPECT_EQ(main->CurrentTabIndex(), 1) << "-1 keeps the tab";
  EXPECT_FALSE(gm().OnLoading());

  // Main is already current, so no screen is left to pop, and the callback still has to run and
  // select tab 3.
  broker.Publish(GoToHomeMessage(3));
  Settle();
  host().RunFrames(2);
  EXPECT_EQ(main->CurrentTabIndex(), 3);
}

// Covers both answers, each on a fresh boot, since the first one closes the popup.
TEST_F(StateMainTest, BackAsksWhetherToQuitAndOnlyYesQuits) {
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    // Without the first-use guide: the back key leaves screens alone while a popup is open.
    Boot(Who::Guest, WithPreference("Tutorial", 1));
    host().PressBack();
    host().RunFrames(1);
    // The popup has to be the quit question before a button is tapped, or the answer would go to
    // something else.
    ASSERT_EQ(PopupABText(), "Popup_Quit_App_Desc");
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    host().Tap(yes ? &popup->btnYes->gameObject() : &popup->btnNo->gameObject());
    host().RunFrames(1);
    EXPECT_EQ(host().device().quitRequested, yes);
    // A Yes shows only as a request on the test's device, so the game runs on and its state can
    // still be read.
    EXPECT_EQ(CurrentStateName(), "StateMain");
  }
}

TEST_F(StateMainTest, TheMainPageDrivesTheNewNoticeMarkOnlyWhileItLives) {
  Boot();
  // The one listener belongs to the main page. This is the starting point for the count of 0
  // below.
  ASSERT_EQ(FirebaseAgent::Instance().ObservableNewNotice().SubscriberCount(), 1u);
  FirebaseAgent::Instance().OnNewNotice(true);
  EXPECT_TRUE(Main()->uiPageMain->IsNewNoticeMarkOn());
  // A change of state and not a push: the main page is destroyed instead of waiting beneath the
  // mailbox.
  gm().ChangeStateAsync<GameState::StateWorldMailbox>(std::make_shared<LoadStateParam>(), nullptr, false);
  ASSERT_TRUE(WaitForState("StateWorldMailbox"));
  host().RunFrames(2);
  EXPECT_EQ(FirebaseAgent::Instance().ObservableNewNotice().SubscriberCount(), 0u)
      << "the destroyed page left no listener behind";
  // Sends one more notice after the page is gone. A handler left behind would now run on a
  // destroyed page.
  FirebaseAgent::Instance().OnNewNotice(true);
}

// Checks the set of bar items that belongs to main, then follows the alarm mark on and off again.
TEST_F(StateMainTest, TheMainPageTopBarShowsTheMainLayoutAndCarriesTheNoticeMark) {
  Boot();
  UI::UI_Contents_MainMenuBar* bar = Main()->uiPageMain->topBar;
  ASSERT_NE(bar, nullptr);
  // Shown items are tested through the hierarchy, so a hidden parent fails the test as well. For
  // the two hidden items below it is their own switch that must be off.
  for (platform::Component* shown : std::initializer_list<platform::Component*>{
           bar->imgLeftLogo, bar->btnSearch, bar->btnStore, bar->btnAlarm, bar->btnSettings})
    EXPECT_TRUE(shown->gameObject().activeInHierarchy()) << shown->gameObject().name();
  EXPECT_FALSE(bar->btnBack->gameObject().activeSelf());
  EXPECT_FALSE(bar->txtTitle->gameObject().activeSelf());
  FirebaseAgent::Instance().OnNewNotice(true);
  // The notice goes through the agent and reaches the bar without a call from the test to the
  // page.
  EXPECT_TRUE(bar->HasNewAlarm());
  FirebaseAgent::Instance().OnNewNotice(false);
  EXPECT_FALSE(bar->HasNewAlarm());
}

// A fragment and not a whole reply: the user puts an opening brace before it, and further fields
// and the closing brace after it.
constexpr const char* kOkResult = R"("result":{"err":0,"msg":""})";

// ---- start-up --------------------------------------------------------------------------------------

// The requests of the main screen's loading, each at its first time out, the modules' by their one path.
std::vector<std::string> StartUpPaths(const std::vector<std::string>& paths) {
  // Paths outside this set are left out, so that other traffic does not disturb the compared
  // order.
  static const std::set<std::string> kStartUp = {"/api/imageurl",         "/api/genrelist", "/api/home/hometab",
                                                 "/api/home/hometablist", "/api/newnoti",   "/api/postbox/mylist"};
  std::vector<std::string> out;
  // Keeps a path where it first appears: genrelist, hometab, genrelist becomes genrelist, hometab.
  for (const std::string& p : paths)
    if (kStartUp.count(p) && std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
  return out;
}

// Follows the load from the raised cover to the screen at rest. The rows vary one thing each
// against the plain guest: the user, a waiting link, the guide seen before, or, together with a
// seen guide, refused genres. A guest's list begins with the image address, and the signed-in
// user's list leaves it out.
TEST_F(StateMainTest, StartUpAsksInOrderKeepsTheCoverUntilItsTabsAreLoadedAndShowsItsPopups) {
  struct Case {
    const char* name;
    Who who;
    bool tutorialSeen;
    bool deepLink;
    bool genresRefused;
    std::vector<std::string> loading;  // the loading routine's own requests, in order
    bool alarm;                        // "newnoti" and "postbox/mylist" asked
    bool tutorial, coverAtEnd, serverError;
  } const cases[] = {
      {"guest",
       Who::Guest,
       false,
       false,
       false,
       {"/api/imageurl", "/api/genrelist", "/api/home/hometab", "/api/home/hometablist"},
       false,
       true,
       false,
       false},
      {"signed in",
       Who::SampleUser,
       false,
       false,
       false,
       {"/api/genrelist", "/api/home/hometab", "/api/home/hometablist"},
       true,
       true,
       false,
       false},
      // The link's action opens no screen here, so the main screen takes the cover down itself.
      {"a deep link waits",
       Who::Guest,
       false,
       true,
       false,
       {"/api/imageurl", "/api/genrelist", "/api/home/hometab", "/api/home/hometablist"},
       false,
       false,
       false,
       false},
      {"the guide was seen",
       Who::Guest,
       true,
       false,
       false,
       {"/api/imageurl", "/api/genrelist", "/api/home/hometab", "/api/home/hometablist"},
       false,
       false,
       false,
       false},
      {"the genres are refused",
       Who::Guest,
       true,
       false,
       true,
       {"/api/imageurl", "/api/genrelist", "/api/home/hometab", "/api/home/hometablist"},
       false,
       false,
       false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.tutorialSeen)
      Start(c.who, WithPreference("Tutorial", 1));
    else
      Start(c.who);
    // Refuses the genres with error 5. OnLoad passes that to the common handling and goes on, so
    // this row expects the same paths as the plain guest.
    if (c.genresRefused)
      server().AddRoute("POST", "/api/genrelist", [](const backend::RecordedRequest&) {
        return backend::Reply{200, R"({"result":{"err":5,"msg":"장르 없음"}})"};
      });
    if (c.deepLink) {
      // An action that opens no screen, so the main screen stays current.
      auto link = std::make_shared<DynamicLinkData>();
      link->actionType = static_cast<int32_t>(eHomeModuleActionType::Writer);
      gm().SetDynamicLinkData(link);
    }
    // As the logo screen leaves it: the cover up, then the change to the main screen.
    gm().ShowLoadingUI(true, true);
    // Not waited for here, because the next check looks at the cover in the middle of the load.
    gm().ChangeStateAsync<GameState::StateMain>(std::make_shared<LoadStateParam>(kEntryCmd));
    // At this request OnLoad is still waiting for the first home tab and has not reached the call
    // that takes the cover down.
    ASSERT_TRUE(RunUntil([&] { return !RequestsTo("/api/home/hometab").empty(); }, "the first home tab's modules"));
    // The common reaction to a refused reply takes the cover down with its popup.
    EXPECT_EQ(gm().OnLoading(), !c.genresRefused) << "the cover stays while the first home tab loads";
    if (c.who == Who::SampleUser) {
      // The modules may take the cover down themselves; the loading goes on behind it all the same.
      ASSERT_TRUE(RunUntil([&] { return !RequestsTo("/api/mybookreadtop10").empty(); }, "the MyPage tab's first list"));
      EXPECT_TRUE(gm().IsChanging()) << "the MyPage tab loads before the main screen is current";
    }
    ASSERT_TRUE(WaitForState("StateMain"));
    // The front entry is the home tab that OnLoad waits for; the other tabs are not checked here.
    UI::AbstractUIHomeTabContents* first = Main()->uiPageMain->contentHome->TabContents().front();
    EXPECT_TRUE(first->IsLoaded()) << "the first home tab is loaded before the main screen is current";
    // Leaves time for the entry tween, for the popups after it and, in the link row, for the
    // routine that releases the cover.
    host().RunFor(1);
    EXPECT_EQ(gm().OnLoading(), c.coverAtEnd);

    std::vector<std::string> loading = StartUpPaths(PathsInOrder());
    // These two are judged apart through the alarm column: whether they were asked matters here,
    // not their place in the order.
    std::erase_if(loading, [](const std::string& p) { return p == "/api/newnoti" || p == "/api/postbox/mylist"; });
    EXPECT_EQ(loading, c.loading);
    EXPECT_EQ(!RequestsTo("/api/newnoti").empty(), c.alarm);
    EXPECT_EQ(!RequestsTo("/api/postbox/mylist").empty(), c.alarm);
    EXPECT_EQ(!RequestsTo("/api/mybookreadtop10").empty(), c.who == Who::SampleUser) << "a guest has no lists";

    auto* tutorial = gm().GetUILoaded<UI::UI_Popup_Tutorial>();
    // The guide is absent for two different reasons: in the link row OnLoad returns before it
    // reads the preference, in the last two rows the preference says that the guide was seen.
    EXPECT_EQ(tutorial && tutorial->gameObject().activeSelf(), c.tutorial);
    auto* error = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    EXPECT_EQ(error && error->gameObject().activeSelf(), c.serverError);
    GameState::StateMain* main = Main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->CurrentTabIndex(), UI::UI_Page_Main::kHomeTab);
    // Nothing has selected the workroom yet, so its first load is still due.
    EXPECT_TRUE(main->uiPageMain->NeedSetWorkroomData);
  }
}

// Opens both popups of a first start, closes them, and asks the scheduler both times whether a
// routine is still looked at every frame.
TEST_F(StateMainTest, TheFirstStartPopupsClosedLeaveNoRoutinePolling) {
  Start(Who::Guest);
  auto config = std::make_shared<ContentsConfig>(ContentsConfig::ToDefault());
  Promotion promotion;
  promotion.key = 1;
  promotion.is_show = true;
  promotion.img_url = kPromotionPicture;
  config->promotions.data.push_back(promotion);
  gm().SetContentsConfig(config);
  gm().ShowLoadingUI(true, true);
  gm().ChangeStateAsync<GameState::StateMain>(std::make_shared<LoadStateParam>(kEntryCmd));
  ASSERT_TRUE(WaitForState("StateMain"));
  // Runs past the entry tween, after which OnLoad opens the popups.
  host().RunFor(2);
  ASSERT_TRUE(ShowPromotionPicture());
  auto* tutorial = gm().GetUILoaded<UI::UI_Popup_Tutorial>();
  auto* event = gm().GetUILoaded<UI::UI_Popup_Event>();
  ASSERT_TRUE(tutorial && tutorial->gameObject().activeSelf());
  ASSERT_TRUE(event && event->gameObject().activeSelf());
  platform::Scheduler& scheduler = host().runtime().scheduler();
  // Both popups are open at this point, so even an open popup has to wait for an event and not for
  // the next frame.
  EXPECT_EQ(scheduler.PolledCount(), 0u) << "the guide waits for the back key without looking every frame";

  // The guide opened last and is closed first. The tap result also shows that the button could be
  // reached and was not covered.
  ASSERT_EQ(host().Tap(&tutorial->btnSkip->gameObject()), platform::TapResult::Clicked);
  ASSERT_EQ(host().Tap(&event->btnClose->gameObject()), platform::TapResult::Clicked);
  // Gives the popups time to close, since the checks below want them unloaded and not just hidden.
  host().RunFor(2);
  EXPECT_EQ(gm().GetUILoaded<UI::UI_Popup_Tutorial>(), nullptr) << "skip closes the guide";
  EXPECT_EQ(gm().GetUILoaded<UI::UI_Popup_Event>(), nullptr) << "the last promotion closed takes the popup";
  EXPECT_EQ(CurrentStateName(), "StateMain");
  EXPECT_EQ(scheduler.PolledCount(), 0u) << "the main screen at rest tests nothing frame by frame";
}

// ---- returns -----------------------------------------------------------------------------------------

TEST_F(StateMainTest, GoToHomeAppliesTheHomeSubTabOnlyWithTheHomeTab) {
  // tab and sub are sent, mainTab and homeTab are expected. Home with Story gives 0 and sub-tab 6.
  // Tab 3 with Story gives 3 and leaves the sub-tab at 0, and -1 with Story changes neither.
  struct Case {
    int tab;
    UI_Main_Contents_Home::eTabIndex sub;
    int mainTab;
    int homeTab;
  } const cases[] = {
      {0, UI_Main_Contents_Home::eTabIndex::Story, 0, 6},
      {0, UI_Main_Contents_Home::eTabIndex::None, 0, 0},
      {3, UI_Main_Contents_Home::eTabIndex::Story, 3, 0},
      {-1, UI_Main_Contents_Home::eTabIndex::Story, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tab << " " << static_cast<int>(c.sub));
    Boot(Who::SampleUser, WithPreference("Tutorial", 1));
    GameState::StateMain* main = Main();
    ASSERT_TRUE(Open("StateWorldMailbox"));
    // The cover is up before the message, so the last check of each row proves that it was taken
    // down, in the -1 row too.
    gm().ShowLoadingUI(true, true);
    GoToHomeMessage message(c.tab);
    message.homeTabIndex = c.sub;
    platform::MessageBroker::Default().Publish(message);
    Settle();
    host().RunFrames(2);
    EXPECT_EQ(gm().CurrentState(), main);
    EXPECT_EQ(main->CurrentTabIndex(), c.mainTab);
    EXPECT_EQ(main->uiPageMain->contentHome->CurrentTabIndex(), c.homeTab);
    EXPECT_FALSE(gm().OnLoading());
  }
}

TEST_F(StateMainTest, AScreenReturningAsAChildSelectsHomeOnceAndClearsItsMark) {
  struct Case {
    const char* name;
    // Built when the case runs, because ResumeProcess changes the object it receives.
    std::function<std::shared_ptr<LoadStateParam>()> param;
    int tabAfter;
  } const cases[] = {
      {"from a child", [] { return std::make_shared<LoadStateParam>(GameState::AbstractGameState::FROM_CHILD_STATE); },
       0},
      {"from the book list",
       [] {
         // Carries the same mark as the first row and still keeps tab 3, because ResumeProcess
         // tests for the book list before it tests for the mark.
         auto p = std::make_shared<LoadStateParam>(GameState::AbstractGameState::FROM_CHILD_STATE);
         p->stateFrom = EGameState::BookList;
         return p;
       },
       3},
      {"a plain return", [] { return std::make_shared<LoadStateParam>(); }, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boot(Who::SampleUser, WithPreference("Tutorial", 1));
    GameState::StateMain* main = Main();
    // Leaves Home for tab 3, so that a jump back to Home can be told from a tab that stayed.
    main->uiPageMain->ForceClickTab(UI::UI_Page_Main::kMyPageTab);
    ASSERT_TRUE(Open("StateWorldMailbox"));
    // Kept after the pop, since the mark is cleared in this same object and is read back from it
    // below.
    std::shared_ptr<LoadStateParam> param = c.param();
    gm().PopStateAsync(param);
    ASSERT_TRUE(WaitForState("StateMain"));
    host().RunFrames(2);
    EXPECT_EQ(main->CurrentTabIndex(), c.tabAfter);
    // The bar keeps a mark of its own, so the page and the bar are both compared with the expected
    // tab.
    EXPECT_EQ(main->uiPageMain->bottomBar->MarkedTabIndex(), c.tabAfter);
    if (c.tabAfter == UI::UI_Page_Main::kHomeTab) {
      EXPECT_FALSE(param->Has(GameState::AbstractGameState::FROM_CHILD_STATE)) << "the mark is used up";
    }
    EXPECT_EQ(main->StateParam, nullptr) << "the returning screen's parameter is used once";

    // The next return, with nothing left in the parameter, keeps the tab.
    main->uiPageMain->ForceClickTab(UI::UI_Page_Main::kMyPageTab);
    ASSERT_TRUE(Open("StateWorldMailbox"));
    // Returns with no parameter at all. A parameter kept from the first return would be able to
    // move the tab here.
    gm().PopStateAsync(nullptr);
    ASSERT_TRUE(WaitForState("StateMain"));
    EXPECT_EQ(main->CurrentTabIndex(), UI::UI_Page_Main::kMyPageTab);
  }
}

// Calls the handler directly instead of making a screen fail. The codes cover its branches and two
// it has no branch for: 7 shows nothing, and -999 has a text that must come from the base handler,
// which runs first.
TEST_F(StateMainTest, LoadErrorsOfAPushedScreenAreAllHandled) {
  struct Case {
    int code;
    const char* screen;  // the screen current afterwards
    const char* shown;   // a text shown, or empty
  } const cases[] = {
      {1, "StateMain", "Toast_error_1"},         {401, "StateLogin", ""}, {419, "StateLogin", ""},
      {-999, "StateMain", "Desc_Block_Profile"}, {7, "StateMain", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Boot(Who::SampleUser, WithPreference("Tutorial", 1));
    // Loads the toast ahead of the error, so that its text can be found shortly after the call.
    gm().LoadToastMessage();
    EXPECT_TRUE(Main()->OnErrorWhenChangingState(c.code));
    // Half of kErrorToastSeconds, so the toast of code 1 is still up when its text is looked for.
    host().RunFor(0.5);
    EXPECT_TRUE(WaitForState(c.screen));
    if (*c.shown) {
      EXPECT_NE(FindText(TxtMgr::Get(c.shown)), nullptr);
    }
  }
}

// Sends each kind of message to main while the mailbox covers it, and counts the requests that
// follow. The messages that carry their own numbers must add none.
TEST_F(StateMainTest, StateMessagesReachTheWorkroomAndTheMainTab) {
  Boot(Who::SampleUser, WithPreference("Tutorial", 1));
  GameState::StateMain* main = Main();
  UI::UI_Main_Contents_Workroom* workroom = main->uiPageMain->contentWorkroom;
  ASSERT_TRUE(WaitForQuietWire("the main screen's load"));
  // Before its first selection the workroom has nothing to refresh: that selection loads every list.
  ForgetRequests();
  gm().SendMessage(RefreshMessage(eRefreshType::Workroom), true);
  // The wire staying quiet is the result wanted here: NeedSetWorkroomData is still set, so the
  // refresh is passed over.
  ASSERT_TRUE(WaitForQuietWire("no reload"));
  EXPECT_TRUE(RequestsTo("/api/myworldmakelist").empty());
  // This selection performs the first load, after which refreshes are let through. Its requests
  // are forgotten below so that they do not enter the counts.
  main->uiPageMain->ForceClickTab(UI::UI_Page_Main::kWorkroomTab);
  ASSERT_TRUE(Open("StateWorldMailbox"));
  ASSERT_TRUE(WaitForQuietWire("the workroom's first load"));
  ForgetRequests();
  gm().SendMessage(RefreshMessage(eRefreshType::WorldCategoryDetail), true);
  gm().SendMessage(RefreshMessage(eRefreshType::Workroom), true);
  gm().SendMessage(WorldAddedMessage(12), true);
  // The like, the comment change and SearchTag must leave the counts alone: the first two start no
  // reload routine, and SearchTag ends in the default branch.
  gm().SendMessage(WorldCategoryChangedLikeMessage(5, true, 3), true);
  gm().SendMessage(WorldAddCategoryCommentMessage(5, -2), true);
  gm().SendMessage(RefreshMessage(eRefreshType::SearchTag), true);
  gm().SendMessage(ReloadMessage(eReloadTarget::HomeModule), true);
  host().RunFrames(2);
  ASSERT_TRUE(WaitForQuietWire("the workroom's reloads"));
  // The entries once for the category refresh, every list for the workroom refresh and for the new world.
  EXPECT_EQ(RequestsTo("/api/worldpagehome/itemlistdetail_user_key").size(), 3u);
  EXPECT_EQ(RequestsTo("/api/myworldmakelist").size(), 2u);
  EXPECT_EQ(RequestsTo("/api/mybooklist1").size(), 2u);
  EXPECT_NE(workroom, nullptr);
  // The module reload has no other effect in the main screen than this log line.
  EXPECT_TRUE(host().log().Contains("ReloadMessage -> HomeModule is not avalilable now!!!!!!!"));

  gm().PopStateAsync(nullptr);
  ASSERT_TRUE(WaitForState("StateMain"));
  main->uiPageMain->ForceClickTab(UI::UI_Page_Main::kMyPageTab);
  // Sent from the MyPage tab, so that the reset to Home can be seen in the page and in the bar.
  gm().SendMessage(RefreshMessage(eRefreshType::Main), true);
  EXPECT_EQ(main->CurrentTabIndex(), UI::UI_Page_Main::kHomeTab);
  EXPECT_EQ(main->uiPageMain->bottomBar->MarkedTabIndex(), UI::UI_Page_Main::kHomeTab);
}

// ---- book editing -------------------------------------------------------------------------------------

class BookEditTest : public StateMainTest {
 protected:
  // The bookpage reply below and the checked request field spell this number out, so the three
  // have to change together.
  static constexpr int kBook = 4021;
  // Answers the four requests of the book-edit entry; the one named refuses.
  void Serve(const std::string& refused) {
    // Makes the handler for one path. The handlers run long after Serve has returned, so they hold
    // copies and not references.
    auto answer = [refused](const std::string& path, std::string ok) {
      return [refused, path, ok](const backend::RecordedRequest&) {
        if (path == refused) return backend::Reply{200, R"({"result":{"err":3,"msg":"거절"}})"};
        return backend::Reply{200, ok};
      };
    };
    server().AddRoute("POST", "/api/bookchapterlist",
                      answer("/api/bookchapterlist", std::string("{") + kOkResult +
                                                         R"(,"chapter":[{"chapter_key":1,"chapter_no":1},)"
                                                         R"({"chapter_key":2,"chapter_no":2}]})"));
    server().AddRoute("POST", "/api/mybookpaidstatus_V1",
                      answer("/api/mybookpaidstatus_V1",
                             std::string("{") + kOkResult + R"(,"book":{"book_status":2,"paid_chapter":5}})"));
    // Of the four tags the second has no genre, and the fourth lies beyond the three slots of the
    // edit screen.
    server().AddRoute("POST", "/api/bookpage",
                      answer("/api/bookpage", std::string("{") + kOkResult +
                                                  R"(,"book":{"book_key":4021,"book_nm":"달의 서고"},)"
                                                  R"("tag":["판타지","없는 장르","로맨스","무협"]})"));
    // One genre name appears under the keys 1 and 9, to show which of the two is taken.
    server().AddRoute("POST", "/api/genrelist",
                      answer("/api/genrelist", std::string("{") + kOkResult +
                                                   R"(,"genrelist":[{"tag_genre_key":2,"genre_nm":"로맨스"},)"
                                                   R"({"tag_genre_key":1,"genre_nm":"판타지"},)"
                                                   R"({"tag_genre_key":9,"genre_nm":"판타지"},)"
                                                   R"({"tag_genre_key":4,"genre_nm":"무협"}]})"));
  }
};

// Refuses each of the four requests in turn and checks that the chain stops right there, with main
// still current and no error popup.
TEST_F(BookEditTest, EachRefusalCutsTheChainWithNothingShown) {
  const std::vector<std::string> chain = {"/api/bookchapterlist", "/api/mybookpaidstatus_V1", "/api/bookpage",
                                          "/api/genrelist"};
  for (size_t cut = 0; cut < chain.size(); ++cut) {
    SCOPED_TRACE(chain[cut]);
    Boot(Who::SampleUser, WithPreference("Tutorial", 1));
    Serve(chain[cut]);
    // The start-up asks for the genre list as well. Without this, that request would stand among
    // the compared paths.
    ForgetRequests();
    Main()->ResetPageBindInfo(kBook, nullptr);
    ASSERT_TRUE(WaitForRequest(chain[cut]));
    // A chain that went on in spite of the refusal gets a second to show itself before the paths
    // are compared.
    host().RunFor(1);
    std::vector<std::string> asked;
    for (const std::string& p : PathsInOrder())
      if (std::find(chain.begin(), chain.end(), p) != chain.end()) asked.push_back(p);
    // The refused request was itself sent, so it belongs to the expected list: with cut at 2 the
    // first three paths are expected.
    EXPECT_EQ(asked, std::vector<std::string>(chain.begin(), chain.begin() + static_cast<long>(cut) + 1));
    EXPECT_EQ(CurrentStateName(), "StateMain");
    EXPECT_EQ(gm().GetUILoaded<UI::UI_Popup_Common_A>() &&
                  gm().GetUILoaded<UI::UI_Popup_Common_A>()->gameObject().activeSelf(),
              false)
        << "a refusal shows nothing";
  }
}

// Lets the four replies through and reads what the edit screen received in its parameter: the
// status, the chapters, the book, the genres and the cover.
TEST_F(BookEditTest, TheEditScreenGetsTheBookWithItsGenresInThreeSlots) {
  Boot(Who::SampleUser, WithPreference("Tutorial", 1));
  Serve("");
  auto cover = std::make_shared<platform::Texture>();
  Main()->ResetPageBindInfo(kBook, cover);
  ASSERT_TRUE(WaitForState("StateEditNovel"));
  std::optional<backend::RecordedRequest> page = WaitForRequest("/api/bookpage");
  ASSERT_TRUE(page);
  // The field is compared as text, so the key is written as a string here.
  EXPECT_EQ(page->Field("book_key"), "4021");
  auto* param = dynamic_cast<NovelEditStateParam*>(Current<GameState::StateEditNovel>()->StateParam.get());
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->book_status.book_status, 2);
  EXPECT_EQ(param->book_status.paid_chapter, 5);
  ASSERT_EQ(param->chapterList.size(), 2u);
  EXPECT_EQ(param->novelInfo.book.book_nm, "달의 서고");
  EXPECT_EQ(param->genreInfos.size(), 4u);
  // Compares the pointers: the edit screen has to get the very texture the caller passed in.
  EXPECT_EQ(param->coverImage, cover);
  // The first three tags in order; the first genre of a name wins, a tag without a genre leaves its slot empty.
  ASSERT_EQ(param->genreList.size(), 3u);
  EXPECT_EQ(param->genreList[0].tag_genre_key, 1);
  EXPECT_EQ(param->genreList[0].genre_nm, "판타지");
  EXPECT_EQ(param->genreList[1].tag_genre_key, -1);
  EXPECT_EQ(param->genreList[1].genre_nm, "");
  // The third tag stays in the third slot and does not move up into the empty one. The fourth tag
  // is dropped although the genre list knows it.
  EXPECT_EQ(param->genreList[2].tag_genre_key, 2);
}

// The message comes while another screen is open, so main is popped to first. Whether a novel
// screen follows depends on the reply alone.
TEST_F(StateMainTest, ABookPageAskedFromHomeOpensTheBookOnlyWhenTheServerGivesIt) {
  for (bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused" : "given");
    Boot(Who::SampleUser, WithPreference("Tutorial", 1));
    ASSERT_TRUE(Open("StateWorldMailbox"));
    // Both answers arrive with status 200; the refusal lies in the err field, which is what the
    // main screen tests.
    const std::string reply = refused ? R"({"result":{"err":3,"msg":"없음"}})"
                                      : std::string("{") + kOkResult + R"(,"book":{"book_key":101,"book_nm":"별빛"}})";
    server().AddRoute("POST", "/api/bookpage", [reply](const backend::RecordedRequest&) {
      return backend::Reply{200, reply};
    });
    platform::MessageBroker::Default().Publish(GoToNovelView_FromHome_Message(101));
    std::optional<backend::RecordedRequest> page = WaitForRequest("/api/bookpage");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Field("book_key"), "101");
    // The refused case opens no screen that could be waited for, so both cases run for a fixed
    // time before the state is read.
    host().RunFor(1);
    Settle();
    // The refused case ends on main and not on the mailbox, because the pops come before the
    // request.
    EXPECT_EQ(CurrentStateName(), refused ? "StateMain" : "StateNovel");
  }
}

// Each target must set its own flag and leave the other two alone.
TEST_F(StateMainTest, RefreshMessagesMarkTheMyPageListsToLoadAgain) {
  struct Case {
    eRefreshType target;
    // A pointer to member lets a row name its flag, so the same table serves to clear all the
    // flags and to compare them.
    bool UI::UI_Main_Contents_My_Info::*flag;
  } const cases[] = {
      {eRefreshType::RecentNovels, &UI::UI_Main_Contents_My_Info::NeedRefresh_RecentNovels},
      {eRefreshType::Bookmark, &UI::UI_Main_Contents_My_Info::NeedRefresh_Bookmark},
      {eRefreshType::FavoriteNovel, &UI::UI_Main_Contents_My_Info::NeedRefresh_Favorite},
  };
  Boot(Who::SampleUser, WithPreference("Tutorial", 1));
  UI::UI_Main_Contents_My_Info* myInfo = Main()->uiPageMain->contentMyInfo;
  ASSERT_NE(myInfo, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.target));
    // The rows share one boot, so a flag set by the row before has to be cleared first.
    for (const Case& other : cases) myInfo->*other.flag = false;
    gm().SendMessage(RefreshMessage(c.target), true);
    // Two member pointers are equal only for the row's own flag, so this expects true once and
    // false twice.
    for (const Case& other : cases) EXPECT_EQ(myInfo->*other.flag, other.flag == c.flag);
  }
}

// The two cases return through the same kind of parameter and differ only in isUpdated.
TEST_F(StateMainTest, TheProfileEditorsReturnRedrawsTheProfileBlocksOnlyWhenItChangedTheProfile) {
  for (bool updated : {false, true}) {
    SCOPED_TRACE(updated);
    Boot(Who::SampleUser, WithPreference("Tutorial", 1));
    GameState::StateMain* main = Main();
    // The profile blocks show the profile the MyPage tab asked for.
    main->uiPageMain->ForceClickTab(UI::UI_Page_Main::kMyPageTab);
    ASSERT_TRUE(WaitForRequest("/api/myuserlevel"));
    // Lets the reply fill the block, which would otherwise overwrite the text planted below.
    host().RunFor(0.5);
    UI::UI_Contents_My_Info* block = main->uiPageMain->contentMyInfo->tabContents[0].contentsMyInfo;
    ASSERT_NE(block, nullptr);
    // A planted text that neither the old nor the new profile supplies, so it is still there only
    // if the block was not redrawn.
    block->txtDescription->text = "예전 소개";
    // Changes the user's data without touching the block, so the new text can appear only through
    // a redraw.
    world().SetUserDescription("고친 소개");
    ASSERT_TRUE(Open("StateWorldMailbox"));
    auto param = std::make_shared<MyInfoEditStateParam>();
    param->isUpdated = updated;
    gm().PopStateAsync(param);
    ASSERT_TRUE(WaitForState("StateMain"));
    host().RunFrames(2);
    EXPECT_EQ(block->txtDescription->text, updated ? "고친 소개" : "예전 소개");
  }
}

// Covers the two situations in which the quit question must stay away: a popup is open over main,
// or main is not the current screen.
TEST_F(StateMainTest, TheBackKeyAsksNothingWhileAPopupIsOpenOrAnotherScreenIsCurrent) {
  for (bool popup : {true, false}) {
    SCOPED_TRACE(popup ? "the first-use guide is open" : "a screen is pushed over the main screen");
    if (popup) {
      // A guest without the stored preference gets the first-use guide, and that is the open popup
      // here.
      Boot(Who::Guest);
      ASSERT_TRUE(gm().IsAnyPopupActive());
    } else {
      Boot(Who::SampleUser, WithPreference("Tutorial", 1));
      ASSERT_TRUE(Open("StateWorldMailbox"));
    }
    host().PressBack();
    host().RunFor(0.5);
    // No popup at all gives nullopt, which passes as well as a popup with some other text would.
    EXPECT_NE(PopupABText(), TxtMgr::Get("Popup_Quit_App_Desc"));
  }
}

}  // namespace
