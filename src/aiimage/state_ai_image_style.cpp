/*
 * Runs the page where a style and gender are picked. OnLoad fetches the page asynchronously, wires
 * its Back and Next callbacks and fills it from the state's parameter. Next pushes the making
 * state with the choice; a style parameter found on return makes OnResume reload the page.
 * LoadSaved sets savedData and OnNext passes it on, so both directions share it. The page is
 * looked up again through uiStyle() after waits, since it may be gone by then.
 */
#include "aiimage/state_ai_image_style.h"

#include <memory>
#include <utility>

#include "aiimage/ai_image_making_state_param.h"
#include "aiimage/state_ai_image_making.h"
#include "aiimage/ui_page_ai_image_style.h"
#include "app/controls/ui_common_tab_bar.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "platform/log/debug.h"

namespace GameState {

using platform::Routine;
using UI::UI_Page_AIimage_Style;

// Gives out the raw pointer only while the object reference tests true, so callers must handle
// null, also before the page has loaded.
UI_Page_AIimage_Style* StateAIimageStyle::uiStyle() const { return uiStyleObject_ ? uiStyle_ : nullptr; }

Routine StateAIimageStyle::OnLoad(IGame& game) {
  Set(game);
  UI_Page_AIimage_Style* arrived = nullptr;
  if (iUI) arrived = co_await iUI->GetUIAsyc<UI_Page_AIimage_Style>();
  // The state may have been disposed during the wait, so nothing of it is touched afterwards.
  if (disposed) co_return;
  if (arrived) {
    uiStyle_ = arrived;
    uiStyleObject_ = &arrived->gameObject();
    arrived->SetToTweenStartPosition(UI::ETweenDirection::Right_Left);
    if (arrived->topBar) arrived->topBar->onClickBack = platform::BindToOwner<>(Ref(), [this] { Back(); });
    arrived->onNext = platform::BindToOwner<const UI_Page_AIimage_Style::NextChoice&>(
        Ref(), [this](const UI_Page_AIimage_Style::NextChoice& choice) {
          OnNext(choice.styleStringKey, choice.genderKey, choice.isFreePrompt, choice.keepSaved);
        });
  }
  UI_Page_AIimage_Style* page = uiStyle();
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateAIimageStyle - UI_Page_AIimage_Style is missing!");
    co_return;
  }
  // Looks the page up at each call instead of capturing it, so a page that has gone answers false.
  SetBackKeyEvent([this] {
    UI_Page_AIimage_Style* shown = uiStyle();
    return shown && shown->gameObject().activeInHierarchy();
  });
  page->Show();
  page->Init();
  co_await platform::NextFrame();
  page = uiStyle();
  if (!page) co_return;

  // Three cases: a style parameter with settings restores them; one without settings clears the
  // page and opens the first tab; another kind of parameter casts to null and just opens the first
  // tab.
  auto param = std::dynamic_pointer_cast<AIimageStyleStateParam>(StateParam);
  if (param && param->savedData) {
    LoadSaved(param->savedData);
  } else {
    if (param) LoadSaved(std::nullopt);
    if (page->tabBar)
      page->tabBar->ForceClickTab(0, true, nullptr);
    else
      page->OnClickTab(0, -1, nullptr);
  }
  // The parameter is used up here; left in place, the next OnResume would load it again.
  StateParam = nullptr;
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateAIimageStyle::LoadSaved(const std::optional<AIimageSaveStructure>& saved) {
  savedData = saved;
  UI_Page_AIimage_Style* page = uiStyle();
  if (!page) return;
  if (!saved) {
    page->Load(std::nullopt);
    return;
  }
  page->Load(UI::AIimageStyleChoice{saved->styleStringKey, saved->genderKey, saved->isFreePrompt});
}

void StateAIimageStyle::OnNext(const std::string& styleStringKey, int genderKey, bool isFreePrompt, bool keepSaved) {
  // Drops taps during a state change or when another state is current, so a second quick tap
  // pushes nothing more.
  if (!iGameState || iGameState->IsChanging() || !iGameState->IsCurrent(this)) return;
  auto param = std::make_shared<AIimageMakingStateParam>();
  param->senderState = weak_from_this();
  if (keepSaved) param->savedData = savedData;
  param->styleStringKey = styleStringKey;
  param->gender_key = genderKey;
  // The making step keeps its choices under the user's working settings.
  param->task_id = iUser && iUser->User() ? -iUser->User()->user_key : 0;
  param->isFreePrompt = isFreePrompt;
  iGameState->PushStateAsync<StateAIimageMaking>(std::move(param));
}

void StateAIimageStyle::SetOwnUI() { SetUiOwn(uiStyle()); }

void StateAIimageStyle::Pause() {
  if (UI_Page_AIimage_Style* page = uiStyle()) page->Hide();
}

void StateAIimageStyle::Resume() {
  if (UI_Page_AIimage_Style* page = uiStyle()) page->Show();
}

Routine StateAIimageStyle::OnResume() {
  co_await platform::NextFrame();
  UI_Page_AIimage_Style* page = uiStyle();
  if (!page) co_return;
  page->Show();
  // The making step hands the settings it kept back this way.
  if (auto param = std::dynamic_pointer_cast<AIimageStyleStateParam>(StateParam)) LoadSaved(param->savedData);
  StateParam = nullptr;
}

void StateAIimageStyle::Back() {
  if (!iGameState || iGameState->IsChanging() || !iGameState->IsCurrent(this)) return;
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  // The callback holds the state weakly: it does not keep it alive, and yields an empty Routine if
  // it has gone.
  iGameState->PopStateAsync(std::make_shared<LoadStateParam>(kPopCmd), [weak]() -> Routine {
    if (auto self = weak.lock()) return self->OnOutState();
    return Routine();
  });
}

}  // namespace GameState
