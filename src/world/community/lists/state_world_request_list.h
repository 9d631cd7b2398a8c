#pragma once

#include "app/states/abstract_game_state.h"
#include "net/messages/mypage_messages.h"

namespace UI {
class UI_Page_World_RequestList;
}

namespace GameState {

// The user's requests to join worlds. Its load asks the first page while the page slides in; a refused one leaves
// the list empty and tells why. Coming back from a world's home shows the list as it was left.
class StateWorldRequestList : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldRequestList; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
  // The top bar's back button: back to the screen below, the page sliding out.
  void OnClickBack();
  platform::Routine OnEndPopState();

  UI::UI_Page_World_RequestList* uiPageWorldRequestList() const;

 private:
  void OnFirstPage(const MyWorldMemberList_Ack* reply);
};

}  // namespace GameState
