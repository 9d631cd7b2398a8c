#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/popups/popup_types.h"
#include "app/views/ui_base.h"
#include "platform/scene/widgets.h"

namespace UI {

// The common popup: a title, a body and up to three buttons, reporting the button pressed as an
// ePopupResult to one handler. Whoever opens it sets its texts, kind and handler each time.
class UI_Popup_Default : public Base {
 public:
  float lifeCycle = 2;
  platform::Text* title = nullptr;
  platform::Text* txtContents = nullptr;
  platform::Button* btnConfirm = nullptr;
  platform::Button* btnYes = nullptr;
  platform::Button* btnNo = nullptr;
  platform::Text* txtConfirm = nullptr;
  platform::Text* txtYes = nullptr;
  platform::Text* txtNo = nullptr;
  platform::RectTransform* rtTitle = nullptr;
  platform::RectTransform* rtContents = nullptr;
  platform::Vector2 storedTitlePos;
  platform::Vector2 storedContentsPos;
  ePopupBtnType buttonType = ePopupBtnType::Confirm;
  bool resetOnResult = true;
  std::function<void(ePopupResult)> onResult;

  platform::Text* Title() const { return title; }
  platform::Text* TxtContents() const { return txtContents; }

  virtual void SetTitle(const std::string& text) = 0;
  virtual void SetPosition() = 0;

  UI_Popup_Default* Set(const std::string& txtTitle, const std::string& txtContents, ePopupBtnType btnType);
  UI_Popup_Default* SetButtonText(const std::string& confirm);
  UI_Popup_Default* SetButtonText(const std::string& yes, const std::string& no);

  void InitAfterCreation(IGameUI* iGameUI) override;
  void ScrollToTop() override {}
  void Show() override;
  void Hide() override;

 protected:
  void Awake() override;

 private:
  void Deliver(ePopupResult result, bool dropHandler);
  platform::Routine WatchBackKey();
  platform::Routine JobTimer();
};

}  // namespace UI
