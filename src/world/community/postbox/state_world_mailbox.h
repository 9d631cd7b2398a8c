#pragma once

#include <memory>

#include "app/states/abstract_game_state.h"
#include "kit/pages/held_page.h"

namespace UI {
class UI_Page_Mailbox;
}

namespace GameState {

// The postbox. Opened with a LoadStateParam; a pull on the list reloads its first page.
class StateWorldMailbox : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldMailbox; }
  void SetOwnUI() override;
  void OnReceiveMessage(const AbstractStateMessage& message) override;
  // Back from a result screen: the page shows as it was left, entries received keep their new look.
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_Mailbox* uiPage() const { return page_.get(); }

 private:
  static platform::Routine RunReload(std::weak_ptr<AbstractGameState> state);

  HeldPage<UI::UI_Page_Mailbox> page_;
  IGame* game_ = nullptr;
};

}  // namespace GameState
