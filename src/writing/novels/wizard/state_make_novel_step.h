#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/host/i_game.h"
#include "app/states/abstract_game_state.h"
#include "kit/writing/ui_contents_make_novel_head.h"
#include "platform/runtime/routine.h"
#include "writing/novels/wizard/make_novel_state_param.h"

namespace UI {
class UI_Contents_MainMenuBar;
class UI_Page_NovelChoiceStep;
}  // namespace UI

namespace GameState {

// What every step of the novel wizard does alike. A step:
// - loads with TakePage (waits for its page and owns it) and TakeRecord (its own copy of the wizard record);
// - wires its top bar with BindBar: back cancels the wizard, previous goes back one step, next is the step's own;
// - is placed first among its siblings when pushed with FIRST_SIBLING, else last (OnChangedState);
// - hides its page when paused and shows it again when current, one frame after a pop;
// - goes forward with PushNext (a copy of its record, itself as sender) and keeps earlier steps in step with
//   WriteBack;
// - lets the device back key go back one step, without asking, while its page is shown and no popup is open,
//   unless IgnoresBackKey says otherwise.
class StateMakeNovelStep : public AbstractGameState {
 public:
  // The cancel's return to the opener or the home screen it came from: no slide, the page beneath placed first.
  static constexpr int kLeaveCmd = STOP_TWEENING | FIRST_SIBLING;

  void Init(IGame& game) override;
  void SetCachedStateParam(StateParamPtr param) override;
  void OnChangedState() override;
  void Pause() override;
  void Resume() override;
  platform::Routine OnResume() override;

  // The step's own record; null before it loaded.
  const std::shared_ptr<MakeNovelStateParam>& Record() const { return cachedStateParam; }

 protected:
  std::shared_ptr<MakeNovelStateParam> cachedStateParam;

  // Takes the pushed record as the step's own; a parameter of another kind (a pop's) leaves it as it is.
  void TakeRecord();
  // The bar's back: asks, then logs the cancel and leaves the wizard (the world step to the opener, later steps
  // to the world's home screen when opened for a world, else to the main screen).
  void OnClickBack();
  // The bar's previous: back one step, whose record holds what was written back to it.
  void OnClickPrev();
  template <class TNext>
  void PushNext() {
    if (cachedStateParam) PushNext<TNext>(cachedStateParam->Copy());
  }
  template <class TNext>
  void PushNext(std::shared_ptr<MakeNovelStateParam> copy) {
    if (!iGameState || !copy || !iGameState->IsCurrent(this)) return;
    copy->senderState = weak_from_this();
    iGameState->PushStateAsync<TNext>(std::move(copy));
  }
  // Sets a changed field in the step's own record first, then in that of every earlier step still beneath it.
  void WriteBack(const std::function<void(MakeNovelStateParam&)>& set);
  void FillHead(UI::UI_Contents_MakeNovel_Head& head, eMakeNovelSteps step, std::string first, std::string second);

  // Waits for the page of type PageT and owns it; out stays null when none can be had or the step went.
  template <class PageT>
  platform::Routine TakePage(PageT*& out) {
    out = nullptr;
    if (!iUI) co_return;
    PageT* page = co_await iUI->GetUIAsyc<PageT>();
    if (disposed) co_return;
    out = page;
    SetUiOwn(page);
  }
  // Wires a step page's bar to OnClickBack, OnClickPrev and onNext and its frame check to onFrame, all while the
  // step lives; then shows the page and names the world and the title in its head.
  void ShowStepPage(UI::UI_Page_NovelChoiceStep& page, eMakeNovelSteps step, std::function<void()> onNext,
                    std::function<void()> onFrame);
  // Back to OnClickBack, previous to OnClickPrev (shown on every step but the world step), next to onNext.
  void BindBar(UI::UI_Contents_MainMenuBar* bar, std::function<void()> onNext);
  // While true the device back key and the bar's back and previous do nothing.
  virtual bool IgnoresBackKey() const { return false; }
  // The reverse slide of the leaving page, run by the pops.
  platform::Routine OnEndPopState();

 private:
  void CancelWizard();
  ChangeStateCallback SlideOut();
};

}  // namespace GameState
