/*
 * Drives the Chromium web view against a real headless browser and small local HTTP servers, and
 * checks the callbacks, the getters and the servers' record of requests. The fixture's runtime
 * runs on a manual clock, so replies reach a view's callbacks as a test pumps frames; most checks
 * therefore wait through PumpUntil or a helper built on it. Server handlers run on other threads
 * and share pages and request records with the test under a mutex. Some tests near the middle
 * start no browser: they cover a failed start, the launch arguments and the parsing of origins.
 */
#include "platform/webview/chromium_web_view.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/webview/browser_process.h"
#include "platform/webview/chromium_web_view_factory.h"

namespace platform {
namespace {

// The limit of one wait in real time, not of a whole test. A wait ends as soon as its condition
// holds, so the length costs time only when something fails.
constexpr auto kPatience = std::chrono::seconds(20);

// A small page server on 127.0.0.1 that remembers what each request carried.
class PageServer {
 public:
  // One request as it arrived. A header that was not sent reads as an empty string, so an empty
  // cookie means the browser sent none.
  struct Seen {
    std::string path;
    std::string userAgent;
    std::string cookie;
  };

  // Returns once the server accepts connections, so an address from Url can be loaded straight
  // away.
  PageServer() {
    // Idle connections of a closed tab would hold the server's stop for the default five seconds.
    server_.set_keep_alive_timeout(1);
    // One pattern takes all GET paths. The request is recorded before the page is looked up, so a
    // request answered with 404 counts in Requests too.
    server_.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
      {
        std::lock_guard lock(mutex_);
        seen_.push_back({request.path, request.get_header_value("User-Agent"), request.get_header_value("Cookie")});
      }
      // Copied out under the lock, so that the response is built without holding it.
      Content content;
      {
        std::lock_guard lock(mutex_);
        auto page = pages_.find(request.path);
        if (page == pages_.end()) {
          response.status = 404;
          return;
        }
        content = page->second;
      }
      if (!content.cookie.empty()) response.set_header("Set-Cookie", content.cookie);
      response.set_content(content.html, "text/html; charset=utf-8");
    });
    // The system picks a free port, so several servers can live side by side, each with an origin
    // of its own. Binding before the thread starts means port_ is settled before another thread
    // runs.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // stop makes listen_after_bind return, which lets the join finish. Destroying the thread object
  // while it is still joinable would end the program.
  ~PageServer() {
    server_.stop();
    thread_.join();
  }

  // Pages are set before the first load.
  void Page(const std::string& path, std::string html, std::string cookie = {}) {
    std::lock_guard lock(mutex_);
    pages_[path] = {std::move(html), std::move(cookie)};
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int port() const { return port_; }
  // Hands out copies in order of arrival, as the server's threads may add to the record while the
  // test reads the result.
  std::vector<Seen> Requests(const std::string& path) const {
    std::lock_guard lock(mutex_);
    std::vector<Seen> out;
    for (const Seen& s : seen_)
      if (s.path == path) out.push_back(s);
    return out;
  }

 private:
  struct Content {
    std::string html;
    std::string cookie;
  };
  httplib::Server server_;
  std::map<std::string, Content> pages_;
  // Mutable so that Requests can lock it while being const.
  mutable std::mutex mutex_;
  std::vector<Seen> seen_;
  int port_ = 0;
  std::thread thread_;
};

std::string Html(const std::string& body) {
  return "<!doctype html><html><head><meta charset=\"utf-8\"></head><body>" + body + "</body></html>";
}

// The argument is a JavaScript expression, not plain text, so the caller brings the quotes:
// Post("'two'") gives a script that calls post('two').
std::string Post(const std::string& jsText) { return "<script>LumendeckBridge.post(" + jsText + ");</script>"; }

struct Heard {
  std::string text;
  WebViewMessageOrigin origin;
};

class ChromiumWebViewTest : public testing::Test {
 protected:
  // The runtime owns the clock and clock_ is a plain pointer kept for advancing it. clock_ is
  // declared before runtime_, so it is set by the time the runtime takes it over.
  ChromiumWebViewTest() : clock_(new ManualClock), runtime_(std::unique_ptr<Clock>(clock_)) {}

  // A fatal assertion in SetUp keeps the test body from running, so a machine without the browser
  // gives this one message rather than a string of timeouts.
  void SetUp() override {
    ASSERT_EQ(access(BrowserProcess::kDefaultExecutable, X_OK), 0)
        << "headless Chromium is missing at " << BrowserProcess::kDefaultExecutable
        << ": install the Debian package \"chromium\" (scripts/setup does)";
    factory_ = std::make_unique<ChromiumWebViewFactory>();
  }

  // Moves the runtime's time by a sixtieth of a second and runs one frame. The runtime's clock
  // stands still between calls, however long the test sleeps.
  void Frame() {
    clock_->Advance(1.0 / 60);
    runtime_.Tick();
  }

