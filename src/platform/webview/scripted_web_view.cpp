/*
 * Plays a web view without a browser: calls are noted in a shared record, and loads, scripts and
 * element input are answered from data the test supplies. Answers go through the runtime's queue,
 * so callers see them after their call has returned, as with a real page. Work posted for a view
 * checks the view's lifetime token first, because a view may be destroyed before the frame comes
 * or by one of its own callbacks. The factory shares one answer list among its views and keeps
 * their records after they are gone.
 */
#include "platform/webview/scripted_web_view.h"

#include <algorithm>

#include "platform/runtime/runtime.h"

namespace platform {

namespace {

// The address up to its query or fragment: what follows may carry a user's values.
std::string WithoutQuery(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

// The answer on the next frame, as a browser's would come.
template <class T>
Task<T> AnswerLater(T answer) {
  // Without a runtime there is no next frame, so the task is returned already completed rather
  // than left pending for good.
  Runtime* runtime = Runtime::TryInstance();
  if (!runtime) return Task<T>::FromResult(std::move(answer));
  TaskSource<T> source;
  // The lambda owns copies of the source and the answer and holds no view, so the task completes
  // even when the view is gone by then.
  runtime->Post([source, answer = std::move(answer)] { source.SetResult(answer); });
  return source.GetTask();
}

}  // namespace

size_t ScriptedWebViewRecord::Count(std::string_view prefix) const {
  size_t n = 0;
  for (const std::string& call : calls)
    if (call.rfind(prefix, 0) == 0) ++n;
  return n;
}

size_t ScriptedWebViewRecord::IndexOf(std::string_view prefix) const {
  for (size_t i = 0; i < calls.size(); ++i)
    if (calls[i].rfind(prefix, 0) == 0) return i;
  return calls.size();
}

ScriptedWebView::ScriptedWebView(std::shared_ptr<ScriptedWebViewRecord> record,
                                 std::shared_ptr<std::vector<ScriptAnswer>> answers, bool finishLoads,
                                 EventJournal journal)
    : record_(std::move(record)),
      answers_(std::move(answers)),
      finishLoads_(finishLoads),
      journal_(std::move(journal)) {
  Journal("create", "");
}

ScriptedWebView::~ScriptedWebView() {
  // The factory shares this record, so these last entries can still be read after the view is
  // gone.
  record_->destroyed = true;
  Note("Destroyed");
  Journal("destroy", "");
}

void ScriptedWebView::Init(WebViewCallbacks callbacks, WebViewOptions options) {
  callbacks_ = std::move(callbacks);
  record_->options = options;
  Note("Init " + options.userAgent);
}

void ScriptedWebView::SetMargins(int left, int top, int right, int bottom) {
  Note("SetMargins " + std::to_string(left) + "," + std::to_string(top) + "," + std::to_string(right) + "," +
       std::to_string(bottom));
}

void ScriptedWebView::SetVisibility(bool visible) {
  visible_ = visible;
  Note(std::string("SetVisibility ") + (visible ? "1" : "0"));
}

void ScriptedWebView::LoadURL(const std::string& url) {
  url_ = url;
  Note("LoadURL " + url);
  Journal("load", WithoutQuery(url));
  // The load reports whatever url_ holds when the frame comes. Two loads before one tick therefore
  // finish twice, both with the second address.
  if (finishLoads_) Later([](ScriptedWebView& view) { view.FinishLoad(); });
}

void ScriptedWebView::FinishLoad() {
  if (callbacks_.onStarted) callbacks_.onStarted(url_);
  if (callbacks_.onLoaded) callbacks_.onLoaded(url_);
}

void ScriptedWebView::EvaluateJS(const std::string& script) {
  Note("EvaluateJS " + script);
  // Who posts: the page shown unless the answer names another document.
  std::vector<std::pair<std::string, std::optional<WebViewMessageOrigin>>> posts;
  // A page reports its user agent when asked, as a browser's would.
  if (script.find("navigator.userAgent") != std::string::npos) posts.push_back({"ua=" + UserAgent(), std::nullopt});
  // Answers are matched now, in the order they were added, and one script may match several. An
  // answer added after this call has no effect on it.
  for (const ScriptAnswer& answer : *answers_)
    if (script.find(answer.fragment) != std::string::npos)
      for (const std::string& post : answer.posts) posts.push_back({post, answer.origin});
  if (posts.empty()) return;
  Later([posts = std::move(posts)](ScriptedWebView& view) {
    // The token is copied out of the view, so that it can still be asked once a post has destroyed
    // the view.
    std::weak_ptr<const int> alive = view.alive_;
    // A post may close the view; the rest then have nowhere to go.
    for (const auto& [post, origin] : posts) {
      if (alive.expired()) return;
      if (origin)
        view.PostMessage(post, *origin);
      else
        view.PostMessage(post);
    }
  });
}

void ScriptedWebView::PostMessage(const std::string& text) {
  // The origin comes from url_ at the time of posting. A script's answer without an origin thus
  // belongs to the page loaded by then, not to the one shown when the script ran.
  PostMessage(text, WebViewMessageOrigin::FromUrl(url_, true));
}

void ScriptedWebView::PostMessage(const std::string& text, const WebViewMessageOrigin& origin) {
  // Either callback may destroy this view; nothing of it is touched afterwards.
  std::weak_ptr<const int> alive = alive_;
  if (callbacks_.onMessageFrom) {
    // A copy is called because destroying the view destroys callbacks_, and with it the function
    // that would be running.
    auto onMessageFrom = callbacks_.onMessageFrom;
    onMessageFrom(text, origin);
  }
  // The token has to be tested first: after a callback that destroyed the view, callbacks_ may no
  // longer be read.
  if (!alive.expired() && origin.mainFrame && callbacks_.onMessage) {
    auto onMessage = callbacks_.onMessage;
    onMessage(text);
  }
}

void ScriptedWebView::ClearCookies() { Note("ClearCookies"); }

void ScriptedWebView::ClearCache(bool includeDiskFiles) {
  Note(std::string("ClearCache ") + (includeDiskFiles ? "1" : "0"));
}

std::optional<WebViewCapture> ScriptedWebView::Capture(int maxSize) {
  Note("Capture " + std::to_string(maxSize));
  return capture;
}

void ScriptedWebView::SetScrollX(float x) {
  // The cast cuts towards zero, so 12.9 is kept and noted as 12.
  scrollX_ = static_cast<int>(x);
  Note("SetScrollX " + std::to_string(scrollX_));
}

void ScriptedWebView::SetScrollY(float y) {
  scrollY_ = static_cast<int>(y);
  Note("SetScrollY " + std::to_string(scrollY_));
}

std::string ScriptedWebView::UserAgent() const {
  return record_->options.userAgent.empty() ? kDefaultUserAgent : record_->options.userAgent;
}

void ScriptedWebView::SetKeyboardHeight(int height) {
  // A negative height counts as a hidden keyboard: -5 is stored and noted as 0.
  keyboardHeight = std::max(0, height);
  Note("SetKeyboardHeight " + std::to_string(keyboardHeight));
}

Result<ScriptedElement*> ScriptedWebView::Element(const std::string& selector, bool shownOnly) {
  auto found = elements.find(selector);
  if (found == elements.end()) return Fail("no element matches " + selector);
  if (shownOnly && !found->second.shown) return Fail(selector + " is not shown");
  // The pointer leads into the map, so changes made through it stay in the page. It holds until
  // that element is erased.
  return &found->second;
}

Task<Result<void>> ScriptedWebView::TapElement(const std::string& selector) {
  Note("TapElement " + selector);
  // The outcome is settled here and only its delivery waits. An element shown or hidden before the
  // next frame does not change it.
  Result<ScriptedElement*> element = Element(selector, true);
  return AnswerLater(element ? Result<void>() : Result<void>(element.failure()));
}

Task<Result<void>> ScriptedWebView::TypeIntoElement(const std::string& selector, const std::string& text) {
  Note("TypeIntoElement " + selector + " " + text);
  Result<ScriptedElement*> element = Element(selector, true);
  if (!element) return AnswerLater(Result<void>(element.failure()));
  if (!(*element)->editable) return AnswerLater(Result<void>(Fail(selector + " takes no text")));
  (*element)->text += text;
  return AnswerLater(Result<void>());
}

Task<Result<std::string>> ScriptedWebView::ElementText(const std::string& selector) {
  // A hidden element's text can be read all the same.
  Result<ScriptedElement*> element = Element(selector, false);
  return AnswerLater(element ? Result<std::string>((*element)->text) : Result<std::string>(element.failure()));
}

void ScriptedWebView::Journal(const std::string& event, const std::string& url) const {
  JournalEntry entry(event);
  entry.Add("view", record_->name);
  if (!url.empty()) entry.Add("url", url);
  journal_.Write(entry);
}

// Without a runtime fn is dropped, not run at once, so loads and script posts then never finish by
// themselves.
void ScriptedWebView::Later(std::function<void(ScriptedWebView&)> fn) {
  Runtime* runtime = Runtime::TryInstance();
  if (!runtime) return;
  runtime->Post([this, alive = std::weak_ptr<const int>(alive_), fn = std::move(fn)] {
    // The token is tested before this is used, since the view may have gone while the work was
    // queued.
    if (!alive.expired()) fn(*this);
  });
}

std::unique_ptr<WebView> ScriptedWebViewFactory::Create(const std::string& name) {
  auto record = std::make_shared<ScriptedWebViewRecord>();
  record->name = name;
  // The record is stored before it is moved into the view below; the other order would store a
  // null pointer.
  records_.push_back(record);
  auto view = std::make_unique<ScriptedWebView>(std::move(record), answers_, finishLoads, journal_);
  last_ = view.get();
  lastAlive_ = view->AliveToken();
  views_.Add(*view, view->AliveToken());
  return view;
}

void ScriptedWebViewFactory::AnswerScripts(std::string fragment, std::vector<std::string> posts) {
  answers_->push_back({std::move(fragment), std::move(posts), std::nullopt});
}

void ScriptedWebViewFactory::AnswerScriptsFrom(std::string fragment, std::vector<std::string> posts,
                                               WebViewMessageOrigin origin) {
  answers_->push_back({std::move(fragment), std::move(posts), std::move(origin)});
}

// last_ is not cleared when its view dies, so it may be handed out only while the token lives. An
// older view that still exists is not returned instead.
ScriptedWebView* ScriptedWebViewFactory::Last() const { return lastAlive_.expired() ? nullptr : last_; }

}  // namespace platform
