/*
 * Drives the DevTools client against a browser that the test plays itself over two pipes. A test
 * sends commands through the client, takes them off the pipe with NextCommand, and writes replies,
 * events or garbage back by hand. The client reads on a thread of its own, while handlers run when
 * the runtime ticks, so the tests step frames until an expected result shows or a real-time limit
 * passes. Reply and event handlers append to one list, so that order and count can be checked
 * together.
 */
#include "platform/webview/devtools_client.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/runtime.h"

namespace platform {
namespace {

using Json = nlohmann::json;

// The browser's side of the two pipes, played by the test itself.
class FakeBrowser {
 public:
  FakeBrowser() {
    EXPECT_EQ(pipe(commands_), 0);
    EXPECT_EQ(pipe(answers_), 0);
  }
  ~FakeBrowser() { Close(); }

  int toBrowser() const { return commands_[1]; }
  int fromBrowser() const { return answers_[0]; }

  // The next command the client wrote; nothing when none came within the wait.
  std::optional<Json> NextCommand(std::chrono::milliseconds wait = std::chrono::milliseconds(2000)) {
    const auto end = std::chrono::steady_clock::now() + wait;
    while (true) {
      // One read may bring several messages or only part of one, so the buffer is searched before
      // the pipe. With "A\0B\0" buffered, the first call returns A and leaves "B\0", and the next
      // call returns B without reading.
      if (size_t nul = buffer_.find('\0'); nul != std::string::npos) {
        std::string text = buffer_.substr(0, nul);
        buffer_.erase(0, nul + 1);
        return Json::parse(text);
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd fd{commands_[0], POLLIN, 0};
      // A poll that timed out or was interrupted goes round again; the deadline check above
      // decides whether to give up.
      if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) continue;
      char chunk[4096];
      const ssize_t n = read(commands_[0], chunk, sizeof chunk);
      // Zero bytes mean that the client closed its writing end, so no further command can come.
      if (n <= 0) return std::nullopt;
      buffer_.append(chunk, static_cast<size_t>(n));
    }
  }
  void Write(const std::string& text) {
    std::string message = text;
    // The NUL is what ends a message on this wire; without it the client would go on waiting for
    // the rest.
    message.push_back('\0');
    ASSERT_EQ(write(answers_[1], message.data(), message.size()), static_cast<ssize_t>(message.size()));
  }
  void Reply(const Json& command, Json result = Json::object()) {
    Write(Json{{"id", command["id"]}, {"result", std::move(result)}}.dump());
  }
  // The client's ends are the client's to close; these are ours.
  void Close() {
    // Each descriptor becomes -1 once closed, because tests hang up early and both destructors
    // call Close again. A second close of the same number could hit a descriptor opened since.
    for (int* fd : {&commands_[0], &answers_[1]}) {
      if (*fd >= 0) close(*fd);
      *fd = -1;
    }
  }

 private:
  // In each pair [0] is the read end and [1] the write end. The client gets commands_[1] and
  // answers_[0]; this side keeps commands_[0] and answers_[1].
  int commands_[2] = {-1, -1};
  int answers_[2] = {-1, -1};
  std::string buffer_;
};

class DevToolsClientTest : public testing::Test {
 protected:
  // The runtime owns the clock, and clock_ is only a way to advance it. It must stay declared
  // before runtime_, whose initializer reads it.
  DevToolsClientTest() : clock_(new ManualClock), runtime_(std::unique_ptr<Clock>(clock_)) {}
  // The browser hangs up first, so that the client need not wait for it.
  ~DevToolsClientTest() override {
    browser_.Close();
    client_.reset();
  }

