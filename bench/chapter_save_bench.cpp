// A 200,000-character Korean chapter in the chapter editor: the backend's editor page in headless Chromium, the
// loopback backend over real sockets, preferences on SQLite as the driver keeps them, frames run one after another
// on the wall clock as the driver runs them.
//
// Saving by hand through the page: the wall time of each of the three reads (title, length, body), of the request
// with its answer, and of the local copy's one Save, beside a bare Runtime.evaluate handing the body over and a
// bare libcurl POST of the same form (ratios), and the whole save from the page's command to its end (the media
// pruning after the answer included); the longest main-thread frame while saving. The first read waits behind the
// still picture the editor takes of the page before reading, and decoding that picture on the main thread is where
// a profile finds the longest frames. Opening the chapter with such a local copy kept: the resend, the page and its
// handshake, until the page shows the text; the longest frame while opening. Each run checks that the text arrived
// whole where it went.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/host/game_manager.h"
#include "app/states/abstract_game_state.h"
#include "backend/stores/account_store.h"
#include "home/main/state_main.h"
#include "net/http_connector.h"
#include "platform/base/result.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/runtime.h"
#include "platform/text/utf16.h"
#include "platform/webview/browser_process.h"
#include "platform/webview/web_view.h"
#include "services/webview/web_script.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "testing/sample_chapter.h"
#include "testing/test_host.h"
#include "writing/editor/book_chapter_state_param.h"
#include "writing/editor/chapter_local_copy.h"
#include "writing/editor/state_book_chapter_editor.h"

namespace {

using Clock = std::chrono::steady_clock;
using GameState::StateBookChapterEditor;

constexpr int kUnits = 200000;
constexpr int kSaves = 5;
constexpr double kMaxSeconds = 120;
constexpr const char* kTitle = "긴 회차의 밤 🌙";
constexpr const char* kSavePath = "/api/storetemporarychapter_V2";

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// kUnits UTF-16 units of Hangul syllables, with a blank between words and a line break between paragraphs.
std::string LongKoreanChapter() {
  std::string text;
  text.reserve(kUnits * 3);
  for (int i = 0; i < kUnits; ++i) {
    if (i % 241 == 240)
      text += '\n';
    else if (i % 7 == 6)
      text += ' ';
    else
      platform::text::AppendUtf8(text, U'\uAC00' + static_cast<char32_t>((i * 37) % 11172));
  }
  return text;
}

size_t Collect(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

// The client's save request sent once more by libcurl alone: the same form, the same authorization, nothing else.
platform::Result<double> BarePostSeconds(const std::string& base, const backend::RecordedRequest& request) {
  CURL* curl = curl_easy_init();
  if (!curl) return platform::Fail("libcurl did not start");
  std::string form;
  for (const auto& [name, value] : request.fields) {
    char* escaped = curl_easy_escape(curl, value.c_str(), static_cast<int>(value.size()));
    form += (form.empty() ? "" : "&") + name + "=" + escaped;
    curl_free(escaped);
  }
  curl_slist* headers = nullptr;
  if (request.authorization) headers = curl_slist_append(headers, ("Authorization: " + *request.authorization).c_str());
  std::string reply;
  const std::string url = base + request.path;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, form.c_str());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(form.size()));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
  const auto start = Clock::now();
  const CURLcode code = curl_easy_perform(curl);
  const double seconds = Since(start);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  if (code != CURLE_OK || status != 200 || reply.find(R"("err":0)") == std::string::npos)
    return platform::Fail("the bare POST was not taken: " + reply.substr(0, 200));
  return seconds;
}

// Frames one after another, each a frame of the time it followed, as the driver's loop runs them; the longest one
// is kept.
class WallFrames {
 public:
  explicit WallFrames(testhost::TestHost& host) : host_(host), last_(Clock::now()) {}

  bool Until(const std::function<bool()>& done) {
    const auto giveUp = Clock::now() + std::chrono::duration<double>(kMaxSeconds);
    while (!done()) {
      if (Clock::now() > giveUp) return false;
      Frame();
    }
    return true;
  }
  // The longest frame since the last call.
  double TakeLongest() { return std::exchange(longest_, 0); }

