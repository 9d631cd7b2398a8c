// The web-view facade of World: every native web view opens and closes here.
#include <algorithm>

#include "platform/device/event_journal.h"
#include "platform/runtime/runtime.h"
#include "platform/webview/scripted_web_view.h"
#include "services/webview/web_view_controller.h"
#include "services/world/world.h"

namespace {
constexpr const char* kWebViewJournal = "webview.jsonl";
}  // namespace

platform::WebViewFactory& World::WebViews() {
  if (!webViewFactory_) webViewFactory_ = platform::Runtime::Instance().webViews();
  // Without a browser of the runtime's, pages answer only as a test or script tells them.
  if (!webViewFactory_)
    webViewFactory_ =
        std::make_shared<platform::ScriptedWebViewFactory>(platform::EventJournal::InDataFolder(kWebViewJournal));
  return *webViewFactory_;
}

std::shared_ptr<WebViewController> World::OpenWebView(EWebCommand cmd, WebViewActions actions) {
  WebViews();
  auto controller = std::make_shared<WebViewController>(game_, ++webViewId_, webViewFactory_, cmd, std::move(actions));
  webViewControllers_.push_back(controller);
  return controller;
}

void World::CloseWebView(const std::shared_ptr<WebViewController>& controller) {
  if (!controller) return;
  // Held until the close is through: the list may hold the last reference.
  std::shared_ptr<WebViewController> closing = controller;
  closing->CloseWebView();
  std::erase(webViewControllers_, closing);
}
