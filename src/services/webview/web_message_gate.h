#pragma once

#include <string>
#include <vector>

#include "platform/webview/web_view_message_origin.h"

// Which documents of a web view may hand the app a result: a page itself (never a frame inside
// it) whose origin is the backend's or that of an address the app opened in this web view. Other
// posts are dropped, and said so once per page load, without their text.
class WebMessageGate {
 public:
  // A new opening: no address opened yet.
  void Reset();
  // The app loads url in the web view.
  void Opened(const std::string& url);
  // A new page starts; its refusals are told again.
  void PageStarted() { told_ = false; }
  // Whether a text posted from origin counts; the backend's origin is read now.
  bool Admits(const platform::WebViewMessageOrigin& origin);

 private:
  std::vector<platform::WebViewMessageOrigin> opened_;
  bool told_ = false;
};
