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
#include "client/client_root.h"
#include "core/agents/firebase_agent.h"
#include "core/config/contents_config.h"
#include "core/world/world.h"
#include "home/ui_page_main.h"
#include "platform/rx/message_broker.h"
#include "testing/test_host.h"
#include "world/community/state_world_mailbox.h"
#include "world/home/state_world_home.h"

namespace {

using testhost::TestHost;

TestHost::Options WithPages() {
  TestHost::Options o;
  o.registerTemplates = RegisterClientPages;
  return o;
}

// A client that has changed to its main screen.
class Client {
 public:
  Client() : host(WithPages()) {
    gm().ChangeStateAsync<GameState::StateMain>(
        std::make_shared<LoadStateParam>(GameState::AbstractGameState::STOP_TWEENING));
    EXPECT_TRUE(host.Settle());
    main = gm().GetCurrent<GameState::StateMain>();
    EXPECT_NE(main, nullptr);
  }
  GameManager& gm() { return host.host(); }
  World& world() { return *gm().CurrentWorld(); }
  template <class T>
  T* Current() {
    return gm().GetCurrent<T>();
  }
  void Settle() {
    host.RunFor(0.1);
    EXPECT_TRUE(host.Settle());
  }
  std::optional<std::string> PopupABText() {
    auto* p = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    if (!p || !p->gameObject().activeSelf()) return std::nullopt;
    return p->txtContents->text;
  }

  TestHost host;
  GameState::StateMain* main = nullptr;
};

TEST(StateMainTest, BecomingCurrentRunsAWaitingDeepLinkFirstThenAReservation) {
  TestHost host(WithPages());
  auto link = std::make_shared<DynamicLinkData>();
  link->actionType = static_cast<int32_t>(eHomeModuleActionType::WorldView);
  link->targetKey = 12;
  host.host().SetDynamicLinkData(link);
  FirebaseAgent::Instance().ReserveState = EGameState::WorldMailbox;
  host.host().ChangeStateAsync<GameState::StateMain>(std::make_shared<LoadStateParam>(7));
  host.RunFor(0.1);
  ASSERT_TRUE(host.Settle());
  ASSERT_NE(host.host().GetCurrent<GameState::StateWorldHome>(), nullptr);
  EXPECT_EQ(host.host().GetDynamicLinkData(), nullptr);
  EXPECT_EQ(FirebaseAgent::Instance().ReserveState, EGameState::WorldMailbox) << "the link went first";

  // The reservation waits for the next view that regains focus.
  host.SetFocus(false);
  host.SetFocus(true);
  host.RunFor(0.1);
  ASSERT_TRUE(host.Settle());
  EXPECT_NE(host.host().GetCurrent<GameState::StateWorldMailbox>(), nullptr);
  EXPECT_EQ(FirebaseAgent::Instance().ReserveState, EGameState::None);
}

TEST(StateMainTest, ThePromotionPopupOpensOnlyWithPromotionsAndNoDeepLinkWaiting) {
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
    TestHost host(WithPages());
    auto config = std::make_shared<ContentsConfig>(ContentsConfig::ToDefault());
    if (k.promotion) {
      Promotion promotion;
      promotion.key = 1;
      promotion.is_show = true;
      config->promotions.data.push_back(promotion);
    }
    host.host().SetContentsConfig(config);
    if (k.deepLink) {
      // An action that opens no screen, so the main screen stays current.
      auto link = std::make_shared<DynamicLinkData>();
      link->actionType = static_cast<int32_t>(eHomeModuleActionType::Writer);
      host.host().SetDynamicLinkData(link);
    }
    host.host().ChangeStateAsync<GameState::StateMain>(std::make_shared<LoadStateParam>(7));
    ASSERT_TRUE(host.Settle());
    host.RunFrames(2);
    auto* popup = host.host().GetUILoaded<UI::UI_Popup_Event>();
    EXPECT_EQ(popup && popup->gameObject().activeSelf(), k.popup);
    if (k.popup) {
      EXPECT_EQ(popup->Promotions().size(), 1u);
    }
    EXPECT_EQ(host.host().OnLoading(), k.coverUp);
  }
}

TEST(StateMainTest, HomeAndWorkroomMessagesReachTheMainPage) {
  Client c;
  c.world().MoveState(EGameState::WorldMailbox, {});
  c.Settle();
  auto& broker = platform::MessageBroker::Default();

  broker.Publish(GoToWorkRoomMessage(2));
  EXPECT_NE(c.Current<GameState::StateWorldMailbox>(), nullptr) << "the workroom message pops nothing";
  EXPECT_EQ(c.main->CurrentTabIndex(), 1);
  EXPECT_EQ(c.main->uiPageMain->WorkroomTabIndex(), 2);

  c.gm().ShowLoadingUI(true, true);
  broker.Publish(GoToHomeMessage(-1));
  c.Settle();
  c.host.RunFrames(2);
  EXPECT_EQ(c.gm().CurrentState(), c.main);
  EXPECT_EQ(c.main->CurrentTabIndex(), 1) << "-1 keeps the tab";
  EXPECT_FALSE(c.gm().OnLoading());

  broker.Publish(GoToHomeMessage(3));
  c.Settle();
  c.host.RunFrames(2);
  EXPECT_EQ(c.main->CurrentTabIndex(), 3);
}

TEST(StateMainTest, BackAsksWhetherToQuitAndOnlyYesQuits) {
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    Client c;
    c.host.PressBack();
    c.host.RunFrames(1);
    ASSERT_EQ(c.PopupABText(), "Popup_Quit_App_Desc");
    auto* popup = c.gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    c.host.Tap(yes ? &popup->btnYes->gameObject() : &popup->btnNo->gameObject());
    c.host.RunFrames(1);
    EXPECT_EQ(c.host.device().quitRequested, yes);
    EXPECT_EQ(c.gm().CurrentState(), c.main);
  }
}

TEST(StateMainTest, TheMainPageDrivesTheNewNoticeMarkOnlyWhileItLives) {
  Client c;
  ASSERT_TRUE(FirebaseAgent::Instance().onNewNotice);
  FirebaseAgent::Instance().OnNewNotice(true);
  EXPECT_TRUE(c.main->uiPageMain->IsNewNoticeMarkOn());
  c.gm().ChangeStateAsync<GameState::StateWorldMailbox>(std::make_shared<LoadStateParam>(), nullptr, false);
  c.Settle();
  c.host.RunFrames(2);
  EXPECT_FALSE(FirebaseAgent::Instance().onNewNotice) << "the destroyed page left no hook behind";
  FirebaseAgent::Instance().OnNewNotice(true);
}

TEST(StateMainTest, TheMainPageTopBarShowsTheMainLayoutAndCarriesTheNoticeMark) {
  Client c;
  UI::UI_Contents_MainMenuBar* bar = c.main->uiPageMain->topBar;
  ASSERT_NE(bar, nullptr);
  for (platform::Component* shown : std::initializer_list<platform::Component*>{
           bar->imgLeftLogo, bar->btnSearch, bar->btnStore, bar->btnAlarm, bar->btnSettings})
    EXPECT_TRUE(shown->gameObject().activeInHierarchy()) << shown->gameObject().name();
  EXPECT_FALSE(bar->btnBack->gameObject().activeSelf());
  EXPECT_FALSE(bar->txtTitle->gameObject().activeSelf());
  FirebaseAgent::Instance().OnNewNotice(true);
  EXPECT_TRUE(bar->HasNewAlarm());
  FirebaseAgent::Instance().OnNewNotice(false);
  EXPECT_FALSE(bar->HasNewAlarm());
}

}  // namespace
