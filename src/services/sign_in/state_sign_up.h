#pragma once

#include "app/states/abstract_game_state.h"
#include "platform/scene/game_object.h"

namespace UI {
class UI_Page_Sign_Up;
}

namespace GameState {

// The sign-up screen. Only the sign-in screen opens it, by changing to it: with a SignUpStateParam for a
// social account the backend does not know, with a plain LoadStateParam for a nickname-only account.
// Going back returns to the sign-in screen.
class StateSignUp : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::SignUp; }
  void SetOwnUI() override;
  void OnChangedState() override;
  void Pause() override;
  void Resume() override;
  platform::Routine OnResume() override;
  platform::Routine OnLoad(IGame& game) override;

  // The page once loaded; null when it is gone.
  UI::UI_Page_Sign_Up* uiSignUp() const;

 private:
  UI::UI_Page_Sign_Up* uiSignUp_ = nullptr;
  platform::ObjectRef uiSignUpObject_;
};

}  // namespace GameState
