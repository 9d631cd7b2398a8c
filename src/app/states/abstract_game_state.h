#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/host/i_game.h"
#include "app/states/game_state_param.h"
#include "platform/runtime/disposable.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/routine.h"

class IWorldUser;
class IWorldStorage;
class IWorldFunction;
class IWorldData;
struct Default_Ack;

namespace UI {
class Base;
}

namespace GameState {

// The base of every screen. The host creates one per visit, drives it through IGameState and
// drops it when the screen is left; a state owns its page while it lives.
class AbstractGameState : public platform::Owner, public std::enable_shared_from_this<AbstractGameState> {
 public:
  static constexpr int STOP_TWEENING = 1;
  static constexpr int FADE_IN_LAST = 2;
  static constexpr int FIRST_SIBLING = 4;
  static constexpr int LAST_SIBLING = 8;
  static constexpr int FIND_SIBLING = 16;
  static constexpr int NEXT_CHANGE_STATE = 32;
  static constexpr int NEXT_PUSH_STATE = 64;
  static constexpr int REMOVE_PRE_STATE = 128;
  static constexpr int FROM_CHILD_STATE = 256;
  static constexpr int IGNORE_PAUSE = 512;
  static constexpr int HIDE_SENDER_STATE_UI = 1024;

  static constexpr float kEntryTweenSeconds = 0.25f;

  AbstractGameState() = default;
  ~AbstractGameState() override;

  virtual void Dispose();
  virtual EGameState GameState() const = 0;
  virtual void Set(IGame& game);
  virtual void SetCachedStateParam(StateParamPtr param);
  virtual void SetBackKeyEvent(std::function<bool()> predicate);
  virtual void ShowErrorPopup(const std::string& title);
  virtual void Init(IGame& game);
  virtual void SetOwnUI() {}
  virtual void HideUI();
  virtual void Uninit() {}
  virtual void ActiveEvt() {}
  virtual void Back();
  // What the device back key does once SetBackKeyEvent armed it: Back, unless a screen asks first.
  virtual void OnBackKey() { Back(); }
  virtual void Reset() {}
  virtual void OnChangedState();
  virtual bool OnErrorWhenChangingState(int errorCode);
  virtual void OnReceiveMessage(const AbstractStateMessage&) {}
  virtual void Pause();
  virtual void Resume() = 0;
  // A screen that returns to whatever opened it keeps the history below it when it opens.
  virtual bool KeepsHistory() const { return false; }
  virtual platform::Routine OnResume();
  virtual platform::Routine Reload();
  virtual platform::Routine OnLoad(IGame& game) = 0;
  virtual platform::Routine OnOutState();
  virtual void Dispose(bool disposing);

  template <class T>
  T* FindState() {
    return iGameState ? iGameState->FindState<T>(true) : nullptr;
  }
  platform::Routine JobPlayTween(UI::Base* ui, UI::ETweenDirection dir);
  platform::Routine JobDisposeAllPrevious(std::shared_ptr<AbstractGameState> sender);
  // Reports a failed request, tells the user when asked, and leaves a failed reply in ack when the
  // caller received none.
  void ProcNetworkException(int code, const std::string& exception, const std::string& title,
                            std::shared_ptr<Default_Ack>& ack, bool isShownPopupWhenError);

  // Chains are kept by the host; a state does not own its parent or its history.
  StatePtr Parent;
  StatePtr PreviousState;
  StateParamPtr StateParam;

  bool Disposed() const { return disposed; }
  // The host the state was set up with; none before Set.
  IGame* Game() const { return game_; }
  int ErrorWhenLoad = 0;
  const StateParamPtr& CachedStateParam() const { return cachedStateParam; }
  UI::Base* uiOwn() const;
  const platform::Disposable& BackKeyCanceler() const { return backKeyCanceler; }
  bool NeedReload() const { return needReload; }
  void SetNeedReload(bool value) { needReload = value; }
  bool IsReloading() const { return isReloading; }

  // Going back arms the back key of a restored screen again: the handle ended by its earlier
  // disposal is dropped first.
  void ForgetEndedBackKeyEvent();
  // Ends what this state started without destroying the page that `keeper` still shows.
  void ReleaseKeepingPageOf(const AbstractGameState& keeper);

 protected:
  void SetUiOwn(UI::Base* page);
  // The loading routine of a screen that so far only shows its page: take the page, show it and play its
  // entry tween. A page that cannot be had leaves the screen without one.
  template <class Page>
  platform::Routine LoadOwnPage(IGame& game) {
    Set(game);
    return ShowOwnPage(iUI ? iUI->GetUI<Page>() : nullptr);
  }
  platform::Routine ShowOwnPage(UI::Base* page);
  // Shows the screen's page again when the screen is current again.
  void ReshowOwnPage();
  // The service's support channel page, in the external browser.
  void OpenSupportChannel();

  IGameState* iGameState = nullptr;
  IGameUI* iUI = nullptr;
  IGameApplication* iApp = nullptr;
  IGameWorld* iGameWorld = nullptr;
  IGameUGS* iUGS = nullptr;
  IWorldUser* iUser = nullptr;
  IWorldStorage* iStorage = nullptr;
  IWorldFunction* iFunction = nullptr;
  IWorldData* iData = nullptr;

  platform::Disposable backKeyCanceler;
  StateParamPtr cachedStateParam;
  bool needReload = false;
  bool isReloading = false;
  bool disposed = false;

 private:
  UI::Base* uiOwn_ = nullptr;
  platform::ObjectRef uiOwnObject_;
  IGame* game_ = nullptr;
};

}  // namespace GameState
