/*
 * Gives page tests a real browser tab next to a running backend. SetUp builds the host, then the
 * view factory, then the view, whose callbacks fill two lists that tests read; TearDown takes them
 * apart in reverse. Call reaches the same backend over HTTP without the browser, so a test can
 * compare what a page did with what the backend holds.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/http/http_client.h"
#include "platform/webview/browser_process.h"
#include "platform/webview/chromium_web_view.h"
#include "platform/webview/chromium_web_view_factory.h"
#include "testing/test_host.h"

namespace backend {

// The backend's pages in the browser the app's web views use: one tab, every text its main frame
// posts through the bridge (with the origin that posted it) and every address it finished loading.
class BrowserPageTest : public testing::Test {
 protected:
  void SetUp() override {
    // A missing browser fails the test rather than skipping it, and the ASSERT ends SetUp before
    // anything is built.
    ASSERT_EQ(access(platform::BrowserProcess::kDefaultExecutable, X_OK), 0)
        << "headless Chromium is missing at " << platform::BrowserProcess::kDefaultExecutable
        << ": install the Debian package \"chromium\" (scripts/setup does)";
    testhost::TestHost::Options options = testhost::WithRealBackend();
    options.start = false;
    host_ = std::make_unique<testhost::TestHost>(options);
    factory_ = std::make_unique<platform::ChromiumWebViewFactory>();
    view_ = factory_->CreateView("WebViewObject01");
    ASSERT_TRUE(view_) << factory_->error();
    platform::WebViewCallbacks callbacks;
    // The callbacks hold `this` and write to the lists below, so the view must be gone before the
    // fixture's members are.
    callbacks.onMessageFrom = [this](const std::string& m, const platform::WebViewMessageOrigin& origin) {
      // Posts from frames inside the page are left out, so an embedded page cannot pass for the
      // page under test.
      if (origin.mainFrame) heard_.push_back({m, origin.Serialized()});
    };
    callbacks.onLoaded = [this](const std::string& url) { loaded_.push_back(url); };
    view_->Init(callbacks, {});
  }
  // The order matters: the view goes before the factory that made it, and the host with its server
  // last, once neither the browser nor the HTTP client needs it. Leaving this to the destructors
  // would destroy the two lists before the view that writes to them. It also runs after a failed
  // SetUp, where resetting empty pointers does nothing.
  void TearDown() override {
    view_.reset();
    factory_.reset();
    http_.Shutdown();
    host_.reset();
  }

  // An answer of the backend over a real socket.
  nlohmann::json Call(const std::string& method, const std::string& path, const std::string& token,
                      std::vector<std::pair<std::string, std::string>> form = {}) {
    platform::HttpRequest request;
    request.method = method;
    request.url = host_->server().baseUrl() + path;
    request.headers = {{"Authorization", "Bearer " + token}};
    request.form = std::move(form);
    platform::Task<platform::HttpResponse> reply = http_.Send(std::move(request));
    // When no answer comes in time the caller gets a null JSON value, not a failure of its own.
    if (!host_->WaitFor([&] { return reply.IsCompleted(); })) return nlohmann::json();
    // With exceptions turned off, a body that is no JSON gives a discarded value instead of
    // throwing.
    return nlohmann::json::parse(reply.Result().body, nullptr, false);
  }

  std::unique_ptr<testhost::TestHost> host_;
  platform::HttpClient http_;
  std::unique_ptr<platform::ChromiumWebViewFactory> factory_;
  std::unique_ptr<platform::ChromiumWebView> view_;
  std::vector<std::pair<std::string, std::string>> heard_;  // (text, origin)
  std::vector<std::string> loaded_;
};

}  // namespace backend
