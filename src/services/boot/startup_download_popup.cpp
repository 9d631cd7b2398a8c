#include "services/boot/startup_download_popup.h"

#include "app/host/i_game.h"
#include "app/popups/ui_popup_common_embedded.h"
#include "content/assets/content_downloads.h"
#include "content/texts/txt_mgr.h"
#include "net/web_request.h"
#include "platform/log/debug.h"
#include "services/boot/state_reset.h"

platform::Routine StartupDownloadPopup::Ask(IGameUI& iUI, bool& retry) {
  // The answer lands in shared flags, so a popup answered after this routine has gone touches nothing.
  auto answered = std::make_shared<bool>(false);
  auto result = std::make_shared<UI::ePopupResult>(UI::ePopupResult::No);
  auto missing = std::make_shared<bool>(false);
  IGameUI* ui = &iUI;
  iUI.GetUIAsyc<UI::UI_Popup_Common_Embedded>([ui, answered, result, missing](UI::UI_Popup_Common_Embedded* loaded) {
    if (!loaded) {
      *missing = true;
      return;
    }
    auto* popup = ui->ShowUI<UI::UI_Popup_Common_Embedded>();
    if (!popup) {
      *missing = true;
      return;
    }
    popup->Set(TxtMgr::Get("Network_Timeout"), TxtMgr::Get("Network_Error_Message"), UI::ePopupBtnType::YesOrNo);
    popup->SetButtonText(TxtMgr::Get("Retry"), TxtMgr::Get("Restart"));
    popup->onResult = [answered, result](UI::ePopupResult r) {
      *result = r;
      *answered = true;
    };
  });
  platform::Until wait{[answered, missing] { return *answered || *missing; }};
  co_await wait;

  // Without its popup the question cannot be asked; restarting is the one way that cannot loop.
  if (*missing) Debug::LogError("StartupDownloadPopup: the embedded popup is missing");
  retry = !*missing && *result == UI::ePopupResult::Yes;
  if (retry) co_return;
  if (auto* states = dynamic_cast<IGameState*>(ui)) {
    states->Stop();
    states->ChangeState<GameState::StateReset>(nullptr);
  }
}

void StartupDownloadPopup::FillContentDownloads() { ContentDownloads::Instance().Fill(WebRequest::Get, Ask); }
