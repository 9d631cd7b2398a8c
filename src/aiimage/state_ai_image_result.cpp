#include "aiimage/state_ai_image_result.h"

#include <memory>

#include "aiimage/ui_page_ai_image_result.h"
#include "app/host/i_game.h"
#include "app/popups/popup_types.h"
#include "content/texts/txt_mgr.h"

namespace GameState {

platform::Routine StateAIimageResult::OnLoad(IGame& game) {
  if (auto param = std::dynamic_pointer_cast<AIimageResultStateParam>(StateParam)) {
    auto sender = param->senderState.lock();
    isReturnPrevState = sender && sender->GameState() == EGameState::WorldMailbox;
  }
  SetBackKeyEvent([this] { return uiOwn() && uiOwn()->gameObject().activeInHierarchy(); });
  return LoadOwnPage<UI::UI_Page_AIimage_Result>(game);
}

void StateAIimageResult::Resume() { ReshowOwnPage(); }

void StateAIimageResult::Back() { Close(); }

void StateAIimageResult::Close() {
  if (!iUI || !iGameState || iGameState->IsChanging() || !iGameState->IsCurrent(this)) return;
  iUI->OpenPopupYesOrNo(TxtMgr::Get("Popup_Quit_Aiimage"), TxtMgr::Get("Popup_Quit_Aiimage_Desc"),
                        TxtMgr::Get("Btn_Quit"), TxtMgr::Get("Popup_cancel"),
                        platform::BindToOwner<UI::ePopupResult>(Ref(), [this](UI::ePopupResult result) {
                          if (result == UI::ePopupResult::Yes) Leave();
                        }));
}

void StateAIimageResult::Leave() {
  if (!iGameState || iGameState->IsChanging() || !iGameState->IsCurrent(this)) return;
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
