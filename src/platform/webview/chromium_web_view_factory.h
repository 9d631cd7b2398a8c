#pragma once

#include <memory>
#include <string>

#include "platform/webview/browser_process.h"
#include "platform/webview/live_web_views.h"
#include "platform/webview/web_view.h"

namespace platform {

class ChromiumWebView;
class DevToolsClient;

// Makes web views that are tabs of one headless Chromium. The browser starts with the first view,
// and again with the next view after it went away; it closes with the factory. Views that outlive
// the factory report that their browser is gone. Needs a current Runtime, on whose main thread
// every callback of its views runs.
class ChromiumWebViewFactory final : public WebViewFactory {
 public:
  using Options = BrowserProcess::Options;

  explicit ChromiumWebViewFactory(Options options = {});
  ~ChromiumWebViewFactory() override;
  ChromiumWebViewFactory(const ChromiumWebViewFactory&) = delete;
  ChromiumWebViewFactory& operator=(const ChromiumWebViewFactory&) = delete;

  // Nothing when Chromium cannot be started; error() says why.
  std::unique_ptr<WebView> Create(const std::string& name) override;
  std::unique_ptr<ChromiumWebView> CreateView(const std::string& name);
  WebView* Current() const override { return views_.Current(); }

  // Why the last start failed; empty after a start that worked.
  const std::string& error() const { return error_; }
  // A browser was started and has not gone away.
  bool running() const;
  // The running browser's process id, 0 when none runs.
  int browserPid() const;

 private:
  bool EnsureBrowser();
  void StopBrowser();

  Options options_;
  std::unique_ptr<BrowserProcess> process_;
  std::shared_ptr<DevToolsClient> client_;
  std::string error_;
  LiveWebViews views_;
};

}  // namespace platform
