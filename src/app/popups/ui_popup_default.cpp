/*
 * Takes a popup from its texts to one result. Set fills the labels and chooses the visible
 * buttons, and Show starts a watcher for the Escape key. A button press, that key or the timer
 * then hides the popup and goes on to onResult, normally through Deliver. InitAfterCreation has to
 * run before SetPosition is used, because it records the positions that the shift is measured
 * from.
 */
#include "app/popups/ui_popup_default.h"

#include "content/texts/txt_mgr.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/input.h"

namespace UI {

namespace {

// Texts from the text table carry their line breaks as a backslash and an "n".
std::string WithLineBreaks(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    // The four characters a, backslash, n, b come out as three. A backslash at the very end fails
    // the range test and is copied as it is.
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

void ShowIf(platform::Button* b, bool show) {
  if (b) b->gameObject().SetActive(show);
}

}  // namespace

void UI_Popup_Default::Awake() {
  Base::Awake();
  auto subscribe = [this](platform::Button* b, ePopupResult result) {
    if (!b) return;
    b->onClick().Subscribe(lifetime(), [this, result] {
      // Hiding comes first, so a handler that shows this popup again is not undone by a later
      // Hide. resetOnResult is read at the press; when it is false the handler stays for the next
      // one.
      Hide();
      Deliver(result, resetOnResult);
    });
  };
  subscribe(btnConfirm, ePopupResult::Confirm);
  subscribe(btnYes, ePopupResult::Yes);
  subscribe(btnNo, ePopupResult::No);
}

// The handler is taken out before it runs, so one it assigns from inside (opening this popup
// again) is the one that stays.
void UI_Popup_Default::Deliver(ePopupResult result, bool dropHandler) {
  std::function<void(ePopupResult)> handler = onResult;
  if (dropHandler) onResult = nullptr;
  if (handler) handler(result);
}

void UI_Popup_Default::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (title) {
    rtTitle = &title->transform();
    // Recorded before any shift. Reading the position again after SetPosition would make each
    // later shift start lower.
    storedTitlePos = rtTitle->anchoredPosition;
  }
  if (txtContents) {
    rtContents = &txtContents->transform();
    storedContentsPos = rtContents->anchoredPosition;
  }
}

UI_Popup_Default* UI_Popup_Default::Set(const std::string& txtTitle, const std::string& contents,
                                        ePopupBtnType btnType) {
  SetTitle(txtTitle);
  // Only the body has its line breaks converted; the title is passed on unchanged.
  if (txtContents) txtContents->text = WithLineBreaks(contents);
  buttonType = btnType;
  switch (btnType) {
    case ePopupBtnType::Confirm:
      ShowIf(btnConfirm, true);
      ShowIf(btnYes, false);
      ShowIf(btnNo, false);
      if (txtConfirm) txtConfirm->text = TxtMgr::Get("popup_confirm");
      break;
    case ePopupBtnType::YesOrNo:
      ShowIf(btnConfirm, false);
      ShowIf(btnYes, true);
      ShowIf(btnNo, true);
      if (txtYes) txtYes->text = TxtMgr::Get("popup_yes");
      if (txtNo) txtNo->text = TxtMgr::Get("popup_no");
      break;
    case ePopupBtnType::YesNoConfirm:
      ShowIf(btnConfirm, true);
      ShowIf(btnYes, true);
      ShowIf(btnNo, true);
      if (txtYes) txtYes->text = TxtMgr::Get("popup_yes");
      if (txtNo) txtNo->text = TxtMgr::Get("popup_no");
      if (txtConfirm) txtConfirm->text = TxtMgr::Get("popup_confirm");
      break;
    case ePopupBtnType::Timer:
      ShowIf(btnConfirm, false);
      ShowIf(btnYes, false);
      ShowIf(btnNo, false);
      SetPosition();
      StartRoutine(JobTimer());
      break;
  }
  return this;
}

// Set writes the standard captions for the buttons it shows, so call this after Set or the custom
// caption is overwritten.
UI_Popup_Default* UI_Popup_Default::SetButtonText(const std::string& confirm) {
  if (txtConfirm) txtConfirm->text = confirm;
  return this;
}

UI_Popup_Default* UI_Popup_Default::SetButtonText(const std::string& yes, const std::string& no) {
  if (txtYes) txtYes->text = yes;
  if (txtNo) txtNo->text = no;
  return this;
}

void UI_Popup_Default::Show() {
  // Read before Base::Show, while it still tells the state the popup was in.
  const bool wasShown = gameObject().activeInHierarchy();
  Base::Show();
  gameObject().SetAsLastSibling();
  // Hiding ends the watcher, so a popup shown again while shown keeps the one already running.
  if (!wasShown) StartRoutine(WatchBackKey());
}

void UI_Popup_Default::Hide() { Base::Hide(); }

platform::Routine UI_Popup_Default::WatchBackKey() {
  // buttonType is read after the key arrives, so the latest Set decides the outcome. YesOrNo
  // counts as No and Confirm as Confirm; the other kinds drop the handler without calling it.
  co_await platform::Runtime::Instance().input().NextKeyDown(platform::KeyCode::Escape);
  Hide();
  if (buttonType == ePopupBtnType::YesOrNo)
    Deliver(ePopupResult::No, true);
  else if (buttonType == ePopupBtnType::Confirm)
    Deliver(ePopupResult::Confirm, true);
  else
    onResult = nullptr;
}

platform::Routine UI_Popup_Default::JobTimer() {
  // With the default lifeCycle of 2 the popup closes after two seconds and reports Confirm,
  // although no button was shown.
  co_await platform::Seconds{lifeCycle};
  Hide();
  Deliver(ePopupResult::Confirm, true);
}

}  // namespace UI