  // Runs frames until done holds; false when it never did.
  bool PumpUntil(const std::function<bool()>& done) {
    // Measured on the real clock, because the browser and the servers work in real time while the
    // manual clock merely counts frames.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // Tested before the first frame, so a condition that already holds runs none.
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Frame();
      // Leaves the browser time to work instead of spinning through frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  // For checks that something does not happen: there is no condition to wait for, so frames run
  // for a fixed span in which a stray callback would show up.
  void PumpFor(std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  // Makes a view whose callbacks write into the fixture's vectors. They capture the fixture, so
  // the view must not outlive it; the tests hold it in a local. Two views made in one test report
  // into the same vectors.
  std::unique_ptr<ChromiumWebView> Make(WebViewOptions options = {}) {
    std::unique_ptr<ChromiumWebView> view = factory_->CreateView("WebViewObject01");
    EXPECT_TRUE(view) << factory_->error();
    // A fatal assertion cannot be used in a function that returns a value, so the caller gets null
    // and has to check it.
    if (!view) return nullptr;
    WebViewCallbacks callbacks;
    callbacks.onMessage = [this](const std::string& m) { messages.push_back(m); };
    callbacks.onMessageFrom = [this](const std::string& m, const WebViewMessageOrigin& o) { heard.push_back({m, o}); };
    callbacks.onLoaded = [this](const std::string& url) { loaded.push_back(url); };
    callbacks.onStarted = [this](const std::string& url) { started.push_back(url); };
    callbacks.onError = [this](const std::string& e) { errors.push_back(e); };
    view->Init(callbacks, std::move(options));
    return view;
  }

  testing::AssertionResult LoadAndWait(ChromiumWebView& view, const std::string& url) {
    // Counting from here makes a repeated load wait for its own report: with one entry already
    // present, the same address must show up again as the second.
    const size_t before = loaded.size();
    view.LoadURL(url);
    if (PumpUntil([&] { return loaded.size() > before && loaded.back() == url; })) return testing::AssertionSuccess();
    auto list = [](const std::vector<std::string>& v) {
      std::string out;
      for (const std::string& s : v) out += "\n  " + s;
      return out;
    };
    // Lists what was heard instead, which tells a load that never started from one that failed or
    // ended at another address.
    return testing::AssertionFailure() << url << " did not load; started:" << list(started)
                                       << "\nloaded:" << list(loaded) << "\nerrors:" << list(errors);
  }
  // The answer of an input call, once it came; an error when it never did.
  template <class T>
  Result<T> Answer(Task<Result<T>> task) {
    // A timeout comes back in the same form as a refused call; the error text tells them apart.
    if (!PumpUntil([&] { return task.IsCompleted(); })) return Fail("no answer came");
    return task.Result();
  }
  // Reads the element until its text is the text; what it read last when it never was.
  testing::AssertionResult Reads(ChromiumWebView& view, const std::string& selector, const std::string& text) {
    // Asks again each round, since a page's handlers may change the element after the input call
    // was answered. Answer pumps frames itself within the outer wait, so a read that starts just
    // before the 20 seconds are up and gets no answer can stretch the total to about 40.
    std::string last;
    const bool came = PumpUntil([&] {
      Result<std::string> read = Answer(view.ElementText(selector));
      last = read ? read.value() : "error: " + read.error();
      // A failed read counts as not there yet and is tried again.
      return read && read.value() == text;
    });
    if (came) return testing::AssertionSuccess();
    return testing::AssertionFailure() << selector << " reads \"" << last << "\", not \"" << text << "\"";
  }
  // Looks for the exact text anywhere in what onMessage delivered, so a text posted earlier in the
  // test also satisfies it. Tests that post twice use different prefixes.
  bool HeardText(const std::string& text) const {
    return std::find(messages.begin(), messages.end(), text) != messages.end();
  }

  // Owned by runtime_; valid as long as that lives.
  ManualClock* clock_;
  Runtime runtime_;
  PageServer server_;
  // Declared after the runtime and the server, so it is destroyed before them: the browser closes
  // while its pages' server still answers and the runtime still exists.
  std::unique_ptr<ChromiumWebViewFactory> factory_;
  std::vector<std::string> messages;
  std::vector<Heard> heard;
  std::vector<std::string> loaded;
  std::vector<std::string> started;
  std::vector<std::string> errors;
};

TEST_F(ChromiumWebViewTest, PagePostsAndScriptPostsArriveThroughTheBridge) {
  server_.Page("/result", Html("<pre>{\"err\":0,\"msg\":\"ok\"}</pre>" + Post("'page says hi'")));
  std::unique_ptr<ChromiumWebView> view = Make();
  ASSERT_TRUE(view);
  ASSERT_TRUE(LoadAndWait(*view, server_.Url("/result")));
  // Exactly one entry, so the blank page a new tab begins with was not reported as a start.
  EXPECT_EQ(started, std::vector<std::string>{server_.Url("/result")});
  // Waited for separately, because the load report and the post are distinct events and this test
  // does not rely on their order.
  ASSERT_TRUE(PumpUntil([&] { return HeardText("page says hi"); }));

  // Reads the text back out of the page, so quotes and braces make the full trip through script,
  // bridge and callback.
  view->EvaluateJS("LumendeckBridge.post(document.querySelector('pre').innerText)");
  ASSERT_TRUE(PumpUntil([&] { return HeardText("{\"err\":0,\"msg\":\"ok\"}"); }));
  ASSERT_FALSE(heard.empty());
  // Script run through EvaluateJS posts as the main frame, with the origin of the page shown.
  EXPECT_TRUE(heard.back().origin.mainFrame);
  EXPECT_EQ(heard.back().origin.Serialized(), "http://127.0.0.1:" + std::to_string(server_.port()));

  // A lone surrogate cannot travel as UTF-8: it arrives as U+FFFD. The post after it arrives too, and so do
  // Korean texts.
  view->EvaluateJS("LumendeckBridge.post('a\\ud800');LumendeckBridge.post('로그인 완료');");
  // Waits for the later post; the check for the earlier one then needs no wait, as posts arrive in
  // order.
  EXPECT_TRUE(PumpUntil([&] { return HeardText("로그인 완료"); }));
  EXPECT_TRUE(HeardText("a\uFFFD"));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ChromiumWebViewTest, SubFramePostsCarryTheirOwnOriginAndMissOnMessage) {
  // Same host but another port, which is enough to make the frame's origin differ from the page's.
  PageServer other;
  other.Page("/frame", Html(Post("'from the frame'")));
  server_.Page("/outer", Html("<iframe src=\"" + other.Url("/frame") + "\"></iframe>" + Post("'from the page'")));
  std::unique_ptr<ChromiumWebView> view = Make();
  ASSERT_TRUE(view);
  view->LoadURL(server_.Url("/outer"));
  // Waits for both posts rather than for the load, since the posts are what is checked.
  ASSERT_TRUE(PumpUntil([&] { return heard.size() >= 2; }));

  // Keyed by text because the frame and the page may post in either order.
  std::map<std::string, WebViewMessageOrigin> byText;
  for (const Heard& h : heard) byText[h.text] = h.origin;
  ASSERT_TRUE(byText.count("from the frame") && byText.count("from the page"));
  EXPECT_TRUE(byText["from the page"].mainFrame);
  EXPECT_EQ(byText["from the page"].port, server_.port());
  EXPECT_FALSE(byText["from the frame"].mainFrame);
  EXPECT_EQ(byText["from the frame"].port, other.port());
  EXPECT_EQ(byText["from the frame"].host, "127.0.0.1");
  EXPECT_EQ(messages, std::vector<std::string>{"from the page"}) << "onMessage hears the page itself only";
}

TEST_F(ChromiumWebViewTest, UserAgentOfTheOptionsIsWhatServerAndPageSee) {
  server_.Page("/ua", Html("<p>ua</p>"));
  const std::string agent = "Mozilla/5.0 (Linux; Android 8.0.0; SM-G935S) lumendeck-test";
  // The agent is handed over at Init, before any load.
  std::unique_ptr<ChromiumWebView> view = Make({false, false, agent, 1});
  ASSERT_TRUE(view);
  ASSERT_TRUE(LoadAndWait(*view, server_.Url("/ua")));
  // A single request, so the agent was in force from the first one and no earlier request went out
  // under the browser's own.
  ASSERT_EQ(server_.Requests("/ua").size(), 1u);
  EXPECT_EQ(server_.Requests("/ua")[0].userAgent, agent);
  EXPECT_EQ(view->UserAgent(), agent);
  view->EvaluateJS("LumendeckBridge.post('ua='+navigator.userAgent)");
  EXPECT_TRUE(PumpUntil([&] { return HeardText("ua=" + agent); }));

  std::unique_ptr<ChromiumWebView> plain = Make();
  // Empty until the browser has answered, hence the wait before looking into it.
  ASSERT_TRUE(PumpUntil([&] { return !plain->UserAgent().empty(); }));
  EXPECT_NE(plain->UserAgent().find("Chrome"), std::string::npos) << plain->UserAgent();
}

TEST_F(ChromiumWebViewTest, ClearedCookiesAreNotSentAgain) {
  server_.Page("/set", Html("<p>set</p>"), "sid=abc123; Path=/");
  server_.Page("/show", Html("<p>show</p>"));
  std::unique_ptr<ChromiumWebView> view = Make();
  ASSERT_TRUE(view);
  ASSERT_TRUE(LoadAndWait(*view, server_.Url("/set")));
  // Loads a second page to prove that the cookie was stored and is sent back; without this the
  // empty cookie further down would prove nothing.
  ASSERT_TRUE(LoadAndWait(*view, server_.Url("/show")));
  ASSERT_EQ(server_.Requests("/show").size(), 1u);
  EXPECT_EQ(server_.Requests("/show")[0].cookie, "sid=abc123");

  // The load follows at once: the clearing is done before the request goes out.
  view->ClearCookies();
  view->LoadURL(server_.Url("/show"));
  // Counts requests at the server, where the cookie is seen. Entry 0 is the load before the
  // clearing, entry 1 the one after it.
  ASSERT_TRUE(PumpUntil([&] { return server_.Requests("/show").size() == 2; }));
  EXPECT_EQ(server_.Requests("/show")[1].cookie, "");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ChromiumWebViewTest, GoBackReturnsToThePreviousPageAndTheFirstPageHasNoBack) {
  server_.Page("/a", Html("<p>a</p>"));
  server_.Page("/b", Html("<p>b</p>"));
  std::unique_ptr<ChromiumWebView> view = Make();
  ASSERT_TRUE(view);
  ASSERT_TRUE(LoadAndWait(*view, server_.Url("/a")));
  // false is also the value a new view starts with, so time is given for the history's answer to
  // arrive before the check.
  PumpFor(std::chrono::milliseconds(100));
  EXPECT_FALSE(view->CanGoBack()) << "the tab's own blank page is no page to go back to";
  ASSERT_TRUE(LoadAndWait(*view, server_.Url("/b")));
  ASSERT_TRUE(PumpUntil([&] { return view->CanGoBack(); }));

  view->GoBack();
  ASSERT_TRUE(PumpUntil([&] { return view->url() == server_.Url("/a"); }));
  // The address changes with the navigation but the history is asked for afterwards, so this needs
  // a wait of its own.
  EXPECT_TRUE(PumpUntil([&] { return !view->CanGoBack(); }));
}

TEST_F(ChromiumWebViewTest, CaptureIsRgb565OfTheViewportWithinTheLimit) {
  // The red block is 300 pixels tall in a viewport of 2000. Fitted to 256 rows it covers about 38
  // of them (300 * 256 / 2000), so the first pixel is red and the last is white page.
  server_.Page("/red", Html("<style>body{margin:0;background:#fff}</style>"
                            "<div style=\"width:100%;height:300px;background:#ff0000\"></div>"));
  std::unique_ptr<ChromiumWebView> view = Make();
  ASSERT_TRUE(view);
  EXPECT_FALSE(view->Capture(256)) << "no page yet";
  // Set before the load, so the page is laid out in the reduced viewport: 400 pixels off the top
  // of a screen 1080 wide and 2400 tall.
  view->SetMargins(0, 400, 0, 0);
  ASSERT_TRUE(LoadAndWait(*view, server_.Url("/red")));

  Task<std::optional<WebViewCapture>> task = view->CaptureAsync(256);
  ASSERT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
  ASSERT_TRUE(task.Result());
  const WebViewCapture& shot = *task.Result();
  EXPECT_EQ(shot.viewWidth, 1080);
  EXPECT_EQ(shot.viewHeight, 2400 - 400);
  // The longer side takes the limit exactly. The shorter follows the viewport's ratio: 1080 * 256
  // / 2000 is about 138, and the tolerance below absorbs the rounding.
  EXPECT_EQ(std::max(shot.width, shot.height), 256);
  EXPECT_NEAR(static_cast<double>(shot.width) / shot.height, 1080.0 / 2000.0, 0.02);
  // One 16-bit value per pixel with no padding between rows, so back() is the bottom right corner.
  ASSERT_EQ(shot.rgb565.size(), static_cast<size_t>(shot.width) * shot.height);
  // In RGB565 the top five bits are red, so full red without green or blue is 0xF800.
  EXPECT_EQ(shot.rgb565.front(), 0xF800) << "the red block is at the top";
  EXPECT_EQ(shot.rgb565.back(), 0xFFFF) << "the white page below it";

  // The kept picture, taken after the load, answers at once.
  ASSERT_TRUE(PumpUntil([&] { return view->Capture(128).has_value(); }));
  // Asking again finds a picture still, as handing one out does not use it up and no frame runs
  // between the two calls.
  std::optional<WebViewCapture> kept = view->Capture(128);
  EXPECT_LE(std::max(kept->width, kept->height), 128);
  EXPECT_EQ(kept->rgb565.size(), static_cast<size_t>(kept->width) * kept->height);
}

TEST_F(ChromiumWebViewTest, ScrollPositionIsKeptAndRestored) {
  // Taller than the screen, so that the page can really scroll as far as 700.
  server_.Page("/tall", Html("<div style=\"height:6000px\">tall</div>"));
  std::unique_ptr<ChromiumWebView> view = Make();
  ASSERT_TRUE(view);
  ASSERT_TRUE(LoadAndWait(*view, server_.Url("/tall")));
  view->SetScrollY(700);
  // The getter answers with the position just asked for, before the page has moved.
  EXPECT_EQ(view->GetScrollY(), 700);
  // Sent after the scroll and run in that order, so the page's own scrollY shows that the scroll
  // reached it. Rounded because scrollY may be fractional.
  view->EvaluateJS("LumendeckBridge.post('y='+Math.round(scrollY))");
  ASSERT_TRUE(PumpUntil([&] { return HeardText("y=700"); }));

  // The page scrolls away by itself while the view is parked; restoring brings the position back.
  view->StopScroll();
  view->EvaluateJS("window.scrollTo({top:0,behavior:'instant'})");
  view->StartScroll();
  view->RestoreScrollPosition();
  view->EvaluateJS("LumendeckBridge.post('back='+Math.round(scrollY))");
  EXPECT_TRUE(PumpUntil([&] { return HeardText("back=700"); }));

  // Not a number has no integer value, and a plain cast of it to int is undefined in C++. The view
  // has to catch it first, and the position reads 0.
  view->SetScrollX(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(view->GetScrollX(), 0);
}

TEST_F(ChromiumWebViewTest, FailuresReachOnErrorAndNotOnLoaded) {
  server_.Page("/ok", Html("<p>ok</p>"));
  std::unique_ptr<ChromiumWebView> view = Make();
  ASSERT_TRUE(view);
  ASSERT_TRUE(LoadAndWait(*view, server_.Url("/ok")));
  view->EvaluateJS("throw new Error('boom')");
  ASSERT_TRUE(PumpUntil([&] { return !errors.empty(); }));
  EXPECT_NE(errors.back().find("boom"), std::string::npos) << errors.back();

  int closedPort = 0;
  {
    // Lives just long enough to lend its port. Once destroyed, nothing listens there and the
    // connection is refused.
    PageServer gone;
    closedPort = gone.port();
  }
  const size_t loadsBefore = loaded.size();
  // Emptied so that the thrown error from above is not counted with the failed load.
  errors.clear();
  view->LoadURL("http://127.0.0.1:" + std::to_string(closedPort) + "/");
  ASSERT_TRUE(PumpUntil([&] { return !errors.empty(); }));
  EXPECT_NE(errors.front().find("ERR_CONNECTION_REFUSED"), std::string::npos) << errors.front();
  // A second report, or a load report for the page the browser shows in place of the failed one,
  // would come after the first error.
  PumpFor(std::chrono::milliseconds(300));
  EXPECT_EQ(loaded.size(), loadsBefore);
  EXPECT_EQ(errors.size(), 1u) << "one failure, told once";
}

TEST_F(ChromiumWebViewTest, ViewDestroyedInsideItsOwnCallbackHearsNothingMore) {
  server_.Page("/many", Html(Post("'one'") + Post("'two'") + Post("'three'")));
  server_.Page("/quiet", Html("<p>quiet</p>"));
  std::unique_ptr<ChromiumWebView> view = factory_->CreateView("WebViewObject02");
  ASSERT_TRUE(view);
  std::vector<std::string> got;
  WebViewCallbacks callbacks;
  // Destroys the view while one of its callbacks is running. The text is stored first. Two more
  // posts, the onMessage call for this same post and the load report are still due at that point,
  // and none of them may arrive.
  callbacks.onMessageFrom = [&](const std::string& m, const WebViewMessageOrigin&) {
    got.push_back(m);
    view.reset();
  };
  callbacks.onMessage = [&](const std::string& m) { got.push_back("onMessage " + m); };
  callbacks.onLoaded = [&](const std::string&) { got.push_back("loaded"); };
  view->Init(callbacks, {});
  view->LoadURL(server_.Url("/many"));
  ASSERT_TRUE(PumpUntil([&] { return !got.empty(); }));
  PumpFor(std::chrono::milliseconds(300));
  EXPECT_EQ(got, std::vector<std::string>{"one"});

  // The same from the page-loaded callback, which still reads its address afterwards.
  std::unique_ptr<ChromiumWebView> loading = factory_->CreateView("WebViewObject03");
  std::vector<std::string> loads;
  WebViewCallbacks onLoad;
  onLoad.onLoaded = [&](const std::string& url) {
    // The reset comes before url is read, so the string passed in must not belong to the view.
    loading.reset();
    loads.push_back(url);
  };
  loading->Init(onLoad, {});
  loading->LoadURL(server_.Url("/quiet"));
  ASSERT_TRUE(PumpUntil([&] { return !loads.empty(); }));
  PumpFor(std::chrono::milliseconds(200));
  EXPECT_EQ(loads, std::vector<std::string>{server_.Url("/quiet")});

  // A view closed while its tab is still opening takes the tab with it.
  std::unique_ptr<ChromiumWebView> brief = factory_->CreateView("WebViewObject04");
  brief->LoadURL(server_.Url("/many"));
  // Destroyed before any frame has run, so the load was still waiting for the tab. The count of
  // one below is the request of the first view in this test.
  brief.reset();
  PumpFor(std::chrono::milliseconds(300));
  EXPECT_EQ(server_.Requests("/many").size(), 1u) << "the closed view's load never went out";
}

TEST_F(ChromiumWebViewTest, BrowserThatDiesEndsWhatWaitsAndTheNextViewStartsAnother) {
  server_.Page("/ok", Html("<p>ok</p>"));
  std::unique_ptr<ChromiumWebView> view = Make();
  ASSERT_TRUE(view);
  ASSERT_TRUE(LoadAndWait(*view, server_.Url("/ok")));
  // Read while the browser runs, as browserPid gives 0 once it is gone.
  const int pid = factory_->browserPid();
  ASSERT_GT(pid, 0);

  // Asked just before the kill, so that an answer is still owed when the browser dies.
  Task<std::optional<WebViewCapture>> capture = view->CaptureAsync(64);
  // SIGKILL cannot be caught, so the browser gets no chance to close in an orderly way.
  kill(pid, SIGKILL);
  ASSERT_TRUE(PumpUntil([&] { return capture.IsCompleted() && !errors.empty(); }));
  EXPECT_FALSE(capture.Result()) << "no picture from a dead browser, and no endless wait";
  EXPECT_FALSE(factory_->running());
  errors.clear();
  view->LoadURL(server_.Url("/ok"));
  EXPECT_TRUE(PumpUntil([&] { return !errors.empty(); })) << "a call on a dead tab fails aloud";

  // Creating a view finds the old client closed, clears it away and starts a new browser; the
  // first view stays dead.
  std::unique_ptr<ChromiumWebView> next = Make();
  ASSERT_TRUE(next);
  EXPECT_NE(factory_->browserPid(), pid);
  EXPECT_TRUE(LoadAndWait(*next, server_.Url("/ok")));
}

TEST_F(ChromiumWebViewTest, ViewsThatOutliveTheirFactoryFailAloud) {
  std::unique_ptr<ChromiumWebView> view = Make();
  ASSERT_TRUE(view);
  // Waits until the tab takes commands, so the script below meets a working view that lost its
  // browser, not one still opening.
  ASSERT_TRUE(PumpUntil([&] { return view->ready(); }));
  // Closes the browser. The view holds its client weakly and does not keep it alive.
  factory_.reset();
  view->EvaluateJS("1");
  EXPECT_TRUE(PumpUntil([&] { return !errors.empty(); }));
  // Destroying a view whose client is gone must work as well; the frames after it run whatever was
  // still due.
  view.reset();
  PumpFor(std::chrono::milliseconds(50));
}

TEST(ChromiumWebViewFactoryTest, MissingChromiumMakesNoViewAndNamesThePackage) {
  // With a runtime present, the failure comes from starting the browser and not from the check for
  // a runtime.
  Runtime runtime(std::make_unique<ManualClock>());
  ChromiumWebViewFactory::Options options;
  options.executable = "/nonexistent/chromium";
  ChromiumWebViewFactory factory(options);
  EXPECT_EQ(factory.Create("WebViewObject01"), nullptr);
  EXPECT_NE(factory.error().find("\"chromium\""), std::string::npos) << factory.error();
}

TEST(BrowserProcessTest, SandboxIsLeftOutOnlyForRoot) {
  for (bool root : {false, true}) {
    // Whether the user is root is passed in, so both cases are tested whoever runs the test.
    std::vector<std::string> args = BrowserProcess::Arguments("/tmp/profile", root);
    auto has = [&](const std::string& a) { return std::find(args.begin(), args.end(), a) != args.end(); };
    // Compared with root itself, so the switch has to be present for root and absent otherwise.
    EXPECT_EQ(has("--no-sandbox"), root);
    EXPECT_TRUE(has("--headless=new") && has("--remote-debugging-pipe") && has("--user-data-dir=/tmp/profile"));
    EXPECT_TRUE(has("--disable-background-networking") && has("--no-first-run") && has("--disable-sync"));
  }
}

TEST(WebViewMessageOriginTest, ReadsOriginsAndRefusesWhatIsNone) {
  // An address, the origin it gives and its port. Scheme and host come out in lower case, and
  // user, path and query are dropped. A default port is filled in but not written: the https case
  // has port 443 and serializes without it. What is no origin, such as a port above 65535 or one
  // with a letter in it, gives "null" and port 0.
  struct Case {
    const char* url;
    const char* serialized;
    int port;
  } cases[] = {
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080", 8080},
      {"HTTPS://Example.COM/path?q=1", "https://example.com", 443},
      {"http://user:pw@host:81/x", "http://host:81", 81},
      {"http://[::1]:9000/", "http://[::1]:9000", 9000},
      {"://", "null", 0},
      {"null", "null", 0},
      {"", "null", 0},
      {"http://host:99999/", "null", 0},
      {"http://host:80x/", "null", 0},
      {"data:text/html,hi", "null", 0},
  };
  for (const Case& c : cases) {
    WebViewMessageOrigin origin = WebViewMessageOrigin::FromUrl(c.url, true);
    EXPECT_EQ(origin.Serialized(), c.serialized) << c.url;
    EXPECT_EQ(origin.port, c.port) << c.url;
    // The flag is passed through as given, also when the address is refused.
    EXPECT_TRUE(origin.mainFrame);
  }
}

// A small editor: a title, a text area, an editable block, buttons and what their handlers saw.
const char* const kEditorPage = R"page(
<input id="title" value="초고"><textarea id="body"></textarea><div id="editor" contenteditable="true">본문</div>
<button id="save">저장</button><p id="toast"></p><p id="typed"></p><p id="hidden" style="display:none">숨김</p>
<div id="cover" style="position:fixed;left:0;top:0;width:100%;height:100%;display:none"></div>
<div style="height:4000px"></div><button id="far" onclick="LumendeckBridge.post('far tapped')">아래</button>
<script>
var inputs = 0;
document.getElementById('title').addEventListener('input', function () {
  document.getElementById('typed').textContent = 'input ' + (++inputs);
});
document.getElementById('save').addEventListener('click', function () {
  document.getElementById('toast').textContent = '저장: ' + document.getElementById('title').value;
});
</script>)page";

class ChromiumWebViewInputTest : public ChromiumWebViewTest {
 protected:
  // A view showing the editor page; null when it did not load.
  std::unique_ptr<ChromiumWebView> OpenEditor() {
    server_.Page("/editor", Html(kEditorPage));
    std::unique_ptr<ChromiumWebView> view = Make();
    if (!view) return nullptr;
    // Inside this function the name loaded means the outcome and hides the fixture's vector.
    const testing::AssertionResult loaded = LoadAndWait(*view, server_.Url("/editor"));
    EXPECT_TRUE(loaded);
    // The move has to be written out: view is part of a larger expression here, and a unique_ptr
    // cannot be copied.
    return loaded ? std::move(view) : nullptr;
  }
};

TEST_F(ChromiumWebViewInputTest, TypedTextArrivesWholeThroughThePagesInputHandlers) {
  std::unique_ptr<ChromiumWebView> view = OpenEditor();
  ASSERT_TRUE(view);
  // What is typed and what the element must then read. For #title and #editor that includes the
  // text they held before, so typing adds to it and does not replace it.
  struct Case {
    const char* selector;
    std::string typed;
    std::string reads;
  };
  const Case cases[] = {
      // Typed at the end of what the field holds, emoji and a joined family included.
      {"#title", " 첫 장 😀👨‍👩‍👧", "초고 첫 장 😀👨‍👩‍👧"},
      // Texts that would end a quoted script, and a line separator that older scripts could not hold.
      {"#body", "따옴표 ' \" 역슬래시 \\ ${x} \u2028 끝\n둘째 줄", "따옴표 ' \" 역슬래시 \\ ${x} \u2028 끝\n둘째 줄"},
      {"#editor", "에 더함", "본문에 더함"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selector);
    Result<void> typed = Answer(view->TypeIntoElement(c.selector, c.typed));
    ASSERT_TRUE(typed) << typed.error();
    EXPECT_TRUE(Reads(*view, c.selector, c.reads));
  }
  // The handler counts input events on #title, which is typed into once. Text inserted letter by
  // letter would leave a higher count.
  EXPECT_TRUE(Reads(*view, "#typed", "input 1")) << "the field heard one input, as from a keyboard";
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ChromiumWebViewInputTest, TapClicksTheElementOnceScrolledIntoView) {
  std::unique_ptr<ChromiumWebView> view = OpenEditor();
  ASSERT_TRUE(view);
  Result<void> tapped = Answer(view->TapElement("#save"));
  ASSERT_TRUE(tapped) << tapped.error();
  // The click handler ran and read the field's current value, so the tap acted as a real click on
  // the button.
  EXPECT_TRUE(Reads(*view, "#toast", "저장: 초고"));
  // #far lies below a block 4000 pixels tall, more than a screen, so the tap can hit it only after
  // the page has scrolled.
  tapped = Answer(view->TapElement("#far"));
  ASSERT_TRUE(tapped) << tapped.error();
  EXPECT_TRUE(PumpUntil([&] { return HeardText("far tapped"); }));
}

TEST_F(ChromiumWebViewInputTest, InputThatCannotBeGivenFailsSayingWhyAndSelectorsStayText) {
  std::unique_ptr<ChromiumWebView> view = OpenEditor();
  ASSERT_TRUE(view);
  // Which call to make, on what selector, and a part of the error it must give.
  struct Case {
    const char* call;
    const char* selector;
    const char* error;
  };
  const Case cases[] = {
      {"tap", "#missing", "no element matches #missing"},
      {"read", "#missing", "no element matches #missing"},
      {"tap", "#hidden", "#hidden is not shown"},
      {"type", "#save", "#save takes no text"},
      {"type", "#hidden", "#hidden takes no text"},
      // A selector that tries to end the script's string is a selector all the same.
      {"tap", "'),LumendeckBridge.post('injected", "is not a valid selector"},
      {"read", "\"+LumendeckBridge.post(\"injected\")+\"", "is not a valid selector"},
      {"type", "#title\\\"]);LumendeckBridge.post('injected');//", "is not a valid selector"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selector);
    // Made a string so that the comparisons below look at the text and not at pointers.
    const std::string call = c.call;
    std::string error;
    if (call == "read") {
      Result<std::string> read = Answer(view->ElementText(c.selector));
      ASSERT_FALSE(read);
      error = read.error();
    } else {
      Result<void> done =
          call == "tap" ? Answer(view->TapElement(c.selector)) : Answer(view->TypeIntoElement(c.selector, "x"));
      ASSERT_FALSE(done);
      error = done.error();
    }
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  // Something over the button takes the tap a user would give it.
  view->EvaluateJS("document.getElementById('cover').style.display='block'");
  // #cover is fixed over the whole viewport and was hidden until now. The error names it by tag
  // and id.
  Result<void> covered = Answer(view->TapElement("#save"));
  ASSERT_FALSE(covered);
  EXPECT_NE(covered.error().find("#save is covered by div#cover"), std::string::npos) << covered.error();
  // Still empty, so the refused tap sent no click to the button.
  EXPECT_TRUE(Reads(*view, "#toast", ""));
  // Gives a post from any of the selectors above time to arrive before its absence is checked.
  PumpFor(std::chrono::milliseconds(100));
  EXPECT_FALSE(HeardText("injected"));
}

TEST_F(ChromiumWebViewTest, KeyboardRaisesTheViewportsBottomAboveTheBottomMargin) {
  // The page writes down its own innerHeight at load and on each resize, so the test reads the
  // height the page was really laid out in, not the one the view worked out.
  server_.Page("/size", Html("<p id=\"h\"></p><script>function s(){h.textContent=String(innerHeight)}"
                             "addEventListener('resize',s);s();</script>"));
  std::unique_ptr<ChromiumWebView> view = Make();
  ASSERT_TRUE(view);
  view->SetMargins(0, 100, 0, 200);
  ASSERT_TRUE(LoadAndWait(*view, server_.Url("/size")));
  const int full = view->viewHeight();
  ASSERT_TRUE(Reads(*view, "#h", std::to_string(full)));
  // The bottom edge rises by the larger of keyboard and bottom margin. With the margin at 200, a
  // keyboard of 150 changes nothing, one of 500 takes 500 - 200 = 300 from the page, and 0 gives
  // it all back.
  struct Case {
    int keyboard;
    int height;
  };
  // The keyboard covers the bottom margin first; taller, it takes from the page.
  const Case cases[] = {{150, full}, {500, full - 300}, {0, full}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyboard);
    view->SetKeyboardHeight(c.keyboard);
    EXPECT_EQ(view->KeyboardHeight(), c.keyboard);
    // The view's own height changes within the call; the page follows later, so its height is
    // waited for.
    EXPECT_EQ(view->viewHeight(), c.height);
    EXPECT_TRUE(Reads(*view, "#h", std::to_string(c.height)));
  }
}

TEST_F(ChromiumWebViewTest, InputCallsOfAViewDestroyedFirstAreAnsweredWithAnError) {
  std::unique_ptr<ChromiumWebView> view = Make();
  ASSERT_TRUE(view);
  // Asked before the tab exists, so that the answer can only come from the view's end.
  Task<Result<std::string>> read = view->ElementText("#title");
  Task<Result<void>> tap = view->TapElement("#save");
  // The tasks are held by the test and outlive the view. Their errors still need frames to arrive,
  // hence the pumping.
  view.reset();
  ASSERT_TRUE(PumpUntil([&] { return read.IsCompleted() && tap.IsCompleted(); }));
  EXPECT_FALSE(read.Result());
  EXPECT_FALSE(tap.Result());
}

}  // namespace
}  // namespace platform
