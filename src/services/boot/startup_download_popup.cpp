#include "services/boot/startup_download_popup.h"

#include <optional>

#include "app/host/i_game.h"
#include "app/popups/ui_popup_common_embedded.h"
#include "content/assets/content_downloads.h"
#include "content/texts/txt_mgr.h"
#include "net/web_request.h"
#include "platform/log/debug.h"
#include "services/boot/state_reset.h"

platform::Routine StartupDownloadPopup::Ask(IGameUI& iUI, bool& retry) {
  IGameUI* ui = &iUI;
  UI::UI_Popup_Common_Embedded* loaded = co_await iUI.GetUIAsyc<UI::UI_Popup_Common_Embedded>();
  UI::UI_Popup_Common_Embedded* popup = loaded ? ui->ShowUI<UI::UI_Popup_Common_Embedded>() : nullptr;
  // The answer, or nothing when the popup is missing; a popup answered after this routine has gone touches nothing.
  platform::TaskSource<std::optional<UI::ePopupResult>> answer;
  if (popup) {
    popup->Set(TxtMgr::Get("Network_Timeout"), TxtMgr::Get("Network_Error_Message"), UI::ePopupBtnType::YesOrNo);
    popup->SetButtonText(TxtMgr::Get("Retry"), TxtMgr::Get("Restart"));
    popup->onResult = [answer](UI::ePopupResult r) { answer.SetResult(r); };
  } else {
    answer.SetResult(std::nullopt);
  }
  const std::optional<UI::ePopupResult> result = co_await answer.GetTask();

  // Without its popup the question cannot be asked; restarting is the one way that cannot loop.
  if (!result) Debug::LogError("StartupDownloadPopup: the embedded popup is missing");
  retry = result == UI::ePopupResult::Yes;
  if (retry) co_return;
  if (auto* states = dynamic_cast<IGameState*>(ui)) {
    states->Stop();
    states->ChangeState<GameState::StateReset>(nullptr);
  }
}

void StartupDownloadPopup::FillContentDownloads() { ContentDownloads::Instance().Fill(WebRequest::Get, Ask); }
