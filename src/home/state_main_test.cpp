/*
 * Drives the main screen through a hosted game and checks what a user or another screen would
 * notice. The cases cover the order of deep link and reservation, the promotion popup, the home
 * and workroom messages, the quit question, and the new-notice mark. Since loading and popping run
 * as routines, the tests let states settle or frames pass before they check results. Link,
 * contents config and notification agent are set up directly, without going through a server
 * reply.
 */
#include "home/state_main.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "account/ui_popup_event.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/dynamic_link_data.h"
#include "app/host/game_manager.h"
#include "app/popups/ui_popup_common_ab.h"
#include "core/agents/firebase_agent.h"
#include "core/config/contents_config.h"
#include "core/world/world.h"
#include "home/ui_page_main.h"
#include "platform/rx/message_broker.h"
#include "testing/feature_fixture.h"
#include "world/community/state_world_mailbox.h"
#include "world/home/state_world_home.h"
#include "writing/novels/ui_main_contents_workroom.h"

namespace {

// The main screen's own entry: tweens stopped, its page first among the pages, faded in last.
constexpr int kEntryCmd = 7;

class StateMainTest : public testhost::FeatureFixture {
 protected:
  // Looks at the current state, so a test that covers the main screen must fetch the pointer
  // beforehand.
  GameState::StateMain* Main() { return Current<GameState::StateMain>(); }
  // Runs the host for a moment first, so that work started by a published message is under way
  // before the fixture waits for quiet.
  void Settle() {
    host().RunFor(0.1);
    EXPECT_TRUE(FeatureFixture::Settle());
  }
  // Gives nullopt when the popup was never loaded or is hidden, which keeps a closed popup apart
  // from one with empty text.
  std::optional<std::string> PopupABText() {
    auto* p = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    if (!p || !p->gameObject().activeSelf()) return std::nullopt;
    return p->txtContents->text;
  }
};

// Both a link and a reservation are waiting when the main screen becomes current. The link must
// win and be used up, while the reservation survives until focus returns.
TEST_F(StateMainTest, BecomingCurrentRunsAWaitingDeepLinkFirstThenAReservation) {
  Start(Who::SampleUser);
  auto link = std::make_shared<DynamicLinkData>();
  link->actionType = static_cast<int32_t>(eHomeModuleActionType::WorldView);
  link->targetKey = 12;
  gm().SetDynamicLinkData(link);
  FirebaseAgent::Instance().ReserveState = EGameState::WorldMailbox;
  gm().ChangeStateAsync<GameState::StateMain>(std::make_shared<LoadStateParam>(kEntryCmd));
  ASSERT_TRUE(WaitForState("StateWorldHome"));
  EXPECT_EQ(gm().GetDynamicLinkData(), nullptr);
  EXPECT_EQ(FirebaseAgent::Instance().ReserveState, EGameState::WorldMailbox) << "the link went first";

  // The reservation waits for the next view that regains focus.
  host().SetFocus(false);
  // Focus is dropped and regained because the reservation is picked up on regaining it, not when
  // the world's home appears.
  host().SetFocus(true);
  ASSERT_TRUE(WaitForState("StateWorldMailbox"));
  EXPECT_EQ(FirebaseAgent::Instance().ReserveState, EGameState::None);
}

// Each row gives the two inputs and the two visible outcomes. With both a promotion and a link,
// the load returns before it reaches the popup and leaves the cover up.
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
      {"a deep link keeps the cover up instead", true, true, false, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start();
    auto config = std::make_shared<ContentsConfig>(ContentsConfig::ToDefault());
    if (k.promotion) {
      Promotion promotion;
      promotion.key = 1;
      promotion.is_show = true;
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
    host().RunFrames(2);
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Event>();
    // A popup that was never loaded counts as closed, so rows without one need no separate check.
    EXPECT_EQ(popup && popup->gameObject().activeSelf(), k.popup);
    if (k.popup) {
      EXPECT_EQ(popup->Promotions().size(), 1u);
    }
    EXPECT_EQ(gm().OnLoading(), k.coverUp);
  }
}

TEST_F(StateMainTest, HomeAndWorkroomMessagesReachTheMainPage) {
  Boot(Who::SampleUser);
  // Taken before the move, while the main screen is still current; it stays alive beneath the
  // mailbox, so the pointer can be used below.
  GameState::StateMain* main = Main();
  world().MoveState(EGameState::WorldMailbox, {});
  ASSERT_TRUE(WaitForState("StateWorldMailbox"));
  auto& broker = platform::MessageBroker::Default();

  broker.Publish(GoToWorkRoomMessage(2));
  EXPECT_EQ(CurrentStateName(), "StateWorldMailbox") << "the workroom message pops nothing";
  // Two different indexes are at work: the page switches to its own tab 1, and the message's 2
  // selects the tab inside the workroom.
  EXPECT_EQ(main->CurrentTabIndex(), 1);
  EXPECT_EQ(main->uiPageMain->contentWorkroom->TabIndex(), 2);

  // The cover is raised by hand so that the check below proves that the return to main takes it
  // down.
  gm().ShowLoadingUI(true, true);
  broker.Publish(GoToHomeMessage(-1));
  Settle();
  host().RunFrames(2);
  EXPECT_EQ(gm().CurrentState(), main);
  EXPECT_EQ(main->CurrentTabIndex(), 1) << "-1 keeps the tab";
  EXPECT_FALSE(gm().OnLoading());

  broker.Publish(GoToHomeMessage(3));
  Settle();
  host().RunFrames(2);
  EXPECT_EQ(main->CurrentTabIndex(), 3);
}

TEST_F(StateMainTest, BackAsksWhetherToQuitAndOnlyYesQuits) {
  // No goes first and Yes second, each after its own boot; the current state must remain the main
  // screen in both.
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    // Without the first-use guide: the back key leaves screens alone while a popup is open.
    Boot(Who::Guest, WithPreference("Tutorial", 1));
    host().PressBack();
    host().RunFrames(1);
    ASSERT_EQ(PopupABText(), "Popup_Quit_App_Desc");
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    host().Tap(yes ? &popup->btnYes->gameObject() : &popup->btnNo->gameObject());
    host().RunFrames(1);
    EXPECT_EQ(host().device().quitRequested, yes);
    EXPECT_EQ(CurrentStateName(), "StateMain");
  }
}

