/*
 * Holds what the wizard's steps share: the page pointer, the typed view of the state's record, the
 * back and previous buttons, and the ways out. A step acquires its page while loading and then
 * calls WireBackAndPrevious, which does nothing without a page. Back asks first and then cancels
 * the whole wizard, while previous pops just the current step without asking. Both ways end in
 * OnEndPopState, which plays the page's reverse tween.
 */
#include "world/community/make/wizard/state_make_world_step.h"

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_world.h"
#include "content/texts/txt_mgr.h"
#include "services/world/screen_routes.h"
#include "world/community/make/wizard/make_world_events.h"

namespace GameState {

namespace {

// OnChangedState tests the FIRST_SIBLING part of this command to place a page before its siblings
// instead of after them.
constexpr int kPopCmd = AbstractGameState::STOP_TWEENING | AbstractGameState::FIRST_SIBLING;

}  // namespace

// Gives null when the state was opened without a parameter or with one of another type, so callers
// test the result.
std::shared_ptr<WorldNewStateParam> StateMakeWorldStep::Record() const {
  return std::dynamic_pointer_cast<WorldNewStateParam>(StateParam);
}

// The back key counts only while the page is active in the hierarchy and the step does not ignore
// it, as the introduction step does during creation.
void StateMakeWorldStep::Init(IGame& game) {
  AbstractGameState::Init(game);
  // Registered before the base's own condition, so that this one holds.
  SetBackKeyEvent([this] { return StepPage() && StepPage()->gameObject().activeInHierarchy() && !IgnoresBackKey(); });
}

void StateMakeWorldStep::OnChangedState() {
  AbstractGameState::OnChangedState();
  UI::UI_Page_MakeWorld_Step* page = StepPage();
  if (!page) return;
  if (HasCmd(StateParam, FIRST_SIBLING))
    page->gameObject().SetAsFirstSibling();
  else
    page->gameObject().SetAsLastSibling();
}

void StateMakeWorldStep::Pause() {
  if (UI::UI_Page_MakeWorld_Step* page = StepPage()) page->Hide();
}

void StateMakeWorldStep::Resume() {
  if (UI::UI_Page_MakeWorld_Step* page = StepPage()) page->Show();
}

platform::Routine StateMakeWorldStep::OnResume() {
  co_await platform::NextFrame();
  // Looked up after the wait, since the page may be dropped within that frame.
  if (UI::UI_Page_MakeWorld_Step* page = StepPage()) page->Show();
}

void StateMakeWorldStep::Dispose(bool disposing) {
  AbstractGameState::Dispose(disposing);
  stepPage = nullptr;
  stepPageObject = nullptr;
}

// Both pointers are set together, and a null page clears both.
void StateMakeWorldStep::TakeStepPage(UI::UI_Page_MakeWorld_Step* page) {
  stepPage = page;
  stepPageObject = page ? &page->gameObject() : nullptr;
  SetUiOwn(page);
}

void StateMakeWorldStep::WireBackAndPrevious() {
  UI::UI_Page_MakeWorld_Step* page = StepPage();
  if (!page) return;
  page->SetBackEvent(platform::BindToOwner<>(Ref(), [this] { OnClickBack(); }));
  // The first step has no step before it, so its previous button gets no event and is switched
  // off.
  if (!IsFirstStep()) page->SetPrevEvent(platform::BindToOwner<>(Ref(), [this] { GoToPreviousStep(); }));
  page->SetPrevActive(!IsFirstStep());
}

void StateMakeWorldStep::OpenTitlePopup(const std::string& key) {
  if (iUI) iUI->OpenPopupOnlyTitleNormal(TxtMgr::Get(key));
}

void StateMakeWorldStep::ShowCommonError(int err) {
  if (iGameState) iGameState->HandleCommonError(err);
}

// ---- leaving --------------------------------------------------------------------------------------

void StateMakeWorldStep::OnClickBack() {
  // A step that is no longer the current state must not open the cancel question.
  if (!iUI || (iGameState && !iGameState->IsCurrent(this))) return;
  iUI->OpenPopupYesOrNo(TxtMgr::Get("Alert_Cancel"), TxtMgr::Get("Alert_World_Detail_Cancel_Desc"),
                        TxtMgr::Get("Popup_yes"), TxtMgr::Get("Popup_no"),
                        platform::BindToOwner<UI::ePopupResult>(Ref(), [this](UI::ePopupResult result) {
                          if (result == UI::ePopupResult::Yes) CancelWizard();
                        }));
}

void StateMakeWorldStep::CancelWizard() {
  SendMakeWorldEvent("make_world_cancel", iUser, iApp);
  if (!iGameState) return;
  platform::OwnerRef self = Ref();
  ChangeStateCallback onEnd = [self, this]() -> platform::Routine {
    // The reference is tested before anything touches this, because the pop may end after the
    // state is gone; an empty routine then leaves nothing to wait for.
    if (!self.Alive()) return platform::Routine();
    return OnEndPopState();
  };
  // Only the wizard's own state has to go from the first step. Later steps have earlier ones
  // beneath them, so everything down to the main screen is popped.
  if (IsFirstStep()) {
    iGameState->PopStateAsync(std::make_shared<LoadStateParam>(kPopCmd), onEnd);
    return;
  }
  auto* routing = iGameState->GetWorld<IWorldRouting>();
  const StateType* main = routing ? routing->Routes().Target(eScreenTarget::Main) : nullptr;
  if (main) iGameState->PopAllStateAsync(*main, std::make_shared<LoadStateParam>(kPopCmd), onEnd, nullptr);
}

void StateMakeWorldStep::GoToPreviousStep() {
  // The pop takes no target, so it is asked for only while this step is the current state.
  if (!iGameState || !iGameState->IsCurrent(this)) return;
  platform::OwnerRef self = Ref();
  iGameState->PopStateAsync(std::make_shared<LoadStateParam>(kPopCmd), [self, this]() -> platform::Routine {
    if (!self.Alive()) return platform::Routine();
    return OnEndPopState();
  });
}

platform::Routine StateMakeWorldStep::OnEndPopState() {
  if (UI::UI_Page_MakeWorld_Step* page = StepPage()) co_await page->PlayReverse_TP(false);
}

}  // namespace GameState
