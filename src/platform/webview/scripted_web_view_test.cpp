/*
 * Checks the scripted web view and its factory by making calls, ticking a hand-driven runtime and
 * comparing what the callbacks heard. Script answers and loads must stay silent until a frame
 * runs, while a post made directly by the page arrives at once. Several tests destroy the view at
 * an awkward moment, before its answers are due or inside its own callback, and then look at what
 * still arrives. The rest cover message origins, the journal file, the factory's choice of current
 * view and input to page elements.
 */
#include "platform/webview/scripted_web_view.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"

namespace platform {
namespace {

class ScriptedWebViewTest : public testing::Test {
 protected:
  // The runtime owns the clock; clock_ stays valid for as long as runtime_ does.
  ScriptedWebViewTest() : clock_(new ManualClock), runtime_(std::unique_ptr<Clock>(clock_)) {}
  // One tick is enough for whatever was posted before it, as all the work here runs on the test's
  // own thread.
  void Frame() {
    clock_->Advance(1.0 / 60);
    runtime_.Tick();
  }
  std::unique_ptr<WebView> Make(ScriptedWebViewFactory& factory) {
    std::unique_ptr<WebView> view = factory.Create("WebViewObject01");
    WebViewCallbacks callbacks;
    callbacks.onMessage = [this](const std::string& m) { messages.push_back(m); };
    callbacks.onLoaded = [this](const std::string& url) { loaded.push_back(url); };
    view->Init(callbacks, {});
    return view;
  }

  ManualClock* clock_;
  Runtime runtime_;
  std::vector<std::string> messages;
  std::vector<std::string> loaded;
};

TEST_F(ScriptedWebViewTest, PagesAnswerScriptsAndLoadsOnTheNextFrame) {
  ScriptedWebViewFactory factory;
  factory.AnswerScripts("querySelector('pre')", {"<b>x</b>", "x"});
  std::unique_ptr<WebView> view = Make(factory);
  view->LoadURL("http://127.0.0.1/auth/kakao");
  view->EvaluateJS("document.querySelector('pre')");
  // This script contains no registered fragment, so it must add nothing to the messages compared
  // below.
  view->EvaluateJS("somethingElse()");
  EXPECT_TRUE(loaded.empty());
  EXPECT_TRUE(messages.empty()) << "a page answers after the call, as a browser's does";
  Frame();
  EXPECT_EQ(loaded, std::vector<std::string>{"http://127.0.0.1/auth/kakao"});
  EXPECT_EQ(messages, (std::vector<std::string>{"<b>x</b>", "x"}));

  // No answer is registered for this one: a script that mentions navigator.userAgent gets the
  // agent by itself. Init was given empty options, hence the default.
  view->EvaluateJS("LumendeckBridge.post('ua=' + navigator.userAgent)");
  Frame();
  EXPECT_EQ(messages.back(), std::string("ua=") + ScriptedWebView::kDefaultUserAgent);
}

TEST_F(ScriptedWebViewTest, DestroyedViewDeliversNothingAndItsRecordStays) {
  ScriptedWebViewFactory factory;
  factory.AnswerScripts("pre", {"late"});
  std::unique_ptr<WebView> view = Make(factory);
  view->EvaluateJS("pre");
  view->ClearCookies();
  EXPECT_EQ(factory.Last(), view.get());
  // The answer to "pre" is already queued at this point; the frame below must find the view gone
  // and drop it.
  view.reset();
  EXPECT_EQ(factory.Last(), nullptr);
  Frame();
  EXPECT_TRUE(messages.empty());
  ASSERT_EQ(factory.records().size(), 1u);
  const ScriptedWebViewRecord& record = *factory.records()[0];
  EXPECT_TRUE(record.destroyed);
  // The calls are Init, EvaluateJS, ClearCookies and Destroyed, so this compares 2 with 3. Had
  // ClearCookies not been recorded, IndexOf would return 4 and the check would fail.
  EXPECT_LT(record.IndexOf("ClearCookies"), record.IndexOf("Destroyed"));
  EXPECT_EQ(record.Count("EvaluateJS"), 1u);
}

TEST_F(ScriptedWebViewTest, PostThatClosesTheViewEndsTheRestOfItsPosts) {
  ScriptedWebViewFactory factory;
  factory.AnswerScripts("pre", {"first", "second"});
  std::unique_ptr<WebView> view = factory.Create("WebViewObject01");
  WebViewCallbacks callbacks;
  callbacks.onMessage = [&](const std::string& m) {
    messages.push_back(m);
    // The view goes while its own callback is running and with "second" still to be delivered.
    view.reset();
  };
  view->Init(callbacks, {});
  view->EvaluateJS("pre");
  Frame();
  EXPECT_EQ(messages, std::vector<std::string>{"first"});
}

TEST_F(ScriptedWebViewTest, PostsCarryTheShownPagesOriginAsTheMainFrames) {
  ScriptedWebViewFactory factory;
  std::unique_ptr<WebView> view = factory.Create("WebViewObject01");
  std::vector<std::string> heard;
  WebViewCallbacks callbacks;
  callbacks.onMessageFrom = [&](const std::string& m, const WebViewMessageOrigin& origin) {
    heard.push_back(m + " " + origin.Serialized() + (origin.mainFrame ? " main" : " frame"));
  };
  callbacks.onMessage = [&](const std::string& m) { heard.push_back(m); };
  view->Init(callbacks, {});
  view->LoadURL("http://127.0.0.1:8080/auth/kakao?x=1");
  // No frame is needed: the address is set as soon as LoadURL is called, and this post is
  // delivered inside the call. The origin keeps the port but neither path nor query, and the
  // origin-aware callback hears the text first.
  factory.Last()->PostMessage("done");
  EXPECT_EQ(heard, (std::vector<std::string>{"done http://127.0.0.1:8080 main", "done"}));
}

TEST_F(ScriptedWebViewTest, AnswersMayComeFromAnotherDocument) {
  ScriptedWebViewFactory factory;
  factory.AnswerScriptsFrom("pre", {"framed"}, WebViewMessageOrigin::FromUrl("http://other.test:9", false));
  // Both answers match the same script and are posted in the order they were added. This one comes
  // from another site but as a main frame, which is why onMessage hears it as well.
  factory.AnswerScriptsFrom("pre", {"foreign"}, WebViewMessageOrigin::FromUrl("http://other.test:9", true));
  std::unique_ptr<WebView> view = factory.Create("WebViewObject01");
  std::vector<std::string> heard;
  WebViewCallbacks callbacks;
  callbacks.onMessageFrom = [&](const std::string& m, const WebViewMessageOrigin& origin) {
    heard.push_back(m + " " + origin.Serialized() + (origin.mainFrame ? " main" : " frame"));
  };
  callbacks.onMessage = [&](const std::string& m) { heard.push_back(m); };
  view->Init(callbacks, {});
  view->LoadURL("http://127.0.0.1:8080/auth/kakao");
  view->EvaluateJS("pre");
  Frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"framed http://other.test:9 frame", "foreign http://other.test:9 main",
                                             "foreign"}))
      << "a frame's text reaches only the origin-aware callback";
}

