/*
 * Carries what the wizard's steps share: the cached record, showing and hiding the page, the bar's
 * taps and the ways out. TakeRecord caches the record a step was opened with, and WriteBack
 * carries a change into the records of the other steps. Prev pops one step, while back asks first
 * and then lets CancelWizard choose how far to pop. Prev, back and cancel all do nothing while
 * IgnoresBackKey() is true, which lets a busy step hold the wizard in place.
 */
#include "writing/novels/wizard/state_make_novel_step.h"

#include <utility>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_world.h"
#include "content/texts/txt_mgr.h"
#include "services/world/screen_routes.h"
#include "writing/novels/wizard/make_novel_flow.h"
#include "writing/novels/wizard/make_novel_head_world.h"
#include "writing/novels/wizard/ui_page_novel_choice_step.h"

namespace GameState {

void StateMakeNovelStep::Init(IGame& game) {
  AbstractGameState::Init(game);
  // Armed before the base's own condition, so that this one holds.
  SetBackKeyEvent([this] {
    UI::Base* page = uiOwn();
    return page && page->gameObject().activeInHierarchy() && !IgnoresBackKey();
  });
}

void StateMakeNovelStep::SetCachedStateParam(StateParamPtr param) {
  AbstractGameState::SetCachedStateParam(param);
  // A parameter of another type, or null, leaves the record cached so far in place.
  if (auto record = std::dynamic_pointer_cast<MakeNovelStateParam>(param)) cachedStateParam = std::move(record);
}

void StateMakeNovelStep::TakeRecord() { SetCachedStateParam(StateParam); }

void StateMakeNovelStep::OnChangedState() {
  AbstractGameState::OnChangedState();
  UI::Base* page = uiOwn();
  if (!page) return;
  if (HasCmd(StateParam, FIRST_SIBLING))
    page->gameObject().SetAsFirstSibling();
  else
    page->gameObject().SetAsLastSibling();
}

void StateMakeNovelStep::Pause() {
  if (UI::Base* page = uiOwn()) page->Hide();
}

void StateMakeNovelStep::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}

platform::Routine StateMakeNovelStep::OnResume() {
  co_await platform::NextFrame();
  if (UI::Base* page = uiOwn()) page->Show();
}

void StateMakeNovelStep::BindBar(UI::UI_Contents_MainMenuBar* bar, std::function<void()> onNext) {
  if (!bar) return;
  bar->onClickBack = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
  bar->onClickPrev = platform::BindToOwner<>(Ref(), [this] { OnClickPrev(); });
  bar->onClickNext = platform::BindToOwner<>(Ref(), std::move(onNext));
}

void StateMakeNovelStep::WriteBack(const std::function<void(MakeNovelStateParam&)>& set) {
  // This step's own record is changed first, even when there is no state stack to walk.
  if (cachedStateParam) set(*cachedStateParam);
  if (!iGameState) return;
  for (const StatePtr& state : iGameState->GetAllStates(false)) {
    auto* step = dynamic_cast<StateMakeNovelStep*>(state.get());
    // The wizard's steps lie one on another; the first other screen is its opener.
    if (!step) break;
    // Steps sharing this step's record are skipped, as it was changed above. Two others sharing
    // one record both run set on it: with records A, B, B it runs once on A and twice on B, so set
    // should assign values, not add to them.
    if (step->cachedStateParam && step->cachedStateParam != cachedStateParam) set(*step->cachedStateParam);
  }
}

void StateMakeNovelStep::FillHead(UI::UI_Contents_MakeNovel_Head& head, eMakeNovelSteps step, std::string first,
                                  std::string second) {
  head.SetContents(step, first, second);
}

// ---- leaving --------------------------------------------------------------------------------------

ChangeStateCallback StateMakeNovelStep::SlideOut() {
  // The callback runs later, when the step may be gone, so this reference is tested before the
  // step is touched; an empty routine then stands in for the slide.
  platform::OwnerRef self = Ref();
  return [self, this]() -> platform::Routine {
    if (!self.Alive()) return platform::Routine();
    return OnEndPopState();
  };
}

platform::Routine StateMakeNovelStep::OnEndPopState() {
  if (UI::Base* page = uiOwn()) co_await page->PlayReverse_TP(false);
}

void StateMakeNovelStep::OnClickPrev() {
  // The NewBookWorld step has no prev; it is left through cancel.
  if (IgnoresBackKey() || GameState() == EGameState::NewBookWorld) return;
  if (!iGameState || !iGameState->IsCurrent(this)) return;
  iGameState->PopStateAsync(std::make_shared<LoadStateParam>(), SlideOut());
}

void StateMakeNovelStep::OnClickBack() {
  if (IgnoresBackKey() || !iUI || (iGameState && !iGameState->IsCurrent(this))) return;
  iUI->OpenPopupYesOrNo(TxtMgr::Get("Alert_Cancel"), TxtMgr::Get("Alert_World_Detail_Cancel_Desc"),
                        TxtMgr::Get("Popup_yes"), TxtMgr::Get("Popup_no"),
                        platform::BindToOwner<UI::ePopupResult>(Ref(), [this](UI::ePopupResult result) {
                          if (result == UI::ePopupResult::Yes) CancelWizard();
                        }));
}

void StateMakeNovelStep::CancelWizard() {
  // Tested again, since the state may have changed while the popup was open.
  if (IgnoresBackKey() || !iGameState || !iGameState->IsCurrent(this)) return;
  MakeNovelFlow::LogEvent("make_story_cancel", iUser, iApp);
  // From this step a cancel pops just the step itself; from the others it unwinds further.
  if (GameState() == EGameState::NewBookWorld) {
    iGameState->PopStateAsync(std::make_shared<LoadStateParam>(kLeaveCmd), SlideOut());
    return;
  }
  // A wizard begun from a world's view returns to that world's home. If no such state is found,
  // the main screen below is the target.
  if (cachedStateParam && cachedStateParam->isFromWorldView) {
    for (const StatePtr& state : iGameState->GetAllStates(false)) {
      if (state->GameState() != EGameState::WorldHome) continue;
      // The world's home is known here by its screen id only; its class is read from the state itself.
      const StateType home{&typeid(*state), nullptr, nullptr};
      iGameState->PopAllStateAsync(home, std::make_shared<LoadStateParam>(kLeaveCmd), SlideOut(), nullptr);
      return;
    }
  }
  auto* routing = iGameState->GetWorld<IWorldRouting>();
  const StateType* main = routing ? routing->Routes().Target(eScreenTarget::Main) : nullptr;
  // Without a route to the main screen nothing is popped and the wizard stays.
  if (main) iGameState->PopAllStateAsync(*main, std::make_shared<LoadStateParam>(kLeaveCmd), SlideOut(), nullptr);
}

void StateMakeNovelStep::ShowStepPage(UI::UI_Page_NovelChoiceStep& page, eMakeNovelSteps step,
                                      std::function<void()> onNext, std::function<void()> onFrame) {
  page.BindActions(platform::BindToOwner<>(Ref(), [this] { OnClickBack(); }),
                   platform::BindToOwner<>(Ref(), [this] { OnClickPrev(); }),
                   platform::BindToOwner<>(Ref(), std::move(onNext)),
                   platform::BindToOwner<>(Ref(), std::move(onFrame)));
  // The page is shown even without a record; only the head needs one.
  page.Show();
  if (page.header && cachedStateParam)
    FillHead(*page.header, step, HeadWorldName(*cachedStateParam), cachedStateParam->novelTitle);
}

}  // namespace GameState
