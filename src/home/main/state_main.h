#pragma once

#include <cstdint>
#include <memory>

#include "app/controls/tap_latch.h"
#include "app/states/abstract_game_state.h"
#include "app/states/state_messages.h"
#include "home/i_state_main.h"
#include "kit/writing/i_current_book.h"
#include "platform/image/texture.h"

namespace UI {
class UI_Page_Main;
}

namespace GameState {

// The hub screen. Start-up changes to it; every other screen is pushed over it or returns to it. It loads the
// first home tab and the MyPage tab before it takes the cover down, then runs a deep-link action waiting from
// start-up, or else the screen a notification reserved.
class StateMain : public AbstractGameState, public IStateMain, public ICurrentBook {
 public:
  // Returning to main: STOP_TWEENING and FIRST_SIBLING.
  static constexpr int kReturnCmd = STOP_TWEENING | FIRST_SIBLING;
  static constexpr float kErrorToastSeconds = 1;

  EGameState GameState() const override { return EGameState::Main; }
  void Set(IGame& game) override;
  void Init(IGame& game) override;
  void Back() override;
  void OnChangedState() override;
  bool OnErrorWhenChangingState(int errorCode) override;
  void OnReceiveMessage(const AbstractStateMessage& message) override;
  void Pause() override;
  void Resume() override;
  platform::Routine OnResume() override;
  platform::Routine OnLoad(IGame& game) override;
  void Dispose(bool disposing) override;

  bool ContinueLoadHomeModules() override { return true; }

  // The main page's current tab; -1 before the page has chosen one.
  int CurrentTabIndex() const;
  // Opens the edit screen of one of the user's books; coverImage is the cover the caller already shows.
  void ResetPageBindInfo(int32_t bookKey, std::shared_ptr<platform::Texture> coverImage);
  void OnClickShop();
  void OnClickSearch();
  void ResumeProcess();

  UI::UI_Page_Main* uiPageMain = nullptr;
  // The book the binding pages list the pages of; nothing sets it.
  int32_t curBookKey = 0;
  int32_t CurBookKey() const override { return curBookKey; }

 private:
  void OnGoToHome(const GoToHomeMessage& message);
  void OnGoToWorkRoom(const GoToWorkRoomMessage& message);
  void OnGoToNovelView(const GoToNovelView_FromHome_Message& message);
  platform::Routine OnFinishPopAllState();
  platform::Routine OnFinishPopAllState_GoToNovelView_FromHome_Message();
  platform::Routine JobReleaseCoverWhenNothingOpened();
  // Starts a routine on the host's runner, so that it runs while the page is hidden.
  void StartOnHost(platform::Routine routine);
  bool IsPageLive() const;

  IGameApplication* iApplication = nullptr;
  IGame* game = nullptr;
  bool isInitialized = false;
  UI::TapLatch editLatch_;
  int gotoTabIndex = -1;
  UI_Main_Contents_Home::eTabIndex gotoHomeTabIndex = UI_Main_Contents_Home::eTabIndex::None;
  int32_t gotoBookKey = 0;
};

}  // namespace GameState