TEST_F(ScriptedWebViewTest, JournalKeepsAddressesWithoutTheirQuery) {
  const std::filesystem::path journal =
      std::filesystem::temp_directory_path() / ("lumendeck_webview_" + std::to_string(::getpid()) + ".jsonl");
  // A file left by an earlier process with the same id would put its lines before the expected
  // ones, as the journal appends.
  std::filesystem::remove(journal);
  {
    // The inner scope destroys the view, then the factory, so that the destroy line is written
    // before the file is read.
    ScriptedWebViewFactory factory{EventJournal(journal)};
    std::unique_ptr<WebView> view = Make(factory);
    view->LoadURL("http://127.0.0.1/pay?token=secret#frag");
  }
  std::ifstream in(journal);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  std::filesystem::remove(journal);
  // No frame ran, and the load is there all the same: it is journaled when asked for, not when it
  // finishes. Everything from the "?" on is cut, the fragment included.
  EXPECT_EQ(text,
            "{\"event\":\"create\",\"view\":\"WebViewObject01\"}\n"
            "{\"event\":\"load\",\"view\":\"WebViewObject01\",\"url\":\"http://127.0.0.1/pay\"}\n"
            "{\"event\":\"destroy\",\"view\":\"WebViewObject01\"}\n");
}

TEST_F(ScriptedWebViewTest, CurrentIsTheShownViewMadeLastThatStillExists) {
  ScriptedWebViewFactory factory;
  EXPECT_EQ(factory.Current(), nullptr);
  std::unique_ptr<WebView> first = Make(factory);
  EXPECT_EQ(factory.Current(), nullptr) << "a view is nobody's until it is shown";
  first->SetVisibility(true);
  EXPECT_EQ(factory.Current(), first.get());
  std::unique_ptr<WebView> second = Make(factory);
  second->SetVisibility(true);
  EXPECT_EQ(factory.Current(), second.get());
  second->SetVisibility(false);
  EXPECT_EQ(factory.Current(), first.get()) << "a hidden view gives the screen back to the one below";
  // Shown again before it is destroyed, so that only its lapsed token, not its visibility, can
  // rule it out.
  second->SetVisibility(true);
  second.reset();
  EXPECT_EQ(factory.Current(), first.get());
  first.reset();
  EXPECT_EQ(factory.Current(), nullptr);
}

