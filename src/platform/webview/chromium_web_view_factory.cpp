#include "platform/webview/chromium_web_view_factory.h"

#include <exception>

#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/webview/chromium_web_view.h"
#include "platform/webview/devtools_client.h"

namespace platform {

ChromiumWebViewFactory::ChromiumWebViewFactory(Options options) : options_(std::move(options)) {
  // Browsers of an earlier run that ended without closing them left their profiles behind.
  if (!options_.profilesFolder.empty()) BrowserProcess::RemoveLeftProfiles(options_.profilesFolder);
}

ChromiumWebViewFactory::~ChromiumWebViewFactory() { StopBrowser(); }

std::unique_ptr<WebView> ChromiumWebViewFactory::Create(const std::string& name) { return CreateView(name); }

std::unique_ptr<ChromiumWebView> ChromiumWebViewFactory::CreateView(const std::string& name) {
  if (!EnsureBrowser()) return nullptr;
  auto view = std::make_unique<ChromiumWebView>(name, client_);
  views_.Add(*view, view->AliveToken());
  return view;
}

bool ChromiumWebViewFactory::running() const { return client_ && !client_->closed(); }

int ChromiumWebViewFactory::browserPid() const { return running() && process_ ? process_->pid() : 0; }

bool ChromiumWebViewFactory::EnsureBrowser() {
  if (running()) return true;
  StopBrowser();
  if (!Runtime::TryInstance()) {
    // Answers would have no main thread to arrive on.
    error_ = "web views need a running runtime";
    Debug::LogError("WebView: " + error_);
    return false;
  }
  std::unique_ptr<BrowserProcess> process = BrowserProcess::Start(options_, error_);
  if (!process) {
    Debug::LogError("WebView: " + error_);
    return false;
  }
  error_.clear();
  const int toBrowser = process->TakeToBrowser();
  const int fromBrowser = process->TakeFromBrowser();
  try {
    client_ = std::make_shared<DevToolsClient>(toBrowser, fromBrowser);
  } catch (const std::exception& e) {
    error_ = e.what();
    Debug::LogError("WebView: " + error_);
    return false;
  }
  process_ = std::move(process);
  return true;
}

void ChromiumWebViewFactory::StopBrowser() {
  // The client goes first: it writes the close and waits for the browser to hang up; then the
  // process is reaped and its profile removed.
  if (client_ && !client_->closed()) client_->Send("", "Browser.close");
  client_.reset();
  process_.reset();
}

}  // namespace platform
