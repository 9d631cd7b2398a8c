#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/disposable.h"
#include "services/webview/ui_webview.h"

namespace UI {

// The popup web view of social sign-in, identity verification and web payment: a bar with a back
// button over a native web view that fills the rest of the screen. It slides up when shown and
// down when hidden; the back button hides it, the back key closes it at once.
class UI_Popup_Webview : public UI_Webview {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Webview";
  // The bar above the page, in canvas units.
  static constexpr float kTopHeight = 150;
  static constexpr float kSlideSeconds = 0.25f;

  platform::Button* btnBack = nullptr;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void Show() override;
  // Slides down, then hides and disposes; a result the page posts meanwhile is no longer passed on.
  void Hide() override;
  // Once: closes the web view and destroys the popup.
  void Dispose(bool disposing) override;
  // Opens a controller for cmd below the bar and loads url as a whole address; param is not used.
  // actions go to the controller (result, then page loaded).
  void LoadURL(EWebCommand cmd, const std::string& url, const Params& param, Actions actions);
  // The backend's blank page first, whose close clears the cookies; then url as LoadURL does.
  void MoveURL(EWebCommand cmd, const std::string& url, const Params& param, Actions actions);
  // The backend's blank page.
  static std::string BlankUrl();

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  platform::Routine JobShow();
  platform::Routine JobHide();
  platform::Routine WatchBackKey();
  // The first action of a payment hears "Cancel" when the user leaves.
  void CancelPayment();

  EWebCommand cmd_ = EWebCommand::Nothing;
  Actions actions_;
  bool hiding_ = false;
  platform::Disposable backButtonWatch_;
  platform::RoutineHandle backKeyWatch_;
};

}  // namespace UI
