/*
 * Asks for permission, writes the picture and tells the user the outcome, in routines that wait
 * without blocking the frame. EnsureWritePermission and SavePicture both send a refusal to
 * ShowGalleryPermissionPopup, so it looks the same wherever it happens. A null ui drops the
 * messages, but the permission is still asked and the picture still written.
 */
#include "aiimage/gallery_save.h"

#include <memory>
#include <utility>

#include "app/host/i_game.h"
#include "content/texts/txt_mgr.h"
#include "net/account_requests.h"
#include "net/messages/account_messages.h"
#include "platform/log/debug.h"
#include "services/utilities/utilities.h"

namespace AIimage {
namespace {

constexpr float kToastSeconds = 1;

}  // namespace

void ShowGalleryPermissionPopup(IGameUI* ui) {
  if (!ui) return;
  ui->OpenPopupOnlyTitleYesOrNo(TxtMgr::Get("Desc_Gallery_Permission_Denied"), TxtMgr::Get("Btn_Permission_Allow"),
                                TxtMgr::Get("Btn_Permission_Close"), [ui](UI::ePopupResult result) {
                                  // The callback runs when the popup is answered, long after this
                                  // function has returned, so ui must still be alive then.
                                  if (result != UI::ePopupResult::Yes) return;
                                  std::shared_ptr<platform::Gallery> gallery = Utilities::GetGallery();
                                  if (gallery && gallery->CanOpenSettings()) {
                                    gallery->OpenSettings();
                                    return;
                                  }
                                  ui->ShowToastMessage(TxtMgr::Get("Toast_Error_Device_Settings"), kToastSeconds);
                                });
}

platform::Routine EnsureWritePermission(platform::Gallery& gallery, IGameUI* ui, bool& granted) {
  // granted refers to the caller's variable, which must outlive the routine and holds the final
  // answer only once the routine has ended.
  granted = gallery.CheckWritePermission() == platform::GalleryPermission::Granted;
  if (granted) co_return;
  platform::Task<platform::GalleryPermission> asked = gallery.RequestWritePermission();
  granted = co_await asked == platform::GalleryPermission::Granted;
  if (!granted) ShowGalleryPermissionPopup(ui);
}

platform::Routine AwaitTaskSettings(IGameUI* ui, int32_t task_id) {
  if (ui) ui->ShowLoadingUI(true, true);
  // Lives in the routine's own frame, so its destructor runs at the normal end and also when the
  // frame is destroyed during the wait.
  struct CoverDown {
    IGameUI* ui;
    ~CoverDown() {
      if (ui) ui->HideLoadingUI();
    }
  } cover{ui};
  // Shared with both callbacks, because an answer may come after the routine and its locals are
  // gone.
  auto received = std::make_shared<bool>(false);
  AccountRequests::ReqArdeoAI_LoadData(
      task_id, [received](const ArdeoAI_LoadData_Ack&) { *received = true; },
      [received](const Http_Ack_Error&) { *received = true; });
  platform::Until answered([received] { return *received; });
  co_await answered;
}

platform::Routine SavePicture(IGameUI* ui, platform::Gallery& gallery, const platform::Texture& picture,
                              std::string album, std::string name) {
  platform::Task<platform::Gallery::SaveOutcome> saving = gallery.SaveImageToAlbum(picture, album, name);
  const platform::Gallery::SaveOutcome outcome = co_await saving;
  if (!ui) co_return;
  // Tested before written, so that a refusal leads to the permission popup and not to the
  // failed-save toast.
  if (outcome.permission != platform::GalleryPermission::Granted) {
    ShowGalleryPermissionPopup(ui);
    co_return;
  }
  if (!outcome.written) {
    Debug::LogError("AIimage save: " + outcome.error);
    ui->ShowToastMessage(TxtMgr::Get("Toast_Save_Fail"), kToastSeconds);
    co_return;
  }
  ui->ShowToastMessage(TxtMgr::Get("Complete_Download_Image"), kToastSeconds);
}

}  // namespace AIimage