TEST_F(StateMainTest, TheMainPageDrivesTheNewNoticeMarkOnlyWhileItLives) {
  Boot();
  ASSERT_TRUE(FirebaseAgent::Instance().onNewNotice);
  FirebaseAgent::Instance().OnNewNotice(true);
  EXPECT_TRUE(Main()->uiPageMain->IsNewNoticeMarkOn());
  // Replaces the main screen instead of pushing over it, so its page is destroyed and has to give
  // up its hook.
  gm().ChangeStateAsync<GameState::StateWorldMailbox>(std::make_shared<LoadStateParam>(), nullptr, false);
  ASSERT_TRUE(WaitForState("StateWorldMailbox"));
  host().RunFrames(2);
  EXPECT_FALSE(FirebaseAgent::Instance().onNewNotice) << "the destroyed page left no hook behind";
  // Raising a notice with no hook installed must simply pass.
  FirebaseAgent::Instance().OnNewNotice(true);
}

TEST_F(StateMainTest, TheMainPageTopBarShowsTheMainLayoutAndCarriesTheNoticeMark) {
  Boot();
  UI::UI_Contents_MainMenuBar* bar = Main()->uiPageMain->topBar;
  ASSERT_NE(bar, nullptr);
  for (platform::Component* shown : std::initializer_list<platform::Component*>{
           bar->imgLeftLogo, bar->btnSearch, bar->btnStore, bar->btnAlarm, bar->btnSettings})
    EXPECT_TRUE(shown->gameObject().activeInHierarchy()) << shown->gameObject().name();
  EXPECT_FALSE(bar->btnBack->gameObject().activeSelf());
  EXPECT_FALSE(bar->txtTitle->gameObject().activeSelf());
  FirebaseAgent::Instance().OnNewNotice(true);
  EXPECT_TRUE(bar->HasNewAlarm());
  // Switching the notice off again shows that the mark follows the value and isn't merely latched
  // on.
  FirebaseAgent::Instance().OnNewNotice(false);
  EXPECT_FALSE(bar->HasNewAlarm());
}

}  // namespace
