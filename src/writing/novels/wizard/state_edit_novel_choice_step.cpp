/*
 * Every use of the page goes through StepPage(), which gives null unless the object reference
 * still holds, so pause, resume and the bar's handlers can run with no page at hand. HoldStepPage
 * sets the page and that reference together, and Dispose clears both. The save latch ties the two
 * buttons of the bar together: while it is held, a tap on back is dropped.
 */
#include "writing/novels/wizard/state_edit_novel_choice_step.h"

#include "writing/novels/settings/novel_edit_flow.h"

namespace GameState {

std::shared_ptr<NovelEditStateParam> StateEditNovelChoiceStep::EditParam() const {
  return std::dynamic_pointer_cast<NovelEditStateParam>(StateParam);
}

std::shared_ptr<NovelEditStateParam> StateEditNovelChoiceStep::SettingsParam() const {
  // Null both when there is no parent and when the parent was opened with another kind of
  // parameter.
  return Parent ? std::dynamic_pointer_cast<NovelEditStateParam>(Parent->StateParam) : nullptr;
}

void StateEditNovelChoiceStep::Init(IGame& game) {
  AbstractGameState::Init(game);
  SetBackKeyEvent([this] { return StepPage() && StepPage()->gameObject().activeInHierarchy(); });
}

void StateEditNovelChoiceStep::OnChangedState() {
  AbstractGameState::OnChangedState();
  if (UI::UI_Page_NovelChoiceStep* page = StepPage()) page->gameObject().SetAsLastSibling();
}

void StateEditNovelChoiceStep::Pause() {
  if (UI::UI_Page_NovelChoiceStep* page = StepPage()) page->Hide();
}

void StateEditNovelChoiceStep::Resume() {
  if (UI::UI_Page_NovelChoiceStep* page = StepPage()) page->Show();
}

platform::Routine StateEditNovelChoiceStep::OnResume() {
  co_await platform::NextFrame();
  if (UI::UI_Page_NovelChoiceStep* page = StepPage()) page->Show();
}

void StateEditNovelChoiceStep::Dispose(bool disposing) {
  AbstractGameState::Dispose(disposing);
  stepPage = nullptr;
  stepPageObject = nullptr;
}

void StateEditNovelChoiceStep::HoldStepPage(UI::UI_Page_NovelChoiceStep* page) {
  stepPage = page;
  // Set along with the pointer, since StepPage() judges by this reference; a null page clears
  // both.
  stepPageObject = page ? &page->gameObject() : nullptr;
  SetUiOwn(page);
}

void StateEditNovelChoiceStep::WireBar(std::function<platform::Routine()> save) {
  UI::UI_Page_NovelChoiceStep* page = StepPage();
  if (!page) return;
  page->SetBackEvent(platform::BindToOwner<>(Ref(), [this] { OnClickBack(); }));
  page->SetForwardEvent(platform::BindToOwner<>(Ref(), [this, save = std::move(save)] {
    UI::UI_Page_NovelChoiceStep* p = StepPage();
    if (!p) return;
    // An empty result from the latch starts nothing. The routine runs on the page, not on this
    // state.
    if (auto send = saveLatch.Guard(save())) p->StartRoutine(std::move(*send));
  }));
}

void StateEditNovelChoiceStep::OnClickBack() {
  // Nothing is left unsent while a save is out: its answer decides.
  if (IsSaving() || (iGameState && !iGameState->IsCurrent(this))) return;
  NovelEditFlow::AskCancel(*this);
}

}  // namespace GameState
