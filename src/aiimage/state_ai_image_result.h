#pragma once

#include "aiimage/ai_image_result_state_param.h"
#include "app/states/abstract_game_state.h"

namespace UI {
class UI_Page_AIimage_Result;
}

namespace GameState {

// The AI images made. Opened with a AIimageResultStateParam; closing returns to the world mailbox when it opened
// the result, otherwise to the root screen. A pop back to it with a AIimageResultStateParam shows that drawing.
class StateAIimageResult : public AbstractGameState {
 public:
  static constexpr int kBackToMailboxCmd = STOP_TWEENING | FIRST_SIBLING;
  static constexpr int kBackToRootCmd = STOP_TWEENING | FIRST_SIBLING | FROM_CHILD_STATE;

  EGameState GameState() const override { return EGameState::AIimageResult; }
  void SetOwnUI() override;
  void Back() override;
  void Pause() override;
  void Resume() override;
  platform::Routine OnResume() override;
  platform::Routine OnLoad(IGame& game) override;

  // Asks whether to quit the maker, and leaves when the user says so.
  void Close();
  UI::UI_Page_AIimage_Result* uiResult() const;
  bool isReturnPrevState = false;

 private:
  void Leave();
  // The kind of drawing the page shows, from the task's saved settings; a preset when they cannot be read.
  platform::Routine JobLoadPromptType(int32_t task_id);

  UI::UI_Page_AIimage_Result* uiResult_ = nullptr;
  platform::ObjectRef uiResultObject_;
};

}  // namespace GameState