TEST_F(ScriptedWebViewTest, InputCallsAnswerFromTheElementsOnTheNextFrame) {
  ScriptedWebViewFactory factory;
  std::unique_ptr<WebView> made = Make(factory);
  // The cast holds because this factory makes nothing but ScriptedWebView.
  auto& view = static_cast<ScriptedWebView&>(*made);
  view.elements["#title"] = {"초고", true, true};
  view.elements["#save"] = {"저장", false, true};
  view.elements["#dialog"] = {"닫기", false, false};
  struct Case {
    const char* call;
    const char* selector;
    const char* typed;
    // The error, or empty for an answer.
    const char* error;
    const char* text;
  };
  // The rows run in order on one view and build on each other: the text typed into #title in the
  // fourth row is part of what the seventh reads. A hidden element refuses taps and typing but can
  // still be read.
  const Case cases[] = {
      {"tap", "#save", "", "", ""},
      {"tap", "#missing", "", "no element matches #missing", ""},
      {"tap", "#dialog", "", "#dialog is not shown", ""},
      {"type", "#title", " 한 줄 😀", "", ""},
      {"type", "#save", "x", "#save takes no text", ""},
      {"type", "#dialog", "x", "#dialog is not shown", ""},
      {"read", "#title", "", "", "초고 한 줄 😀"},
      {"read", "#dialog", "", "", "닫기"},
      {"read", "#missing", "", "no element matches #missing", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.call) + " " + c.selector);
    // Both tasks start out completed and each row replaces one of them. If they are not both
    // complete right after the call, the new one is the one pending.
    Task<Result<std::string>> answer = Task<Result<std::string>>::FromResult(std::string());
    Task<Result<void>> done = Task<Result<void>>::FromResult(Done{});
    const std::string call = c.call;
    if (call == "read")
      answer = view.ElementText(c.selector);
    else
      done = call == "tap" ? view.TapElement(c.selector) : view.TypeIntoElement(c.selector, c.typed);
    EXPECT_FALSE(answer.IsCompleted() && done.IsCompleted()) << "answers come on a later frame, as a page's";
    Frame();
    ASSERT_TRUE(answer.IsCompleted() && done.IsCompleted());
    // The task a row did not use holds a success, so it adds no error of its own.
    const std::string error = !answer.Result() ? answer.Result().error() : done.Result().error();
    EXPECT_EQ(error, c.error);
    if (call == "read" && answer.Result()) {
      EXPECT_EQ(answer.Result().value(), c.text);
    }
  }
  // A tap is noted before its element is looked up, so the two refused ones count too.
  EXPECT_EQ(view.record().Count("TapElement "), 3u);
  // The first of the two spaces separates selector and text in the record; the second belongs to
  // the typed text.
  EXPECT_EQ(view.record().Count("TypeIntoElement #title  한 줄 😀"), 1u);
  EXPECT_EQ(view.elements["#save"].text, "저장") << "a refused typing changes nothing";
}

TEST_F(ScriptedWebViewTest, AnInputCallIsAnsweredWhenTheViewIsGoneByThen) {
  ScriptedWebViewFactory factory;
  std::unique_ptr<WebView> view = Make(factory);
  // The lookup fails within this call, and only the finished answer waits for the frame, so
  // destroying the view cannot leave the task pending.
  Task<Result<std::string>> answer = view->ElementText("#missing");
  view.reset();
  Frame();
  ASSERT_TRUE(answer.IsCompleted());
  EXPECT_FALSE(answer.Result());
}

}  // namespace
}  // namespace platform
