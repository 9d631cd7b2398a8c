#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/host/i_game.h"
#include "app/states/abstract_game_state.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"
#include "world/community/make/wizard/ui_page_make_world_step.h"
#include "world/community/world_new_state_param.h"

namespace GameState {

// What the four make-world steps do alike: take their page and wire its back and previous buttons, place
// it by the parameter, hide and show it with the state, ask before cancelling the wizard, copy the record
// forward to the next step, and leave by the previous button or the device back key.
class StateMakeWorldStep : public AbstractGameState {
 public:
  // The step's record: the parameter it was opened with.
  std::shared_ptr<WorldNewStateParam> Record() const;
  UI::UI_Page_MakeWorld_Step* StepPage() const { return stepPageObject ? stepPage : nullptr; }

  void Init(IGame& game) override;
  void OnChangedState() override;
  void Pause() override;
  void Resume() override;
  platform::Routine OnResume() override;
  void Dispose(bool disposing) override;

  // The top bar's back button: a popup asks whether to cancel the wizard.
  void OnClickBack();
  // The callback of the pops: the page's reverse slide.
  platform::Routine OnEndPopState();
  // The previous button: back one step, whose inputs are as they were.
  void GoToPreviousStep();

 protected:
  // Step 1 goes back to the screen that opened the wizard; the later steps to the main screen.
  virtual bool IsFirstStep() const { return false; }
  // While true the device back key does nothing.
  virtual bool IgnoresBackKey() const { return false; }

  // Takes the page of type PageT, waiting for it; false when none can be had.
  template <class PageT>
  platform::Routine AcquireStepPage(PageT*& out) {
    out = nullptr;
    if (!iUI) co_return;
    out = co_await iUI->GetUIAsyc<PageT>();
    TakeStepPage(out);
  }
  // Wires the bar's back button and, past step 1, the previous button.
  void WireBackAndPrevious();

  // Copies the record forward with this state as its sender and pushes the next step with it.
  template <class NextState>
  void PushNextStep(std::shared_ptr<WorldNewStateParam> copy) {
    if (!iGameState || !copy) return;
    copy->senderState = weak_from_this();
    iGameState->PushStateAsync<NextState>(std::move(copy));
  }
  // Shows a popup of one title and one button.
  void OpenTitlePopup(const std::string& key);
  // The common message of a refused request.
  void ShowCommonError(int err);

 private:
  void TakeStepPage(UI::UI_Page_MakeWorld_Step* page);
  void CancelWizard();

  UI::UI_Page_MakeWorld_Step* stepPage = nullptr;
  platform::ObjectRef stepPageObject;
};

}  // namespace GameState