 private:
  void Frame() {
    const auto start = Clock::now();
    host_.RunFrameAfter(std::max(1e-4, std::chrono::duration<double>(start - last_).count()));
    longest_ = std::max(longest_, Since(start));
    last_ = start;
    // Leaves the core to the browser and the sockets' threads for a moment.
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }

  testhost::TestHost& host_;
  Clock::time_point last_;
  double longest_ = 0;
};

// A client signed in as the sample writer, preferences in an SQLite file of its own, web views in Chromium.
class EditorBench {
 public:
  EditorBench()
      : folder_(std::filesystem::temp_directory_path() / ("chapter_save_bench_" + std::to_string(getpid()))),
        text_(LongKoreanChapter()) {
    std::filesystem::create_directories(folder_);
    testhost::TestHost::Options options = testhost::WithRealBrowser(testhost::FeatureFixture::HostOptions());
    testhost::FeatureFixture::WithPreference("Tutorial", 1)(options);
    options.prefsFile = folder_ / "prefs.db";
    host_ = std::make_unique<testhost::TestHost>(std::move(options));
    frames_ = std::make_unique<WallFrames>(*host_);
  }
  ~EditorBench() {
    frames_.reset();
    host_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  EditorBench(const EditorBench&) = delete;
  EditorBench& operator=(const EditorBench&) = delete;

  testhost::TestHost& host() { return *host_; }
  GameManager& gm() { return host_->host(); }
  WallFrames& frames() { return *frames_; }
  const std::string& text() const { return text_; }
  const testhost::SampleChapter& sample() const { return sample_; }

  // The main screen, the sample writer signed in, and a chapter begun in one of the writer's books.
  platform::Result<void> Prepare() {
    gm().ChangeStateAsync<GameState::StateMain>(
        std::make_shared<LoadStateParam>(GameState::AbstractGameState::STOP_TWEENING));
    if (!host_->RunFramesUntil([&] { return gm().GetCurrent<GameState::StateMain>() && !gm().IsChanging(); }, 60))
      return platform::Fail("the main screen did not come");
    std::optional<int> signedIn;
    gm().CurrentWorld()->Login(backend::AccountStore::kSampleWriterNickname, [&](int r) { signedIn = r; });
    if (!host_->RunFramesUntil([&] { return signedIn.has_value() && host_->ExchangesInFlight() == 0; }, 60) ||
        *signedIn != 0)
      return platform::Fail("the sample writer did not sign in");
    platform::Result<testhost::SampleChapter> sample = testhost::SampleChapter::Begin(*host_);
    if (!sample) return platform::Fail(sample.error());
    sample_ = *sample;
    return {};
  }

  ChapterLocalCopy LocalCopy() {
    return ChapterLocalCopy(platform::Runtime::Instance().prefs(), gm().CurrentWorld()->NickNameForTracking(),
                            sample_.book.book_key, sample_.chapter.chapter_key);
  }

  // Pushes the editor and runs until its page has answered the handshake and the push has ended.
  platform::Result<StateBookChapterEditor*> Enter() {
    auto param = BookChapterStateParam::FromEmptyChapter(sample_.chapter, sample_.book.book_key, sample_.book.title,
                                                         gm().CurrentState());
    gm().PushStateAsync<StateBookChapterEditor>(param);
    StateBookChapterEditor* editor = nullptr;
    bool pushed = false;
    // Over once the editor is in front, or once it has been and the push dropped it.
    if (!frames_->Until([&] {
          editor = gm().GetCurrent<StateBookChapterEditor>();
          pushed = pushed || editor;
          return pushed && !gm().IsChanging();
        }))
      return platform::Fail("the editor's push did not end");
    if (!editor || !editor->isLoaded) return platform::Fail("the editor did not open its page");
    return editor;
  }

  // The page's body as one Runtime.evaluate hands it back, once the answer is in.
  platform::Result<std::string> BodyOfPage() {
    platform::WebView* view =
        platform::Runtime::Instance().webViews() ? platform::Runtime::Instance().webViews()->Current() : nullptr;
    if (!view) return platform::Fail("no web view is shown");
    platform::Task<platform::Result<std::string>> body = view->ElementText("#body");
    if (!frames_->Until([&] { return body.IsCompleted(); })) return platform::Fail("the page did not answer");
    return body.Result();
  }

  // The save requests since the last ClearRequests.
  std::vector<backend::RecordedRequest> Saves() {
    std::vector<backend::RecordedRequest> saves;
    for (backend::RecordedRequest& r : host_->server().Requests())
      if (r.path == kSavePath) saves.push_back(std::move(r));
    return saves;
  }
  // An error unless exactly one save of the whole text went out and was answered.
  platform::Result<backend::RecordedRequest> OneWholeSave() {
    std::vector<backend::RecordedRequest> saves = Saves();
    if (saves.size() != 1) return platform::Fail(std::to_string(saves.size()) + " save requests went out, not one");
    if (saves[0].Field("content") != text_ || saves[0].Field("chapter_title") != kTitle)
      return platform::Fail("the save did not carry the whole text");
    if (saves[0].replyStatus != 200)
      return platform::Fail("the save was answered " + std::to_string(saves[0].replyStatus));
    return saves[0];
  }

 private:
  std::filesystem::path folder_;
  std::string text_;
  std::unique_ptr<testhost::TestHost> host_;
  std::unique_ptr<WallFrames> frames_;
  testhost::SampleChapter sample_;
};

bool HaveChromium(benchmark::State& state) {
  if (access(platform::BrowserProcess::kDefaultExecutable, X_OK) == 0) return true;
  state.SkipWithError("headless Chromium is missing: install the Debian package \"chromium\"");
  return false;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

struct SaveFigures {
  std::vector<double> title, length, body, reads, request, save, bareEvaluate, barePost, localSave;
  double longestFrame = 0;
};

// One save by hand, as the page's save button asks for it, timed by what the editor has learned each frame.
platform::Result<void> SaveOnce(EditorBench& bench, StateBookChapterEditor& editor, SaveFigures& figures) {
  editor.title.clear();
  editor.content.clear();
  editor.contentLen = 0;
  bench.host().server().ClearRequests();
  WallFrames& frames = bench.frames();
  const std::string& text = bench.text();
  // The request ends where the connector hands its answer over; the save goes on to prune the chapter's media.
  platform::Lifetime listening;
  std::optional<double> answered;
  std::string answeredErr;
  const auto start = Clock::now();
  HttpConnector::Instance().OnFinished().Subscribe(listening, [&](const HttpConnector::Finished& f) {
    if (answered || f.path.find("storetemporarychapter_V2") == std::string::npos) return;
    answered = Since(start);
    answeredErr = f.err;
  });
  editor.ProcWebMessage("cmd::save");
  if (!frames.Until([&] { return editor.title == kTitle; })) return platform::Fail("the title read did not end");
  const double title = Since(start);
  if (!frames.Until([&] { return editor.contentLen == kUnits; })) return platform::Fail("the length read did not end");
  const double length = Since(start);
  if (!frames.Until([&] { return editor.content.size() == text.size(); }))
    return platform::Fail("the body read did not end");
  const double body = Since(start);
  if (!frames.Until([&] { return !editor.isRunning; })) return platform::Fail("the save did not end");
  const double done = Since(start);
  if (editor.content != text) return platform::Fail("the body read did not bring the whole text");
  if (!answered || answeredErr != "0") return platform::Fail("the save was not answered with err 0");
  platform::Result<backend::RecordedRequest> saved = bench.OneWholeSave();
  if (!saved) return platform::Fail(saved.error());
  if (bench.LocalCopy().LoadContentsFromLocal()) return platform::Fail("the save left a local copy: it was refused");
  figures.title.push_back(title);
  figures.length.push_back(length - title);
  figures.body.push_back(body - length);
  figures.reads.push_back(body);
  figures.request.push_back(*answered - body);
  figures.save.push_back(done);

  const auto evaluated = Clock::now();
  platform::Result<std::string> page = bench.BodyOfPage();
  figures.bareEvaluate.push_back(Since(evaluated));
  if (!page || *page != text) return platform::Fail("the bare evaluate did not bring the whole text");

  platform::Result<double> post = BarePostSeconds(bench.host().server().baseUrl(), *saved);
  if (!post) return platform::Fail(post.error());
  figures.barePost.push_back(*post);

  ChapterLocalCopy copy = bench.LocalCopy();
  const auto kept = Clock::now();
  const bool durable = copy.SaveAllLocal(kTitle, text);
  figures.localSave.push_back(Since(kept));
  const std::optional<ChapterLocalCopy::Texts> back = copy.LoadContentsFromLocal();
  if (!durable || !back || back->content != text || back->title != kTitle)
    return platform::Fail("the local copy did not keep the whole text");
  copy.RemoveAllLocal();
  return {};
}

void BM_LongChapterSavedThroughThePage(benchmark::State& state) {
  if (!HaveChromium(state)) return;
  SaveFigures figures;
  for (auto _ : state) {
    EditorBench bench;
    if (auto ready = bench.Prepare(); !ready) return state.SkipWithError(ready.error().c_str());
    platform::Result<StateBookChapterEditor*> editor = bench.Enter();
    if (!editor) return state.SkipWithError(editor.error().c_str());
    (*editor)->CallPage(WebScript::Call("writeData", {WebScript::Quoted(bench.text())}).value_or(""));
    (*editor)->CallPage(
        WebScript::Call("setChapterTitle", {WebScript::Quoted("1"), WebScript::Quoted(kTitle)}).value_or(""));
    platform::Result<std::string> written = bench.BodyOfPage();
    if (!written || *written != bench.text()) return state.SkipWithError("the page did not take the text whole");
    bench.frames().TakeLongest();
    for (int i = 0; i < kSaves; ++i) {
      if (auto saved = SaveOnce(bench, **editor, figures); !saved) return state.SkipWithError(saved.error().c_str());
      figures.longestFrame = std::max(figures.longestFrame, bench.frames().TakeLongest());
    }
  }
  const double reads = Median(figures.reads), request = Median(figures.request);
  const double evaluate = Median(figures.bareEvaluate), post = Median(figures.barePost);
  state.counters["title_read_ms"] = Median(figures.title) * 1e3;
  state.counters["length_read_ms"] = Median(figures.length) * 1e3;
  state.counters["body_read_ms"] = Median(figures.body) * 1e3;
  state.counters["reads_ms"] = reads * 1e3;
  state.counters["bare_evaluate_ms"] = evaluate * 1e3;
  state.counters["reads_per_evaluate"] = evaluate > 0 ? reads / evaluate : 0;
  state.counters["request_ms"] = request * 1e3;
  state.counters["bare_post_ms"] = post * 1e3;
  state.counters["request_per_post"] = post > 0 ? request / post : 0;
  state.counters["save_ms"] = Median(figures.save) * 1e3;
  state.counters["local_save_ms"] = Median(figures.localSave) * 1e3;
  state.counters["longest_frame_ms"] = figures.longestFrame * 1e3;
  state.counters["saves"] = static_cast<double>(figures.reads.size());
}
BENCHMARK(BM_LongChapterSavedThroughThePage)->Iterations(1)->Unit(benchmark::kMillisecond);

// The editor opened over a local copy of the long chapter: it is sent again first, the backend takes it, and the
// page shows it from the server.
void BM_LongChapterOpenedWithItsLocalCopy(benchmark::State& state) {
  if (!HaveChromium(state)) return;
  double open = 0, longest = 0;
  for (auto _ : state) {
    EditorBench bench;
    if (auto ready = bench.Prepare(); !ready) return state.SkipWithError(ready.error().c_str());
    if (!bench.LocalCopy().SaveAllLocal(kTitle, bench.text()))
      return state.SkipWithError("the local copy was not kept");
    bench.host().server().ClearRequests();
    bench.frames().TakeLongest();
    const auto start = Clock::now();
    platform::Result<StateBookChapterEditor*> editor = bench.Enter();
    open = Since(start);
    longest = bench.frames().TakeLongest();
    if (!editor) return state.SkipWithError(editor.error().c_str());
    if (auto resent = bench.OneWholeSave(); !resent) return state.SkipWithError(resent.error().c_str());
    if (bench.LocalCopy().LoadContentsFromLocal()) return state.SkipWithError("the resent copy was kept");
    platform::Result<std::string> shown = bench.BodyOfPage();
    if (!shown || *shown != bench.text()) return state.SkipWithError("the page did not show the whole text");
  }
  state.counters["open_ms"] = open * 1e3;
  state.counters["longest_frame_ms"] = longest * 1e3;
}
BENCHMARK(BM_LongChapterOpenedWithItsLocalCopy)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
