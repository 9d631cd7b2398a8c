/*
 * Drives one Chromium tab over the DevTools protocol and presents it to the app as a web view. The
 * constructor asks for a tab, then attaches to it and sets it up, while the commands of other
 * calls wait in a queue that is sent in order once the set-up is answered. From then on a call
 * becomes a protocol command whose reply arrives later, and the tab's events go through OnEvent,
 * which tracks the address, script contexts and history and calls the app back. Callbacks that use
 * the view are tied to alive_, and after gone_ is set Queue answers commands with an error.
 */
#include "platform/webview/chromium_web_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/crypto/base64.h"
#include "platform/device/device.h"
#include "platform/image/image_decoder.h"
#include "platform/image/rgb565.h"
#include "platform/image/texture_resize.h"
#include "platform/runtime/runtime.h"
#include "platform/webview/devtools_client.h"

namespace platform {

namespace {

using Json = nlohmann::json;

constexpr const char* kNoBrowser = "the web view's browser is gone";
// Remote objects that scripts hand back are released by this group, so that polling leaks nothing.
constexpr const char* kObjectGroup = "lumendeck-evaluate";
// The tab's first document, which no app page ever is.
constexpr const char* kFirstDocument = "about:blank";
// The document Chromium shows for a page that could not be loaded.
constexpr std::string_view kErrorPagePrefix = "chrome-error://";
// Scroll positions beyond this are no page's.
constexpr float kMaxScroll = 10'000'000.0f;

// Element scripts: the page finds the element and answers {value} or {error}. The selector travels
// as a JSON string, never as script source.
constexpr const char* kTapBody =
    "e.scrollIntoView({block:'center',inline:'center'});var r=e.getBoundingClientRect();"
    "if(r.width<=0||r.height<=0)return{error:s+' is not shown'};"
    "var x=r.left+r.width/2,y=r.top+r.height/2,h=document.elementFromPoint(x,y);"
    "if(!h||(h!==e&&!e.contains(h)))return{error:s+' is covered by '+(h?h.tagName.toLowerCase()+(h.id?'#'+h.id:''):"
    "'nothing')};return{value:[x,y]};";
// The caret is put behind the existing text, so that what is typed next is appended.
// setSelectionRange throws for input types without a text selection, such as number, and the try
// lets those pass with the focus alone.
constexpr const char* kFocusBody =
    "var t=e.tagName;if(!e.isContentEditable&&!((t==='INPUT'||t==='TEXTAREA')&&!e.readOnly&&!e.disabled))"
    "return{error:s+' takes no text'};e.focus();var a=document.activeElement;"
    "if(a!==e&&!e.contains(a))return{error:s+' cannot take the focus'};"
    "if(e.isContentEditable){var g=window.getSelection();g.selectAllChildren(e);g.collapseToEnd();}"
    "else{try{var n=e.value.length;e.setSelectionRange(n,n);}catch(x){}}return{value:true};";
// Form fields are read by their value, since their innerText is not what the user entered.
// Elements without innerText, such as SVG ones, give their textContent.
constexpr const char* kTextBody =
    "var t=e.tagName;return{value:(t==='INPUT'||t==='TEXTAREA'||t==='SELECT')?String(e.value):"
    "(typeof e.innerText==='string'?e.innerText:e.textContent)};";
constexpr const char* kViewGone = "the web view went away before it answered";

// Searching backwards from position 0 can match only at the start, so this is a prefix test.
bool IsErrorPage(const std::string& url) { return url.rfind(kErrorPagePrefix, 0) == 0; }

// Lenient readers: a missing field or one of another type reads as its default.
std::string TextOf(const Json& object, const char* key) {
  if (!object.is_object()) return {};
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool FlagOf(const Json& object, const char* key) {
  if (!object.is_object()) return false;
  auto it = object.find(key);
  return it != object.end() && it->is_boolean() && it->get<bool>();
}

// A number held as floating point, such as 3.0, is no integer here and reads as nothing.
std::optional<int64_t> IntOf(const Json& object, const char* key) {
  if (!object.is_object()) return std::nullopt;
  auto it = object.find(key);
  if (it == object.end() || !it->is_number_integer()) return std::nullopt;
  return it->get<int64_t>();
}

// Returns a reference into object, or to one shared null, so calls can be chained through levels
// that may be absent. The reference is good only while object lives: do not pass a temporary and
// keep the result.
const Json& MemberOf(const Json& object, const char* key) {
  static const Json kNone;
  if (!object.is_object()) return kNone;
  auto it = object.find(key);
  return it != object.end() ? *it : kNone;
}

// The first line of what a script threw.
std::string ScriptError(const Json& details) {
  // The description of a thrown Error has its stack below the message, which is why only the first
  // line is kept. A thrown plain value may have no description, and then the general text is used.
  // Without a line break find gives npos and substr keeps everything.
  std::string text = TextOf(MemberOf(details, "exception"), "description");
  if (text.empty()) text = TextOf(details, "text");
  if (text.empty()) text = "the script failed";
  return text.substr(0, text.find('\n'));
}

// NaN and infinity are turned away first, because converting them to int is undefined. The rest is
// cut to the range and truncated: -5 gives 0, 12.7 gives 12 and 20,000,000 gives 10,000,000, which
// an int holds.
int ToPixels(float value) {
  if (!std::isfinite(value)) return 0;
  return static_cast<int>(std::clamp(value, 0.0f, kMaxScroll));
}

// [x, y] read back from a page, or nothing.
std::optional<std::pair<int, int>> ScrollPair(const Json& result) {
  const Json& value = MemberOf(MemberOf(result, "result"), "value");
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return std::nullopt;
  return std::make_pair(ToPixels(value[0].get<float>()), ToPixels(value[1].get<float>()));
}

// The value of the last expression is the answer: where the page really is after the scroll.
// 'instant' overrides a page's smooth scrolling, which would still be under way when the position
// is read. Asked for top 5000, a page that can scroll only to 1200 answers [0,1200].
std::string ScrollScript(int x, int y) {
  return "window.scrollTo({left:" + std::to_string(x) + ",top:" + std::to_string(y) +
         ",behavior:'instant'});[Math.round(window.scrollX),Math.round(window.scrollY)]";
}

// The body runs with s as the selector and e as the first element that matches, and must return
// {value} or {error}. The JSON dump quotes the selector, so a[href="x"] arrives as
// "a[href=\"x\"]"; the replace handler keeps invalid UTF-8 from throwing here. A selector the page
// cannot parse throws in querySelector and comes back as exceptionDetails.
std::string ElementScript(const std::string& selector, const char* body) {
  const std::string quoted = Json(selector).dump(-1, ' ', false, Json::error_handler_t::replace);
  return "(function(s){var e=document.querySelector(s);if(!e)return{error:'no element matches '+s};" +
         std::string(body) + "})(" + quoted + ")";
}

// The picture fitted into maxSize on its longer side.
Texture Fit(Texture texture, int maxSize) {
  // A picture is only ever made smaller. With maxSize 960, one of 1080 by 1920 is scaled by 960 /
  // 1920 = 0.5, while one of 600 by 800 is returned as it is.
  const int longer = std::max(texture.width, texture.height);
  if (longer <= maxSize) return texture;
  Texture fitted = ResizeTexture(texture, static_cast<float>(maxSize) / static_cast<float>(longer));
  // Rounding can leave one pixel over; the longer side then shrinks by one.
  if (std::max(fitted.width, fitted.height) > maxSize)
    fitted = ResizeTexture(texture, static_cast<float>(maxSize - 1) / static_cast<float>(longer));
  return fitted;
}

}  // namespace

// One protocol command with all that is needed to send it later. With toBrowser it goes out under
// an empty session id and so addresses the browser instead of the tab; barrier is passed on as
// DevToolsClient::Order::Barrier.
struct ChromiumWebView::Command {
  bool toBrowser = false;
  std::string method;
  Json params;
  ReplyFn onReply;
  bool barrier = false;
};

// Wraps a callback so that it does nothing once alive_ has been reset, which is what makes
// capturing `this` possible in replies that come later. The check is made only before fn starts:
// an fn that calls the app, which may destroy the view, must not touch members afterwards.
template <class F>
auto ChromiumWebView::Guard(F fn) {
  return [alive = std::weak_ptr<const int>(alive_), fn = std::move(fn)](auto&&... args) {
    if (!alive.expired()) fn(std::forward<decltype(args)>(args)...);
  };
}

// Splits the bridge's name at its first dot: for a name of the form a.b, window.a becomes a frozen
// object with the function b, which passes its argument on as a string. The script leaves at once
// when the binding is absent or the object exists already, so running it twice in a document is
// harmless. The property cannot be rewritten or redefined by the page.
std::string ChromiumWebView::BridgeScript() {
  const std::string_view function = kWebViewBridgeFunction;
  const std::string object(function.substr(0, function.find('.')));
  const std::string member(function.substr(function.find('.') + 1));
  return "(function(){var send=window['" + std::string(kBindingName) + "'];if(typeof send!=='function'||window['" +
         object + "'])return;var bridge=Object.freeze({" + member +
         ":function(text){send(String(text));}});Object.defineProperty(window,'" + object +
         "',{value:bridge,writable:false,configurable:false});})();";
}

// The viewport command is made before there is a tab, so it waits at the head of the queue and the
// app's first page is laid out at the right size.
ChromiumWebView::ChromiumWebView(std::string name, std::weak_ptr<DevToolsClient> client)
    : name_(std::move(name)), client_(std::move(client)) {
  ApplyViewport();
  Open();
}

ChromiumWebView::~ChromiumWebView() {
  // Comes first: from here on no guarded reply, event or posted call reaches the view while it is
  // taken apart.
  alive_.reset();
  listening_.Dispose();
  // Whoever waits for a picture hears that none comes, on the next frame; so does an input call.
  if (!captures_.empty() || !unanswered_.empty()) {
    if (Runtime* runtime = Runtime::TryInstance()) {
      // Both maps move into the closure, which uses nothing of the view and can therefore run
      // after it. The guarded replies that would have answered these tasks are dead by now, so
      // this is their only answer.
      runtime->Post([captures = std::move(captures_), unanswered = std::move(unanswered_)] {
        for (const auto& [id, capture] : captures) capture.SetResult(std::nullopt);
        for (const auto& [id, fail] : unanswered) fail();
      });
    }
  }
  std::shared_ptr<DevToolsClient> client = client_.lock();
  if (!client) return;
  // A cookie jar asked to be cleared before the tab existed is cleared all the same: the next view
  // must not find what this one's pages left.
  for (Command& command : queued_)
    if (command.toBrowser && command.barrier)
      client->Send("", command.method, std::move(command.params), {}, DevToolsClient::Order::Barrier);
  // An empty id means that the tab is still being made; the reply to Target.createTarget then
  // closes it.
  if (!targetId_.empty()) client->Send("", "Target.closeTarget", {{"targetId", targetId_}});
}

void ChromiumWebView::Open() {
  std::shared_ptr<DevToolsClient> client = client_.lock();
  if (!client || client->closed()) {
    gone_ = true;
    // Told in a posted call because this runs in the constructor, before Init has set the callback
    // that is to hear it.
    ErrorLater(kNoBrowser);
    return;
  }
  // The reply to Target.createTarget is not wrapped in Guard, since it has work to do even when
  // the view is gone: closing the tab that was just made. It therefore carries its own weak
  // pointers and touches no member before it has looked at alive.
  std::weak_ptr<const int> alive = alive_;
  std::weak_ptr<DevToolsClient> weakClient = client_;
  client->Send("", "Target.createTarget", {{"url", kFirstDocument}},
               [this, alive, weakClient](const DevToolsReply& created) {
                 const std::string targetId = TextOf(created.result, "targetId");
                 if (alive.expired()) {
                   // The view went first: its tab goes as soon as it exists.
                   if (auto c = weakClient.lock(); c && !targetId.empty())
                     c->Send("", "Target.closeTarget", {{"targetId", targetId}});
                   return;
                 }
                 if (!created.ok() || targetId.empty()) {
                   gone_ = true;
                   Error("the web view's tab could not be opened: " + created.error);
                   return;
                 }
                 targetId_ = targetId;
                 // Used as the main frame's id until Page.frameNavigated names the frame itself.
                 mainFrameId_ = targetId;
                 std::shared_ptr<DevToolsClient> c = weakClient.lock();
                 if (!c) return;
                 // With flatten the tab's messages travel on the same connection, marked with the
                 // session id, which is what Send and Listen are given.
                 c->Send("", "Target.attachToTarget", {{"targetId", targetId}, {"flatten", true}},
                         Guard([this](const DevToolsReply& attached) {
                           const std::string sessionId = TextOf(attached.result, "sessionId");
                           if (!attached.ok() || sessionId.empty()) {
                             gone_ = true;
                             Error("the web view's tab could not be reached: " + attached.error);
                             return;
                           }
                           OnAttached(sessionId);
                         }));
               });
}

void ChromiumWebView::OnAttached(const std::string& sessionId) {
  std::shared_ptr<DevToolsClient> client = client_.lock();
  if (!client) return;
  sessionId_ = sessionId;
  // Listening starts before the domains are enabled: Runtime.enable reports the script contexts
  // that already exist, and those events would otherwise be lost.
  listening_ = client->Listen(sessionId, Guard([this](const DevToolsEvent& event) { OnEvent(event); }),
                              Guard([this] { OnBrowserGone(); }));
  // The tab is set up before anything the app asked for reaches it: the bridge exists in the first
  // page the app loads. What the app asked waits for every answer of the set-up: a load sent while
  // the tab's own first page is still being made is dropped without a word, or worse.
  std::vector<Command> setup;
  setup.push_back({false, "Page.enable", Json::object(), {}, false});
  setup.push_back({false, "Runtime.enable", Json::object(), {}, false});
  setup.push_back({false, "Inspector.enable", Json::object(), {}, false});
  // The binding must precede the script. runImmediately also runs the script in the document
  // already open, where it gives up if the binding's function is not there.
  setup.push_back({false, "Runtime.addBinding", {{"name", kBindingName}}, {}, false});
  setup.push_back({false,
                   "Page.addScriptToEvaluateOnNewDocument",
                   {{"source", BridgeScript()}, {"runImmediately", true}},
                   {},
                   false});
  // Every tab behaves as the focused one, as the only web view on a phone's screen would.
  setup.push_back({false, "Emulation.setFocusEmulationEnabled", {{"enabled", true}}, {}, false});
  // Set to the full number before the first command goes out, so that no early reply finds the
  // count at zero. The six commands count down from 6, and the reply that reaches 0 releases the
  // queue. A failed reply counts too; otherwise one refused command would hold the app's calls
  // back for good.
  settingUp_ = static_cast<int>(setup.size());
  for (Command& command : setup) {
    command.onReply = Guard([this, method = command.method](const DevToolsReply& reply) {
      if (!reply.ok()) Error("the web view's tab could not be set up (" + method + "): " + reply.error);
      if (--settingUp_ > 0) return;
      // The queue is emptied before it is replayed, because Queue appends while queued_ holds
      // anything: commands replayed out of the member itself would go straight back into it.
      std::vector<Command> asked = std::move(queued_);
      queued_.clear();
      for (Command& next : asked) Queue(std::move(next));
    });
    Dispatch(std::move(command));
  }
  // Not part of the count, so a page may load before this answer is in. Until then UserAgent() is
  // empty unless the app has set its own.
  Dispatch({true, "Browser.getVersion", Json::object(),
            Guard([this](const DevToolsReply& reply) { browserUserAgent_ = TextOf(reply.result, "userAgent"); }),
            false});
}

void ChromiumWebView::SendToTab(const std::string& method, Json params, ReplyFn onReply, bool barrier) {
  Queue({false, method, std::move(params), std::move(onReply), barrier});
}

void ChromiumWebView::SendToBrowser(const std::string& method, Json params, ReplyFn onReply, bool barrier) {
  Queue({true, method, std::move(params), std::move(onReply), barrier});
}

// Every command except those of the set-up and of closing comes through here and is refused, kept
// or sent. A refused one is reported to the app and its onReply gets a failed reply, both in
// posted calls, so that no caller is called back from within its own call.
void ChromiumWebView::Queue(Command command) {
  if (gone_) {
    ErrorLater(kNoBrowser);
    if (command.onReply) {
      ReplyFn onReply = std::move(command.onReply);
      if (Runtime* runtime = Runtime::TryInstance()) {
        runtime->Post(Guard([onReply] {
          DevToolsReply gone;
          gone.error = kNoBrowser;
          onReply(gone);
        }));
      }
    }
    return;
  }
  // A command also waits when others are waiting already, even if the tab is ready, so that none
  // overtakes an earlier one.
  if (!ready() || !queued_.empty()) {
    queued_.push_back(std::move(command));
    return;
  }
  Dispatch(std::move(command));
}

// Sends at once and ignores the queue. OnAttached depends on that, since its commands are what the
// queue is waiting for.
void ChromiumWebView::Dispatch(Command command) {
  std::shared_ptr<DevToolsClient> client = client_.lock();
  if (!client) {
    gone_ = true;
    ErrorLater(kNoBrowser);
    return;
  }
  client->Send(command.toBrowser ? std::string() : sessionId_, command.method, std::move(command.params),
               std::move(command.onReply),
               command.barrier ? DevToolsClient::Order::Barrier : DevToolsClient::Order::Any);
}

// Call this before the first LoadURL: commands keep their order, so the user agent and the
// background are then in place when the page is requested.
void ChromiumWebView::Init(WebViewCallbacks callbacks, WebViewOptions options) {
  callbacks_ = std::move(callbacks);
  options_ = std::move(options);
  if (!options_.userAgent.empty())
    SendToTab("Emulation.setUserAgentOverride", {{"userAgent", options_.userAgent}},
              Guard([this](const DevToolsReply& r) { ReplyErrors(r); }));
  if (options_.transparent)
    SendToTab("Emulation.setDefaultBackgroundColorOverride", {{"color", {{"r", 0}, {"g", 0}, {"b", 0}, {"a", 0}}}});
  // Zoom and the forced dark mode are a phone's settings; a headless tab neither pinches nor darkens.
}

void ChromiumWebView::SetMargins(int left, int top, int right, int bottom) {
  marginLeft_ = left;
  marginTop_ = top;
  marginRight_ = right;
  marginBottom_ = bottom;
  ApplyViewport();
}

// The keyboard and the bottom margin overlap and are not added up. On a screen 1920 high with a
// top margin of 100 and a bottom one of 200, a keyboard of 700 leaves 1920 - 100 - 700 = 1120, and
// one of 150 leaves 1920 - 100 - 200 = 1620. Without a runtime the screen counts as 0 by 0, and
// the view becomes 1 by 1 unless margins are negative.
void ChromiumWebView::ApplyViewport() {
  int screenWidth = 0;
  int screenHeight = 0;
  if (Runtime* runtime = Runtime::TryInstance()) {
    screenWidth = runtime->device().ScreenWidth();
    screenHeight = runtime->device().ScreenHeight();
  }
  // A zero size would switch the emulation off and show the browser's own window size instead. The
  // keyboard covers the bottom margin first.
  viewWidth_ = std::max(1, screenWidth - marginLeft_ - marginRight_);
  viewHeight_ = std::max(1, screenHeight - marginTop_ - std::max(marginBottom_, keyboardHeight_));
  // At scale factor 1 a CSS pixel is a picture pixel, so a screenshot has the size of the view.
  SendToTab("Emulation.setDeviceMetricsOverride",
            {{"width", viewWidth_}, {"height", viewHeight_}, {"deviceScaleFactor", 1}, {"mobile", false}});
}

void ChromiumWebView::SetVisibility(bool visible) {
  // Nothing is drawn on a screen here; the tab keeps running as a hidden phone view does.
  visible_ = visible;
}

void ChromiumWebView::LoadURL(const std::string& url) {
  // Counts the loads whose reply is outstanding. For a failed load the reply and the error page's
  // event may come in either order: if the event is first, OnNavigated sees this count above 0 and
  // stays silent; if the reply is first, it sees navigationFailureTold_. Either way the app hears
  // of the failure once.
  ++navigationsAsked_;
  SendToTab("Page.navigate", {{"url", url}}, Guard([this](const DevToolsReply& reply) {
              --navigationsAsked_;
              const std::string failure = reply.ok() ? TextOf(reply.result, "errorText") : reply.error;
              // A load that a later one replaced is no failure of the page.
              if (failure.empty() || failure == "net::ERR_ABORTED") return;
              // Set before Error, because the app's callback may destroy this view.
              navigationFailureTold_ = true;
              Error(failure);
            }));
}

// The script's value is not handed back; only a failure to run it, or what it threw, reaches the
// app through onError.
void ChromiumWebView::EvaluateJS(const std::string& script) {
  SendToTab("Runtime.evaluate", {{"expression", script}, {"objectGroup", kObjectGroup}},
            Guard([this](const DevToolsReply& reply) {
              if (!reply.ok()) {
                Error(reply.error);
                return;
              }
              // Only objects come with an objectId; strings, numbers and undefined leave nothing
              // to release. The release is sent before the error is told, since the callback may
              // end the view.
              if (!TextOf(MemberOf(reply.result, "result"), "objectId").empty())
                SendToTab("Runtime.releaseObjectGroup", {{"objectGroup", kObjectGroup}});
              if (const Json& details = MemberOf(reply.result, "exceptionDetails"); details.is_object())
                Error(ScriptError(details));
            }));
}

void ChromiumWebView::GoBack() {
  // The history is asked for afresh, because canGoBack_ may lag behind a navigation that has just
  // happened.
  SendToTab("Page.getNavigationHistory", Json::object(), Guard([this](const DevToolsReply& reply) {
              if (!reply.ok()) {
                Error(reply.error);
                return;
              }
              if (std::optional<int64_t> entry = BackEntry(reply.result))
                SendToTab("Page.navigateToHistoryEntry", {{"entryId", *entry}},
                          Guard([this](const DevToolsReply& r) { ReplyErrors(r); }));
            }));
}

// Finds the id of the entry before the current one. With about:blank, A and B in the list, index 2
// gives A's id; index 1 gives nothing, as only the tab's own first page lies behind it; index 0
// gives nothing because -1 is out of range. GoBack and RefreshHistory share it, so that the flag
// and the action follow the same rule.
std::optional<int64_t> ChromiumWebView::BackEntry(const Json& history) {
  const Json& entries = MemberOf(history, "entries");
  std::optional<int64_t> current = IntOf(history, "currentIndex");
  if (!entries.is_array() || !current) return std::nullopt;
  const int64_t back = *current - 1;
  if (back < 0 || back >= static_cast<int64_t>(entries.size())) return std::nullopt;
  const Json& entry = entries[static_cast<size_t>(back)];
  // The tab's own first page is no page of the app's to go back to.
  if (back == 0 && TextOf(entry, "url") == kFirstDocument) return std::nullopt;
  return IntOf(entry, "id");
}

// canGoBack_ keeps its former value until the reply is in, and also when the request fails.
void ChromiumWebView::RefreshHistory() {
  SendToTab("Page.getNavigationHistory", Json::object(), Guard([this](const DevToolsReply& reply) {
              if (reply.ok()) canGoBack_ = BackEntry(reply.result).has_value();
            }));
}

// Addressed to the browser, as its tabs here share one cookie jar, so other views lose their
// cookies too. While the command is still queued, the destructor recognises it by its two flags,
// toBrowser and barrier.
void ChromiumWebView::ClearCookies() {
  SendToBrowser("Storage.clearCookies", Json::object(), Guard([this](const DevToolsReply& r) { ReplyErrors(r); }),
                true);
}

void ChromiumWebView::ClearCache(bool) {
  // The browser clears its memory and disk caches together; clearing more than asked is the safe way.
  SendToTab("Network.clearBrowserCache", Json::object(), Guard([this](const DevToolsReply& r) { ReplyErrors(r); }),
            true);
}

void ChromiumWebView::SetScrollX(float x) { ScrollTo(ToPixels(x), scrollY_); }

void ChromiumWebView::SetScrollY(float y) { ScrollTo(scrollX_, ToPixels(y)); }

// The asked position counts at once and the reply then corrects scrollX_ and scrollY_ alone. If
// 5000 is asked of a page that reaches only 1200, scrollY_ becomes 1200 while restoreY_ stays
// 5000, so RestoreScrollPosition can get there once the page has grown.
void ChromiumWebView::ScrollTo(int x, int y) {
  scrollX_ = restoreX_ = x;
  scrollY_ = restoreY_ = y;
  const uint64_t serial = ++scrollSerial_;
  SendToTab("Runtime.evaluate", {{"expression", ScrollScript(x, y)}, {"returnByValue", true}},
            Guard([this, serial](const DevToolsReply& reply) {
              // Only the latest scroll says where the page is; the page clamps what it cannot reach.
              if (serial != scrollSerial_) return;
              if (auto position = ScrollPair(reply.result)) std::tie(scrollX_, scrollY_) = *position;
            }));
}

void ChromiumWebView::RestoreScrollPosition() { ScrollTo(restoreX_, restoreY_); }

void ChromiumWebView::StopScroll() {
  // A new serial makes replies to earlier scrolls stale, so they cannot overwrite the position at
  // which the page was stopped.
  const uint64_t serial = ++scrollSerial_;
  // The page's own overflow value is saved only by the first of several stops; a second one would
  // save 'hidden', and StartScroll could not bring scrolling back.
  const std::string script =
      "(function(){var e=document.documentElement;if(!e)return null;if(window.__lumendeckOverflow===undefined)"
      "window.__lumendeckOverflow=e.style.overflow;e.style.overflow='hidden';"
      "return[Math.round(window.scrollX),Math.round(window.scrollY)];})()";
  SendToTab("Runtime.evaluate", {{"expression", script}, {"returnByValue", true}},
            Guard([this, serial](const DevToolsReply& reply) {
              if (serial != scrollSerial_) return;
              if (auto position = ScrollPair(reply.result)) {
                std::tie(scrollX_, scrollY_) = *position;
                // Unlike after ScrollTo, the place where the page stands is also the one to
                // restore, as no position was asked for.
                std::tie(restoreX_, restoreY_) = *position;
              }
            }));
}

void ChromiumWebView::StartScroll() {
  // Does nothing in a document that was not stopped, including one loaded since the stop, whose
  // window has no saved value. Deleting the value lets the next stop save afresh.
  const std::string script =
      "(function(){var e=document.documentElement;if(!e||window.__lumendeckOverflow===undefined)return;"
      "e.style.overflow=window.__lumendeckOverflow;delete window.__lumendeckOverflow;})()";
  SendToTab("Runtime.evaluate", {{"expression", script}});
}

std::string ChromiumWebView::UserAgent() const {
  return options_.userAgent.empty() ? browserUserAgent_ : options_.userAgent;
}

void ChromiumWebView::SetKeyboardHeight(int height) {
  // A negative height counts as no keyboard.
  keyboardHeight_ = std::max(0, height);
  ApplyViewport();
}

// Registers an input call that the destructor must fail if no reply comes first. Whoever answers
// the call has to erase its id, or the destructor would answer the same task again.
uint64_t ChromiumWebView::Pend(std::function<void()> failGone) {
  const uint64_t id = ++inputSerial_;
  unanswered_.emplace(id, std::move(failGone));
  return id;
}

// Runs an element script and sorts out its failures in turn: the command was refused, the script
// threw, or the script itself returned {error}. An answer without a value is passed on as a null
// Json and not as a failure, so callers check the type they need. When the view goes first, done
// is not called at all, which is why callers use Pend.
void ChromiumWebView::EvaluateElement(const std::string& expression, std::function<void(Result<Json>)> done) {
  SendToTab("Runtime.evaluate", {{"expression", expression}, {"returnByValue", true}},
            Guard([done = std::move(done)](const DevToolsReply& reply) {
              if (!reply.ok()) return done(Fail(reply.error));
              if (const Json& details = MemberOf(reply.result, "exceptionDetails"); details.is_object())
                return done(Fail(ScriptError(details)));
              const Json& answer = MemberOf(MemberOf(reply.result, "result"), "value");
              if (std::string error = TextOf(answer, "error"); !error.empty()) return done(Fail(std::move(error)));
              done(MemberOf(answer, "value"));
            }));
}

Task<Result<void>> ChromiumWebView::TapElement(const std::string& selector) {
  TaskSource<Result<void>> source;
  const uint64_t id = Pend([source] { source.SetResult(Fail(kViewGone)); });
  // The entry is erased before the result is set, so nothing of the view is touched once the
  // waiting code may run.
  auto answer = [this, id, source](Result<void> result) {
    unanswered_.erase(id);
    source.SetResult(std::move(result));
  };
  EvaluateElement(ElementScript(selector, kTapBody), [this, answer](Result<Json> point) {
    if (!point) return answer(point.failure());
    const Json& xy = *point;
    if (!xy.is_array() || xy.size() != 2 || !xy[0].is_number() || !xy[1].is_number())
      return answer(Fail("the page gave no point to tap"));
    // The point is the element's centre in the view's own pixels, measured after it was scrolled
    // into sight: left 20, width 100, top 300 and height 40 give (70, 320). buttons tells which
    // are down after the event, so it is 1 for the press and 0 for the release.
    Json press = {{"type", "mousePressed"}, {"x", xy[0]},   {"y", xy[1]},
                  {"button", "left"},       {"buttons", 1}, {"clickCount", 1}};
    Json release = press;
    release["type"] = "mouseReleased";
    release["buttons"] = 0;
    SendToTab("Input.dispatchMouseEvent", std::move(press));
    // The release is sent right behind the press without waiting for a reply, and the task ends
    // with the answer to the release, the last step of the click.
    SendToTab("Input.dispatchMouseEvent", std::move(release), Guard([answer](const DevToolsReply& reply) {
                answer(reply.ok() ? Result<void>() : Result<void>(Fail(reply.error)));
              }));
  });
  return source.GetTask();
}

Task<Result<void>> ChromiumWebView::TypeIntoElement(const std::string& selector, const std::string& text) {
  TaskSource<Result<void>> source;
  const uint64_t id = Pend([source] { source.SetResult(Fail(kViewGone)); });
  auto answer = [this, id, source](Result<void> result) {
    unanswered_.erase(id);
    source.SetResult(std::move(result));
  };
  EvaluateElement(ElementScript(selector, kFocusBody), [this, answer, text](Result<Json> focused) {
    if (!focused) return answer(focused.failure());
    // The text goes to whatever has the focus, so this is sent only after the focus script has
    // succeeded. It is inserted at the caret, behind what is there: "cd" typed into a field
    // holding "ab" gives "abcd". The page sees input but no key presses.
    SendToTab("Input.insertText", {{"text", text}}, Guard([answer](const DevToolsReply& reply) {
                answer(reply.ok() ? Result<void>() : Result<void>(Fail(reply.error)));
              }));
  });
  return source.GetTask();
}

Task<Result<std::string>> ChromiumWebView::ElementText(const std::string& selector) {
  TaskSource<Result<std::string>> source;
  const uint64_t id = Pend([source] { source.SetResult(Fail(kViewGone)); });
  EvaluateElement(ElementScript(selector, kTextBody), [this, id, source](Result<Json> value) {
    unanswered_.erase(id);
    if (!value) return source.SetResult(value.failure());
    // An empty string is a proper answer, for instance from an empty field; only a value that is
    // no string fails.
    source.SetResult(value->is_string() ? Result<std::string>(value->get<std::string>())
                                        : Result<std::string>(Fail("the page gave no text")));
  });
  return source.GetTask();
}

// False until the first navigation is reported and while the tab shows its own first document. An
// error page does count as a page here.
bool ChromiumWebView::ShowsPage() const { return !gone_ && !url_.empty() && url_ != kFirstDocument; }

// Carries the view's size beside the picture's, from which the scale follows: a view 1080 wide in
// a picture 540 wide means a factor of 2. maxSize must be above 0, which both callers check.
std::optional<WebViewCapture> ChromiumWebView::ToCapture(const std::string& png, int maxSize) const {
  std::optional<Texture> texture = DecodeImage(png);
  if (!texture) return std::nullopt;
  Texture fitted = Fit(std::move(*texture), maxSize);
  WebViewCapture capture;
  capture.rgb565 = ToRgb565(fitted);
  capture.width = fitted.width;
  capture.height = fitted.height;
  capture.viewWidth = viewWidth_;
  capture.viewHeight = viewHeight_;
  return capture;
}

// This call cannot wait for the browser, so it returns the picture kept from before and asks for a
// new one for the next call. After a navigation it gives nothing until a picture of the new page
// has arrived.
std::optional<WebViewCapture> ChromiumWebView::Capture(int maxSize) {
  if (maxSize <= 0 || !ShowsPage()) return std::nullopt;
  std::optional<std::string> kept = kept_;
  KeepCapture();
  if (!kept) return std::nullopt;
  return ToCapture(*kept, maxSize);
}

Task<std::optional<WebViewCapture>> ChromiumWebView::CaptureAsync(int maxSize) {
  using Result = std::optional<WebViewCapture>;
  if (maxSize <= 0 || !ShowsPage()) return Task<Result>::FromResult(std::nullopt);
  TaskSource<Result> source;
  const uint64_t id = ++captureSerial_;
  // Kept by id so that the destructor can answer a task whose screenshot never came; the reply
  // takes it out again before answering.
  captures_.emplace(id, source);
  TakeCapture([this, id, source, maxSize](std::optional<std::string> png) {
    captures_.erase(id);
    source.SetResult(png ? ToCapture(*png, maxSize) : Result());
  });
  return source.GetTask();
}

void ChromiumWebView::KeepCapture() {
  // One kept picture is fetched at a time, so frequent Capture calls do not pile up screenshots in
  // the browser.
  if (keeping_ || !ShowsPage()) return;
  keeping_ = true;
  const uint64_t navigation = navigationSerial_;
  TakeCapture([this, navigation](std::optional<std::string> png) {
    keeping_ = false;
    // A picture of the page before the last navigation is no picture of the page shown.
    if (png && navigation == navigationSerial_) kept_ = std::move(png);
  });
}

// Hands done the PNG's bytes, or nothing when the data cannot be decoded. Once the view is gone
// done is not called, so a caller with someone waiting must register that in captures_.
void ChromiumWebView::TakeCapture(std::function<void(std::optional<std::string>)> done) {
  // The whole viewport at its own size: the browser's own scaling of a picture lays the page out
  // again at the smaller size now and then, so the picture is made smaller here.
  SendToTab("Page.captureScreenshot", {{"format", "png"}}, Guard([done](const DevToolsReply& shot) {
              Result<std::string> png = crypto::Base64::Decode(TextOf(shot.result, "data"));
              done(png ? std::optional<std::string>(std::move(png).value()) : std::nullopt);
            }));
}

// In each branch the app's callback comes last, or is followed by a look at alive, because the app
// may destroy this view from within it.
void ChromiumWebView::OnEvent(const DevToolsEvent& event) {
  const std::string& method = event.method;
  const Json& params = event.params;
  if (method == "Runtime.bindingCalled") {
    OnBinding(event);
  } else if (method == "Runtime.executionContextCreated") {
    const Json& context = MemberOf(params, "context");
    const Json& aux = MemberOf(context, "auxData");
    std::optional<int64_t> id = IntOf(context, "id");
    // Only the page's own script world has the bridge; other worlds are no page's.
    if (!id || !FlagOf(aux, "isDefault")) return;
    // A bridge call names only the context's id; OnBinding looks up here which origin and frame it
    // belongs to.
    contexts_[*id] = Context{TextOf(context, "origin"), TextOf(aux, "frameId")};
  } else if (method == "Runtime.executionContextDestroyed") {
    if (std::optional<int64_t> id = IntOf(params, "executionContextId")) contexts_.erase(*id);
  } else if (method == "Runtime.executionContextsCleared") {
    contexts_.clear();
  } else if (method == "Page.frameNavigated") {
    const Json& frame = MemberOf(params, "frame");
    // A frame with a parent is embedded in the page, and its navigation must not change the view's
    // address or drop its picture.
    if (!frame.is_object() || frame.contains("parentId")) return;
    mainFrameId_ = TextOf(frame, "id");
    OnNavigated(TextOf(frame, "url"));
  } else if (method == "Page.navigatedWithinDocument") {
    // The address changed within the same document, as by a fragment or history.pushState, so the
    // kept picture and scroll position stay.
    if (TextOf(params, "frameId") != mainFrameId_) return;
    url_ = TextOf(params, "url");
    RefreshHistory();
  } else if (method == "Page.loadEventFired") {
    // The history may not have taken in the navigation yet when the page commits; by its load it has.
    RefreshHistory();
    if (IsErrorPage(url_)) return;
    KeepCapture();
    // A copy: the callback may destroy this view, and the address with it.
    const std::string url = url_;
    if (auto onLoaded = callbacks_.onLoaded) onLoaded(url);
  } else if (method == "Inspector.targetCrashed") {
    Error("the web view's page crashed");
  } else if (method == "Inspector.detached") {
    gone_ = true;
    Error("the web view's tab is gone: " + TextOf(params, "reason"));
  }
}

void ChromiumWebView::OnBinding(const DevToolsEvent& event) {
  if (TextOf(event.params, "name") != kBindingName) return;
  // A call from a context that is not in contexts_ keeps the default origin.
  const std::string payload = TextOf(event.params, "payload");
  // Judged by the script world the call came from, which the page cannot choose.
  WebViewMessageOrigin origin;
  if (std::optional<int64_t> id = IntOf(event.params, "executionContextId")) {
    if (auto context = contexts_.find(*id); context != contexts_.end())
      origin = WebViewMessageOrigin::FromUrl(context->second.origin, context->second.frameId == mainFrameId_);
  }
  std::weak_ptr<const int> alive = alive_;
  if (auto onMessageFrom = callbacks_.onMessageFrom) {
    onMessageFrom(payload, origin);
    // callbacks_ is a member and is read again below, so the view has to be alive still.
    if (alive.expired()) return;
  }
  // onMessageFrom hears calls from every frame together with their origin; onMessage gets no
  // origin and therefore hears the main frame only.
  if (!origin.mainFrame) return;
  if (auto onMessage = callbacks_.onMessage) onMessage(payload);
}

void ChromiumWebView::OnNavigated(const std::string& url) {
  url_ = url;
  // A screenshot still on its way for KeepCapture carries the old serial and is dropped on
  // arrival. The kept picture and the scroll positions belong to the old page and go as well.
  ++navigationSerial_;
  kept_.reset();
  scrollX_ = scrollY_ = restoreX_ = restoreY_ = 0;
  RefreshHistory();
  if (IsErrorPage(url)) {
    // A failed load the app asked for has been told already by its own reply.
    const bool told = navigationFailureTold_ || navigationsAsked_ > 0;
    navigationFailureTold_ = false;
    if (!told) Error("the page could not be loaded");
    return;
  }
  // A page that did load ends the matter, so an earlier failure does not silence a later one.
  navigationFailureTold_ = false;
  if (auto onStarted = callbacks_.onStarted) onStarted(url);
}

void ChromiumWebView::OnBrowserGone() {
  // Set before the app is told, so that calls it makes from onError are refused by Queue and not
  // sent.
  gone_ = true;
  Error(kNoBrowser);
}

void ChromiumWebView::ReplyErrors(const DevToolsReply& reply) {
  if (!reply.ok()) Error(reply.error);
}

void ChromiumWebView::Error(const std::string& text) {
  // The callback is copied before the call: the app may destroy the view in it, and the function
  // would otherwise be destroyed while it runs.
  if (auto onError = callbacks_.onError) onError(text);
}

// For errors found inside a call of the app's. The callback is looked up when the posted call
// runs, so one set in the meantime is used; if the view goes first, or there is no runtime,
// nothing is told.
void ChromiumWebView::ErrorLater(const std::string& text) {
  Runtime* runtime = Runtime::TryInstance();
  if (!runtime) return;
  runtime->Post(Guard([this, text] { Error(text); }));
}

}  // namespace platform
