/*
 * Turns the page's keyboard state into a height that drops to -1 as soon as the keyboard goes, and
 * a flag that a routine clears kSettleSeconds later, so Blocks() outlasts the keyboard.
 */
#include "writing/editor/web_keyboard_watch.h"

#include "services/webview/ui_webview.h"

void WebKeyboardWatch::Update(UI::UI_Webview& page) {
  const bool visible = page.IsKeyboardVisible();
  if (visible && keyboardHeight < 0) {
    keyboardHeight = static_cast<float>(page.GetKeyboardHeight());
    isKeyboardShown = true;
  } else if (!visible && keyboardHeight > 0) {
    keyboardHeight = -1;
    // A hide still waiting from an earlier closing would otherwise clear the flag before this
    // one's pause is over.
    keyboardRoutine_.Stop();
    keyboardRoutine_ = page.StartRoutine(JobMobileKeyboardHide());
  }
}

void WebKeyboardWatch::Reset() {
  keyboardRoutine_.Stop();
  keyboardRoutine_ = {};
  keyboardHeight = -1;
  isKeyboardShown = false;
}

platform::Routine WebKeyboardWatch::JobMobileKeyboardHide() {
  co_await platform::Seconds(kSettleSeconds);
  isKeyboardShown = false;
  keyboardRoutine_ = {};
}
