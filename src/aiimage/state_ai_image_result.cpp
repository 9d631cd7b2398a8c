/*
 * Runs the screen for finished AI images: it loads the page, fills it from the state parameter,
 * finds out whether the drawing is a free prompt or a preset, and asks before closing. OnLoad and
 * OnResume both read StateParam and then clear it, so one hand-over is applied once. The methods
 * reach the page through uiResult() and do nothing when it gives null. OnLoad sets
 * isReturnPrevState from the sender, and Leave reads it much later to choose where closing leads.
 */
#include "aiimage/state_ai_image_result.h"

#include <memory>

#include "aiimage/tables/ai_image_save_structure.h"
#include "aiimage/ui_page_ai_image_result.h"
#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "app/popups/popup_types.h"
#include "content/texts/txt_mgr.h"
#include "net/account_requests.h"
#include "net/http_connector.h"
#include "net/messages/account_messages.h"
#include "platform/log/debug.h"

namespace GameState {

using platform::Routine;
using UI::UI_Page_AIimage_Result;

// The raw pointer is given out only while the object reference kept beside it tests true. Callers
// check for null, and ask again after a co_await instead of keeping an older pointer.
UI_Page_AIimage_Result* StateAIimageResult::uiResult() const { return uiResultObject_ ? uiResult_ : nullptr; }

Routine StateAIimageResult::OnLoad(IGame& game) {
  Set(game);
  UI_Page_AIimage_Result* arrived = nullptr;
  if (iUI) arrived = co_await iUI->GetUIAsyc<UI_Page_AIimage_Result>();
  if (arrived) {
    uiResult_ = arrived;
    uiResultObject_ = &arrived->gameObject();
    if (arrived->topBar) arrived->topBar->onClose = platform::BindToOwner<>(Ref(), [this] { Close(); });
  }
  UI_Page_AIimage_Result* page = uiResult();
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateAIimageResult - UI_Page_AIimage_Result is missing!");
    co_return;
  }
  // The back key waits while a drawing is ordered again: the order is paid for as it goes.
  SetBackKeyEvent([this] {
    UI_Page_AIimage_Result* shown = uiResult();
    return shown && shown->gameObject().activeInHierarchy() && !shown->IsMakingAgain();
  });
  page->Show();
  if (auto param = std::dynamic_pointer_cast<AIimageResultStateParam>(StateParam)) {
    auto sender = param->senderState.lock();
    // The sender is held weakly: one that is already gone counts as not the mailbox, so closing
    // then leads to the root.
    isReturnPrevState = sender && sender->GameState() == EGameState::WorldMailbox;
    page->SetData(param->task_id, param->image_urls);
    // The parameter's own kind is used only when the making step is the parent; for other openers
    // it is looked up by task id.
    AbstractGameState* current = iGameState ? iGameState->CurrentState() : nullptr;
    if (current && current->Parent && current->Parent->GameState() == EGameState::AIimageMaking)
      page->SetPromptType(param->isFreePrompt);
    else
      co_await JobLoadPromptType(param->task_id);
  }
  // A pop back to this screen hands over the drawing it brings.
  StateParam = nullptr;
  // The settings request may have taken a while, so the page is looked up again before the tween.
  if (!uiResult()) co_return;
  co_await JobPlayTween(uiResult(), UI::ETweenDirection::Right_Left);
}

Routine StateAIimageResult::JobLoadPromptType(int32_t task_id) {
  auto request = HttpConnector::Instance().Await(&AccountRequests::ReqArdeoAI_LoadData, task_id);
  const RequestAnswer<ArdeoAI_LoadData_Ack> answer = co_await std::move(request);
  bool isFreePrompt = false;
  if (answer.ok() && answer.reply->result.err == 0) {
    std::optional<AIimageSaveStructure> record = AIimageSaveStructure::Read(answer.reply->prompt.property);
    isFreePrompt = record && record->isFreePrompt;
  }
  if (UI_Page_AIimage_Result* page = uiResult()) page->SetPromptType(isFreePrompt);
}

void StateAIimageResult::SetOwnUI() { SetUiOwn(uiResult()); }

void StateAIimageResult::Pause() {
  if (UI_Page_AIimage_Result* page = uiResult()) page->Hide();
}

void StateAIimageResult::Resume() {
  if (UI_Page_AIimage_Result* page = uiResult()) page->Show();
}

Routine StateAIimageResult::OnResume() {
  co_await platform::NextFrame();
  UI_Page_AIimage_Result* page = uiResult();
  if (!page) co_return;
  // Without a new parameter the page keeps the drawing it already shows.
  if (auto param = std::dynamic_pointer_cast<AIimageResultStateParam>(StateParam))
    page->SetData(param->task_id, param->image_urls);
  StateParam = nullptr;
  page->Show();
}

void StateAIimageResult::Back() { Close(); }

void StateAIimageResult::Close() {
  if (!iUI || !iGameState || iGameState->IsChanging() || !iGameState->IsCurrent(this)) return;
  // The top bar and Back() come here without passing the back key's condition, so the make-again
  // check is repeated.
  if (UI_Page_AIimage_Result* page = uiResult(); page && page->IsMakingAgain()) return;
  iUI->OpenPopupYesOrNo(TxtMgr::Get("Popup_Quit_Aiimage"), TxtMgr::Get("Popup_Quit_Aiimage_Desc"),
                        TxtMgr::Get("Btn_Quit"), TxtMgr::Get("Popup_cancel"),
                        platform::BindToOwner<UI::ePopupResult>(Ref(), [this](UI::ePopupResult result) {
                          if (result == UI::ePopupResult::Yes) Leave();
                        }));
}

void StateAIimageResult::Leave() {
  // The answer comes later than the question, so the state may have changed since Close checked
  // it.
  if (!iGameState || iGameState->IsChanging() || !iGameState->IsCurrent(this)) return;
  // The callback holds the state weakly, so a pending pop does not keep it alive; if it is gone,
  // an empty routine is returned.
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  auto out = [weak]() -> platform::Routine {
    if (auto self = weak.lock()) return self->OnOutState();
    return platform::Routine();
  };
  if (isReturnPrevState)
    iGameState->PopStateAsync(std::make_shared<LoadStateParam>(kBackToMailboxCmd), out);
  else
    iGameState->PopAllStateAsync(std::make_shared<LoadStateParam>(kBackToRootCmd), out);
}

}  // namespace GameState
