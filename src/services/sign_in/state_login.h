#pragma once

#include "app/states/abstract_game_state.h"
#include "platform/runtime/disposable.h"
#include "platform/scene/game_object.h"

namespace UI {
class UI_Page_Login;
}

namespace GameState {

// The sign-in screen, pushed over any screen that needs a signed-in user. Its page is not the base's
// own view: the state watches the back key itself.
class StateLogin : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::Login; }
  // The sign-in screen returns to whatever opened it.
  bool KeepsHistory() const override { return true; }
  void Init(IGame& game) override;
  void ActiveEvt() override;
  void Pause() override;
  void Resume() override;
  platform::Routine OnResume() override;
  platform::Routine OnLoad(IGame& game) override;
  void Dispose(bool disposing) override;

  // The page once loaded; null when it is gone.
  UI::UI_Page_Login* uiLogIn() const;

 private:
  UI::UI_Page_Login* uiLogIn_ = nullptr;
  platform::ObjectRef uiLogInObject_;
  platform::Disposable backKeyWatch_;
};

}  // namespace GameState
