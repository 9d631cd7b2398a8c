#pragma once

#include <memory>

#include "app/controls/tap_latch.h"
#include "app/host/i_game.h"
#include "app/states/abstract_game_state.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"
#include "writing/novels/novel_edit_state_param.h"
#include "writing/novels/wizard/ui_page_novel_choice_step.h"

namespace GameState {

// What the cover and genre edits of a novel do alike: take their page and wire its back and complete, hide and
// show it with the state, ask before leaving unsent, and go back to the settings screen once the server took
// the edit. They change only their own copy of the novel until then, so a refusal or a cancel leaves the settings
// screen as it was.
class StateEditNovelChoiceStep : public AbstractGameState {
 public:
  UI::UI_Page_NovelChoiceStep* StepPage() const { return stepPageObject ? stepPage : nullptr; }
  // The parameter the step was opened with.
  std::shared_ptr<NovelEditStateParam> EditParam() const;
  // Whether a save is out.
  bool IsSaving() const { return saveLatch.IsHeld(); }

  void Init(IGame& game) override;
  void OnChangedState() override;
  void Pause() override;
  void Resume() override;
  platform::Routine OnResume() override;
  void Dispose(bool disposing) override;

  // The top bar's back: a popup asks whether to leave unsent.
  void OnClickBack();

 protected:
  // Takes the page of type PageT, waiting for it; null when none can be had.
  template <class PageT>
  platform::Routine AcquireStepPage(PageT*& out) {
    out = nullptr;
    if (!iUI) co_return;
    out = co_await iUI->GetUIAsyc<PageT>();
    HoldStepPage(out);
  }
  // Wires back and complete; complete starts save, one at a time.
  void WireBar(std::function<platform::Routine()> save);
  // The settings screen's own parameter, when the screen below is the one that opened this step.
  std::shared_ptr<NovelEditStateParam> SettingsParam() const;

  UI::TapLatch saveLatch;

 private:
  void HoldStepPage(UI::UI_Page_NovelChoiceStep* page);

  UI::UI_Page_NovelChoiceStep* stepPage = nullptr;
  platform::ObjectRef stepPageObject;
};

}  // namespace GameState
