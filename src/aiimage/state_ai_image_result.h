#pragma once

#include "aiimage/ai_image_result_state_param.h"
#include "app/states/abstract_game_state.h"

namespace GameState {

// The AI images made. Opened with a AIimageResultStateParam; closing returns to the world mailbox when it opened
// the result, otherwise to the root screen.
class StateAIimageResult : public AbstractGameState {
 public:
  static constexpr int kBackToMailboxCmd = STOP_TWEENING | FIRST_SIBLING;
  static constexpr int kBackToRootCmd = STOP_TWEENING | FIRST_SIBLING | FROM_CHILD_STATE;

  EGameState GameState() const override { return EGameState::AIimageResult; }
  void Back() override;
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;

  // Asks whether to quit the maker, and leaves when the user says so.
  void Close();
  bool isReturnPrevState = false;

 private:
  void Leave();
};

}  // namespace GameState