  std::unique_ptr<DevToolsClient>& Make(std::chrono::milliseconds timeout = DevToolsClient::kCommandTimeout) {
    client_ = std::make_unique<DevToolsClient>(browser_.toBrowser(), browser_.fromBrowser(), timeout);
    return client_;
  }
  // Gives up after five real seconds, however far the manual clock has moved. The condition is
  // tested before the first tick, so one that already holds costs no frame. The sleep leaves the
  // I/O thread time to post what it read.
  bool FramesUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      clock_->Advance(1.0 / 60);
      runtime_.Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // For checks that nothing happens, where there is no condition to wait for. Frames(20) lets at
  // least 40 ms of real time pass.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock_->Advance(1.0 / 60);
      runtime_.Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  ManualClock* clock_;
  Runtime runtime_;
  FakeBrowser browser_;
  std::unique_ptr<DevToolsClient> client_;
  std::vector<std::string> heard;
};

TEST_F(DevToolsClientTest, AnswersAndEventsArriveInTheBrowsersOrderPastWhatIsNoMessage) {
  auto& client = Make();
  // The returned handle is not kept, and the event is still expected below: letting go of the
  // handle must not end the listener.
  client->Listen("s1", [&](const DevToolsEvent& e) { heard.push_back("event " + e.method); }, {});
  client->Send("s1", "Page.navigate", {{"url", "http://127.0.0.1/"}}, [&](const DevToolsReply& r) {
    heard.push_back("navigate " + (r.ok() ? r.result.value("frameId", "") : r.error));
  });
  client->Send("", "Browser.getVersion", {},
               [&](const DevToolsReply& r) { heard.push_back("version " + r.result.value("product", "")); });
  std::optional<Json> navigate = browser_.NextCommand();
  std::optional<Json> version = browser_.NextCommand();
  ASSERT_TRUE(navigate && version);
  EXPECT_EQ((*navigate)["sessionId"], "s1");
  EXPECT_EQ((*navigate)["params"]["url"], "http://127.0.0.1/");
  EXPECT_FALSE(version->contains("sessionId"));

  // Only this event and the last two messages may reach a handler. The four between are broken
  // JSON, an array, an event for a session nobody listens to and an id that is no number; each
  // must be skipped without losing what follows.
  browser_.Write(R"({"method":"Page.loadEventFired","params":{},"sessionId":"s1"})");
  browser_.Write("not json at all");
  browser_.Write("[1,2,3]");
  browser_.Write(R"({"method":"Page.loadEventFired","params":{},"sessionId":"nobody"})");
  browser_.Write(R"({"id":"x","result":{}})");
  // The second command is answered first, so the handlers have to follow the order of the answers,
  // not that of the commands.
  browser_.Reply(*version, {{"product", "Chrome/1"}});
  // Of the error object only the message is expected in the reply, which is enough to make ok()
  // false.
  browser_.Write(Json{{"id", (*navigate)["id"]}, {"error", {{"code", -32000}, {"message", "boom"}}}}.dump());
  ASSERT_TRUE(FramesUntil([&] { return heard.size() == 3; }));
  EXPECT_EQ(heard, (std::vector<std::string>{"event Page.loadEventFired", "version Chrome/1", "navigate boom"}));
}

TEST_F(DevToolsClientTest, BarrierHoldsEveryLaterCommandUntilItsAnswer) {
  auto& client = Make();
  client->Send(
      "", "Storage.clearCookies", {}, [&](const DevToolsReply&) { heard.push_back("cleared"); },
      DevToolsClient::Order::Barrier);
  // Another session's command is held back too, since a barrier covers the whole client.
  client->Send("s1", "Page.navigate", {}, [&](const DevToolsReply&) { heard.push_back("navigated"); });
  std::optional<Json> clear = browser_.NextCommand();
  ASSERT_TRUE(clear);
  EXPECT_EQ((*clear)["method"], "Storage.clearCookies");
  EXPECT_FALSE(browser_.NextCommand(std::chrono::milliseconds(200))) << "the load waits for the clearing";

  browser_.Reply(*clear);
  ASSERT_TRUE(FramesUntil([&] { return !heard.empty(); }));
  // The held command needs no new Send: the reply to the barrier releases it.
  std::optional<Json> navigate = browser_.NextCommand();
  ASSERT_TRUE(navigate);
  EXPECT_EQ((*navigate)["method"], "Page.navigate");
  browser_.Reply(*navigate);
  ASSERT_TRUE(FramesUntil([&] { return heard.size() == 2; }));
  EXPECT_EQ(heard, (std::vector<std::string>{"cleared", "navigated"}));
}

TEST_F(DevToolsClientTest, SilentBrowserTimesOutOnceAndItsLateAnswerIsDropped) {
  auto& client = Make(std::chrono::milliseconds(100));
  client->Send("", "Page.captureScreenshot", {}, [&](const DevToolsReply& r) { heard.push_back(r.error); });
  std::optional<Json> command = browser_.NextCommand();
  ASSERT_TRUE(command);
  ASSERT_TRUE(FramesUntil([&] { return !heard.empty(); }));
  EXPECT_EQ(heard, std::vector<std::string>{"the browser did not answer in time"});
  // This answer carries the id of a command that has already failed. Running its handler again
  // would give one command two replies.
  browser_.Reply(*command);
  Frames(20);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(DevToolsClientTest, BrowserThatHangsUpFailsWhatWaitsAndWhatComesAfter) {
  auto& client = Make();
  int closed = 0;
  client->Listen("s1", {}, [&] { ++closed; });
  client->Send("s1", "Runtime.evaluate", {}, [&](const DevToolsReply& r) { heard.push_back("waiting: " + r.error); });
  ASSERT_TRUE(browser_.NextCommand());
  browser_.Close();
  ASSERT_TRUE(FramesUntil([&] { return client->closed(); }));
  // No tick lies between closed() turning true and these checks, so the failed reply and onClosed
  // must have run by then.
  EXPECT_EQ(heard, std::vector<std::string>{"waiting: the browser is gone"});
  EXPECT_EQ(closed, 1);

  // A command sent after the hang-up also fails through a later frame, so a caller never has its
  // handler run while it is still inside Send.
  client->Send("s1", "Runtime.evaluate", {}, [&](const DevToolsReply& r) { heard.push_back("later: " + r.error); });
  EXPECT_EQ(heard.size(), 1u) << "never inside Send";
  ASSERT_TRUE(FramesUntil([&] { return heard.size() == 2; }));
  EXPECT_EQ(heard.back(), "later: the browser is gone");
  EXPECT_EQ(closed, 1);
}

TEST_F(DevToolsClientTest, NothingReachesHandlersOfAClientThatIsGone) {
  auto& client = Make();
  Disposable listening = client->Listen("s1", [&](const DevToolsEvent&) { heard.push_back("event"); }, {});
  client->Send("s1", "Page.enable", {}, [&](const DevToolsReply&) { heard.push_back("reply"); });
  std::optional<Json> enable = browser_.NextCommand();
  ASSERT_TRUE(enable);
  browser_.Write(R"({"method":"Page.frameNavigated","params":{},"sessionId":"s1"})");
  browser_.Reply(*enable);
  browser_.Close();
  // The I/O thread may have posted both already; they find no client.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // No frame has run since the browser wrote, so whatever was posted is still queued in the
  // runtime when the client goes.
  client.reset();
  // The handle outlives its client here, and disposing of it must then have no effect.
  listening.Dispose();
  Frames(10);
  EXPECT_TRUE(heard.empty());
}

TEST_F(DevToolsClientTest, EndedListenerHearsNothingMore) {
  auto& client = Make();
  Disposable listening = client->Listen("s1", [&](const DevToolsEvent& e) { heard.push_back(e.method); }, {});
  browser_.Write(R"({"method":"First","params":{},"sessionId":"s1"})");
  ASSERT_TRUE(FramesUntil([&] { return heard.size() == 1; }));
  listening.Dispose();
  browser_.Write(R"({"method":"Second","params":{},"sessionId":"s1"})");
  Frames(20);
  EXPECT_EQ(heard, std::vector<std::string>{"First"});
}

TEST_F(DevToolsClientTest, TextWithLoneSurrogatesArrivesWithReplacementCharacters) {
  auto& client = Make();
  client->Listen("s1", [&](const DevToolsEvent& e) { heard.push_back(e.params.value("payload", "(none)")); }, {});
  struct Case {
    const char* written;  // the payload as the browser writes it in JSON
    std::string payload;
  } cases[] = {
      {R"(a\ud800b)", "a\uFFFDb"},
      {R"(\udc00)", "\uFFFD"},
      {R"(cut\ud83c)", "cut\uFFFD"},
      {R"(\ud83c\u0041)", "\uFFFDA"},
      {R"(\ud83c\udf19 \ud800)", "\U0001F319 \uFFFD"},
      // An escaped backslash before "ud800" is text, not an escape.
      {R"(\\ud800 \\\ud800)", "\\ud800 \\\uFFFD"},
      {"raw \xff byte \\ud800", "raw \uFFFD byte \uFFFD"},
      {R"(\ud83c\udf19 whole)", "\U0001F319 whole"},
  };
  for (const Case& c : cases)
    browser_.Write(std::string(R"({"method":"Runtime.bindingCalled","params":{"payload":")") + c.written +
                   R"("},"sessionId":"s1"})");
  ASSERT_TRUE(FramesUntil([&] { return heard.size() == std::size(cases); })) << heard.size() << " arrived";
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(heard[i], cases[i].payload) << cases[i].written;

  client->Send("s1", "Runtime.evaluate", {},
               [&](const DevToolsReply& r) { heard.push_back("answer " + r.result.value("value", "(none)")); });
  std::optional<Json> evaluate = browser_.NextCommand();
  ASSERT_TRUE(evaluate);
  // Replies need the same repair as events, so a lone low surrogate is sent in a result as well.
  browser_.Write("{\"id\":" + (*evaluate)["id"].dump() + R"(,"result":{"value":"x\udfff"}})");
  ASSERT_TRUE(FramesUntil([&] { return heard.size() == std::size(cases) + 1; }));
  EXPECT_EQ(heard.back(), "answer x\uFFFD");
}

}  // namespace
}  // namespace platform
