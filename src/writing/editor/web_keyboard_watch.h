#pragma once

#include "platform/runtime/routine.h"

namespace UI {
class UI_Webview;
}

// The soft keyboard over a web page, looked at once a frame: up with its height, then, once down, still counted
// as shown for a moment, so that a tap that closed it is not taken as a command of the page.
class WebKeyboardWatch {
 public:
  static constexpr double kSettleSeconds = 0.3;

  WebKeyboardWatch() = default;
  WebKeyboardWatch(const WebKeyboardWatch&) = delete;
  WebKeyboardWatch& operator=(const WebKeyboardWatch&) = delete;
  ~WebKeyboardWatch() { Reset(); }

  // One frame's look; the settling runs on the page.
  void Update(UI::UI_Webview& page);
  // Down at once, as when the page goes out of sight.
  void Reset();
  // Whether the keyboard is up or has only just gone down.
  bool Blocks() const { return isKeyboardShown || keyboardHeight != -1; }

  // The height while up; -1 when down.
  float keyboardHeight = -1;
  bool isKeyboardShown = false;

 private:
  platform::Routine JobMobileKeyboardHide();

  platform::RoutineHandle keyboardRoutine_;
};
