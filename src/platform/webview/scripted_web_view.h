#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/event_journal.h"
#include "platform/webview/live_web_views.h"
#include "platform/webview/web_view.h"

namespace platform {

// What one scripted web view was asked, kept after the view is gone. Calls read as
// "Init <user agent>", "SetMargins 0,120,0,0", "SetVisibility 1", "LoadURL <address>",
// "EvaluateJS <script>", "GoBack", "ClearCookies", "ClearCache 1", "SetScrollX 0",
// "RestoreScrollPosition", "StopScroll", "StartScroll", "SetKeyboardHeight 300", "TapElement <selector>",
// "TypeIntoElement <selector> <text>", and last "Destroyed".
struct ScriptedWebViewRecord {
  std::string name;
  std::vector<std::string> calls;
  WebViewOptions options;
  bool destroyed = false;

  // How many calls begin with prefix.
  size_t Count(std::string_view prefix) const;
  // The place of the first call beginning with prefix; calls.size() when there is none.
  size_t IndexOf(std::string_view prefix) const;
};

// What pages post when a script runs: every script that contains `fragment` makes the page post
// each of `posts` through the bridge, as the document of `origin` when one is given (a page of
// another site, a frame inside the page), else as the page shown.
struct ScriptAnswer {
  std::string fragment;
  std::vector<std::string> posts;
  std::optional<WebViewMessageOrigin> origin;
};

// An element of a scripted view's page, as its input calls find it by selector.
struct ScriptedElement {
  // The value of an input, the shown text of anything else.
  std::string text;
  bool editable = false;
  bool shown = true;
};

// A web view without a browser behind it, for tests and for runs that have none: it shows no
// page, records every call and answers as it is told. Loads finish on the next frame (unless
// told otherwise); the page reports its user agent when a script reads it; posts answering a
// script arrive on the next frame, as a browser's would.
class ScriptedWebView final : public WebView {
 public:
  ScriptedWebView(std::shared_ptr<ScriptedWebViewRecord> record, std::shared_ptr<std::vector<ScriptAnswer>> answers,
                  bool finishLoads, EventJournal journal);
  ~ScriptedWebView() override;

  // The shown page itself posts text through the bridge, now.
  void PostMessage(const std::string& text);
  // A document of that origin posts text through the bridge, now; only a main frame's text
  // reaches onMessage.
  void PostMessage(const std::string& text, const WebViewMessageOrigin& origin);
  // The last load finishes now: started, then loaded.
  void FinishLoad();
  const std::string& url() const { return url_; }
  const ScriptedWebViewRecord& record() const { return *record_; }
  // Lapses when the view is destroyed.
  std::weak_ptr<const int> AliveToken() const { return alive_; }

  // What the page reports.
  bool canGoBack = false;
  int keyboardHeight = 0;
  std::optional<WebViewCapture> capture;
  // The page's elements by the selector that finds them; typed text adds to an editable one's.
  std::map<std::string, ScriptedElement> elements;

  void Init(WebViewCallbacks callbacks, WebViewOptions options) override;
  void SetMargins(int left, int top, int right, int bottom) override;
  void SetVisibility(bool visible) override;
  bool GetVisibility() const override { return visible_; }
  void LoadURL(const std::string& url) override;
  void EvaluateJS(const std::string& script) override;
  bool CanGoBack() const override { return canGoBack; }
  void GoBack() override { Note("GoBack"); }
  void ClearCookies() override;
  void ClearCache(bool includeDiskFiles) override;
  std::optional<WebViewCapture> Capture(int maxSize) override;
  int GetScrollX() const override { return scrollX_; }
  int GetScrollY() const override { return scrollY_; }
  void SetScrollX(float x) override;
  void SetScrollY(float y) override;
  void RestoreScrollPosition() override { Note("RestoreScrollPosition"); }
  void StopScroll() override { Note("StopScroll"); }
  void StartScroll() override { Note("StartScroll"); }
  int KeyboardHeight() const override { return keyboardHeight; }
  bool IsKeyboardVisible() const override { return keyboardHeight > 0; }
  std::string UserAgent() const override;
  void SetKeyboardHeight(int height) override;
  // Answered on the next frame from elements, also when the view is gone by then.
  Task<Result<void>> TapElement(const std::string& selector) override;
  Task<Result<void>> TypeIntoElement(const std::string& selector, const std::string& text) override;
  Task<Result<std::string>> ElementText(const std::string& selector) override;

  static constexpr const char* kDefaultUserAgent = "Mozilla/5.0 (Linux; Android 14) lumendeck-scripted-webview";

 private:
  void Note(std::string call) { record_->calls.push_back(std::move(call)); }
  void Journal(const std::string& event, const std::string& value) const;
  // The element the selector finds, or why none can take the input.
  Result<ScriptedElement*> Element(const std::string& selector, bool shownOnly);
  // Runs fn on the next frame while this view still exists.
  void Later(std::function<void(ScriptedWebView&)> fn);

  std::shared_ptr<ScriptedWebViewRecord> record_;
  std::shared_ptr<std::vector<ScriptAnswer>> answers_;
  bool finishLoads_;
  EventJournal journal_;
  WebViewCallbacks callbacks_;
  std::string url_;
  bool visible_ = false;
  int scrollX_ = 0;
  int scrollY_ = 0;
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

// Makes scripted web views and keeps what each was asked. With a journal file, views append one
// JSON line per creation, load (the address without its query, which may carry a user's values)
// and destruction.
class ScriptedWebViewFactory final : public WebViewFactory {
 public:
  explicit ScriptedWebViewFactory(EventJournal journal = {}) : journal_(std::move(journal)) {}

  std::unique_ptr<WebView> Create(const std::string& name) override;

  // Views made from now on answer scripts so; answers added later reach the live views too.
  void AnswerScripts(std::string fragment, std::vector<std::string> posts);
  // The same, posted by a document of that origin.
  void AnswerScriptsFrom(std::string fragment, std::vector<std::string> posts, WebViewMessageOrigin origin);
  // Whether loads finish on the next frame by themselves (true unless set).
  bool finishLoads = true;

  // Every view made, oldest first, and the live one made last (null when it is gone).
  const std::vector<std::shared_ptr<ScriptedWebViewRecord>>& records() const { return records_; }
  ScriptedWebView* Last() const;
  WebView* Current() const override { return views_.Current(); }

 private:
  EventJournal journal_;
  std::shared_ptr<std::vector<ScriptAnswer>> answers_ = std::make_shared<std::vector<ScriptAnswer>>();
  std::vector<std::shared_ptr<ScriptedWebViewRecord>> records_;
  ScriptedWebView* last_ = nullptr;
  std::weak_ptr<const int> lastAlive_;
  LiveWebViews views_;
};

}  // namespace platform
