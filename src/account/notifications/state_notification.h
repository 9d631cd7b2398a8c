#pragma once

#include <memory>

#include "app/states/abstract_game_state.h"
#include "kit/pages/held_page.h"

namespace UI {
class UI_Page_Notification;
}

// The notification list. Opened with a LoadStateParam; a pull on the list asks it again. It lives outside the
// GameState namespace, where the screen class map expects it.
class StateNotification : public GameState::AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::Notification; }
  void Init(IGame& game) override;
  void SetOwnUI() override;
  void OnChangedState() override;
  void OnReceiveMessage(const AbstractStateMessage& message) override;
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_Notification* uiPage() const { return page_.get(); }

 private:
  static platform::Routine RunReload(std::weak_ptr<AbstractGameState> state);

  HeldPage<UI::UI_Page_Notification> page_;
  IGame* game_ = nullptr;
};

namespace GameState {
// Screens name it beside the others.
using ::StateNotification;
}  // namespace GameState
