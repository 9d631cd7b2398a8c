#include "services/webview/web_message_gate.h"

#include <algorithm>

#include "net/pelko_network.h"
#include "platform/log/debug.h"

void WebMessageGate::Reset() {
  opened_.clear();
  told_ = false;
}

void WebMessageGate::Opened(const std::string& url) {
  platform::WebViewMessageOrigin origin = platform::WebViewMessageOrigin::FromUrl(url, true);
  if (origin.IsOpaque()) return;
  if (std::none_of(opened_.begin(), opened_.end(), [&](const auto& o) { return o.SameOrigin(origin); }))
    opened_.push_back(std::move(origin));
}

bool WebMessageGate::Admits(const platform::WebViewMessageOrigin& origin) {
  // Opaque origins all look alike; none of them is anyone's page.
  if (origin.mainFrame && !origin.IsOpaque()) {
    const auto backend = platform::WebViewMessageOrigin::FromUrl(PelkoNetwork::Transaction::SERVER_ADDRESS, true);
    if (!backend.IsOpaque() && backend.SameOrigin(origin)) return true;
    if (std::any_of(opened_.begin(), opened_.end(), [&](const auto& o) { return o.SameOrigin(origin); })) return true;
  }
  if (!told_) {
    told_ = true;
    Debug::LogWarning("WebView: a message from " + origin.Serialized() + (origin.mainFrame ? "" : " (a frame)") +
                      " was ignored: only the backend's pages and the pages the app opened are heard");
  }
  return false;
}
