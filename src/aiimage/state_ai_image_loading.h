#pragma once

#include <memory>

#include "aiimage/ai_image_drawing_results.h"
#include "aiimage/ai_image_loading_state_param.h"
#include "app/states/abstract_game_state.h"
#include "platform/runtime/routine.h"

namespace UI {
class UI_Page_AIimage_Loading;
}

namespace GameState {

// Waiting for an AI image task: asks the service for the task's state on a fixed schedule while it is the current
// screen, and opens the pictures once they are done. Opened with a AIimageLoadingStateParam.
class StateAIimageLoading : public AbstractGameState {
 public:
  // The first request waits kFirstWaitSeconds plus kSecondsPerTaskAhead for each task ahead; later ones wait
  // kPollSeconds after the previous answer.
  static constexpr double kFirstWaitSeconds = 20;
  static constexpr double kSecondsPerTaskAhead = 20;
  static constexpr double kPollSeconds = 30;

  EGameState GameState() const override { return EGameState::AIimageLoading; }
  void SetOwnUI() override;
  void Back() override;
  void Pause() override;
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
  void Dispose() override;

  // Where the task's state is asked: the host's AI image service unless a test sets another; none asks nothing.
  void SetDrawingResults(IAIimageDrawingResults* results) { drawingResults_ = results; }
  bool IsPolling() const { return pollRoutine.IsRunning(); }

  UI::UI_Page_AIimage_Loading* uiLoading = nullptr;
  int task_id = 0;
  bool isFreePrompt = false;
  // Polling is allowed until the user closes or an answer ends the task.
  bool isLoop = true;
  platform::RoutineHandle pollRoutine;

 private:
  platform::Routine JobPoll(double firstWait);
  bool StillWaitingHere() const;
  void OnDrawingResult(const IAIimageDrawingResults::Answer& answer);
  void Close();
  void StopPolling();
  platform::Routine JobPlayExit();

  IAIimageDrawingResults* drawingResults_ = nullptr;
  // The host's service as the screen asks it.
  std::unique_ptr<IAIimageDrawingResults> serviceResults_;
};

}  // namespace GameState
