/*
 * Opens the profile editor, fills it from the session, slides it in, and closes it by popping the
 * state with a report of whether anything changed. The load and the close meet in the page's close
 * callback. After the slide and after the next frame the page is looked up again, because it may
 * be gone by then.
 */
#include "account/profile/state_my_info_edit.h"

#include <memory>

#include "account/profile/my_info_edit_state_param.h"
#include "account/profile/ui_page_my_info_edit.h"
#include "app/controls/zr_input_field.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "platform/log/debug.h"
#include "platform/runtime/routine.h"

namespace GameState {

using platform::Routine;
using UI::UI_Page_My_InfoEdit;

namespace {

// A load without its page has nothing to show: the opener stays.
constexpr int kNoPage = -1;

}  // namespace

Routine StateMyInfoEdit::OnLoad(IGame& game) {
  Set(game);
  UI_Page_My_InfoEdit* page = iUI ? co_await iUI->GetUIAsyc<UI_Page_My_InfoEdit>() : nullptr;
  page_.Take(page);
  SetUiOwn(page);
  if (!page || !iUser) {
    Debug::LogError("StateMyInfoEdit - no UI_Page_My_InfoEdit or no session");
    ErrorWhenLoad = kNoPage;
    co_return;
  }
  // The flag is read here because the parameter is dropped on the next line.
  if (HasCmd(StateParam, FIRST_SIBLING)) page->gameObject().SetAsFirstSibling();
  StateParam.reset();
  page->Show();
  page->SetData(*iUser);
  page->onClickClose = platform::BindToOwner<bool>(Ref(), [this](bool isUpdated) { OnClickClose(isUpdated); });
  co_await JobPlayTween(page, UI::ETweenDirection::Bottom_Top);
  // The input is laid out again after the slide; its text is set once more so that it shows from the start.
  if (UI_Page_My_InfoEdit* shown = uiMyInfoEdit(); shown && shown->inputDescription)
    shown->inputDescription->SetText(UI_Page_My_InfoEdit::StoredDescription(*iUser));
  co_await platform::NextFrame();
  if (UI_Page_My_InfoEdit* shown = uiMyInfoEdit()) shown->CompleteTween();
}

void StateMyInfoEdit::OnClickClose(bool isUpdated) {
  // closing_ is not set back, so a second close during the pop is ignored and the state is popped
  // once.
  if (closing_ || !iGameState) return;
  closing_ = true;
  auto param = std::make_shared<MyInfoEditStateParam>();
  param->cmd = kCloseCmd;
  param->isUpdated = isUpdated;
  // The pop's callback holds the state weakly: if the state is gone when it runs, an empty Routine
  // stands in for OnOutState.
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  iGameState->PopStateAsync(param, [weak]() -> Routine {
    if (auto self = weak.lock()) return self->OnOutState();
    return Routine();
  });
}

void StateMyInfoEdit::Resume() { ReshowOwnPage(); }

}  // namespace GameState
