/*
 * Builds a complete client inside the test process, steps it frame by frame on a manual clock and
 * resets process-wide state when done. The constructor connects the client either to scripted
 * transports or to loopback servers reached through curl. Senders, the server address and the
 * asset manager are static, so two hosts must not be alive at once: the first to go would take the
 * other's senders with it. After set-up, time moves only through the run and wait methods, and the
 * tap and drag helpers act on the scene those methods tick.
 */
#include "testing/test_host.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include "client/client_root.h"
#include "content/assets/asset_info.h"
#include "content/assets/asset_manager.h"
#include "content/texts/txt_mgr.h"
#include "net/ardeo_ai_transport.h"
#include "net/curl_sender.h"
#include "net/http_connector.h"
#include "net/pelko_network.h"
#include "net/web_request.h"
#include "platform/prefs/sqlite_preference_store.h"
#include "platform/scene/find_shown_text.h"
#include "platform/scene/input.h"
#include "platform/scene/input/text_link_handler.h"
#include "platform/scene/pointer_input.h"
#include "platform/webview/chromium_web_view_factory.h"
#include "services/agents/facebook_agent.h"
#include "services/agents/firebase_agent.h"
#include "services/boot/request_layer_links.h"
#include "testing/test_screens.h"

namespace testhost {

TestHost::Options WithTestScreens() {
  TestHost::Options o;
  o.registerStates = RegisterTestScreens;
  o.registerTemplates = RegisterTestPages;
  return o;
}

// Takes the options by value and returns them, so the wrappers nest:
// WithRealBrowser(WithRealBackend()) has both flags set.
TestHost::Options WithRealBackend(TestHost::Options options) {
  options.realBackend = true;
  return options;
}

// Sets both flags because the constructor looks at realStartup only inside its realBackend branch.
TestHost::Options WithRealStartup(TestHost::Options options) {
  options.realBackend = true;
  options.realStartup = true;
  return options;
}

TestHost::Options WithRealBrowser(TestHost::Options options) {
  options.realBrowser = true;
  return options;
}

TestHost::TestHost() : TestHost(Options{}) {}

// Preferences, data folder, senders and settings are all in place before LoadScene, because the
// host is created with the scene and reads some of them while it starts.
TestHost::TestHost(Options options) : options_(std::move(options)) {
  log_ = std::make_unique<Debug::Capture>(options_.echoLog);
  auto clock = std::make_unique<platform::ManualClock>();
  // The runtime owns the clock. This raw pointer is kept to advance it and is valid only as long
  // as runtime_ lives; device_ works the same way.
  clock_ = clock.get();
  runtime_ = std::make_unique<platform::Runtime>(std::move(clock));
  auto device = std::make_unique<platform::LocalDevice>(options_.device);
  device_ = device.get();
  runtime_->SetDevice(std::move(device));
  // A fixed Saturday, with days counted from Sunday as 0, so results do not depend on the day the
  // tests run. SetToday replaces it.
  runtime_->SetDateSource([] {
    platform::text::LocalDateTime d;
    d.year = 2026;
    d.month = 12;
    d.day = 26;
    d.dayOfWeek = 6;
    return d;
  });

  if (options_.realBrowser) runtime_->SetWebViewFactory(std::make_shared<platform::ChromiumWebViewFactory>());
  if (!options_.prefsFile.empty())
    runtime_->SetPreferences(std::make_unique<platform::SqlitePreferenceStore>(options_.prefsFile));
  // Runs after the SQLite store has been installed, so the presets land in the store the client
  // will read.
  if (options_.presetPrefs) options_.presetPrefs(runtime_->prefs());
  // Each host has a data folder of its own, so bundle caches and written files never leak between tests.
  static int hosts = 0;
  // The process id separates test programs running side by side and the counter separates hosts
  // within one: the third such host of process 4711 gets "lumendeck-test-4711-3". Removing the
  // folder first clears what an earlier process with the same id may have left.
  if (options_.dataFolder.empty()) {
    dataFolder_ = std::filesystem::temp_directory_path() /
                  ("lumendeck-test-" + std::to_string(::getpid()) + "-" + std::to_string(++hosts));
    std::filesystem::remove_all(dataFolder_);
  } else {
    dataFolder_ = options_.dataFolder;
  }
  std::filesystem::create_directories(dataFolder_);
  runtime_->SetPersistentDataPath(dataFolder_);

  AssetManager& assets = AssetManager::Instance();
  root_ = std::make_unique<ClientRoot>(assets);
  if (options_.registerTemplates) options_.registerTemplates(assets.Embedded());
  if (options_.registerStates) options_.registerStates(root_->states());
  TxtMgr::Clear();
  ClientSettings settings;
  settings.snsauth = kTestVerifyKey;
  settings.contentStorageBase = kContentBase;
  settings.cipherKey = kTestCipherKey;
  if (options_.realBackend) {
    if (!options_.keptServer) {
      backend::Backend::Options b;
      b.snsauth = kTestVerifyKey;
      ownServer_ = std::make_unique<backend::Backend>(b);
      ownServer_->Start();
    }
    // A plain pointer in both cases. A kept server must outlive this host, whose destructor still
    // calls it.
    server_ = options_.keptServer ? options_.keptServer : ownServer_.get();
    requestCursor_ = std::make_unique<backend::RequestCursor>(*server_);
    curl_ = std::make_shared<CurlSender>();
    PelkoNetwork::Transaction::Sender = curl_;
    backend::ArdeoStandIn::Options a;
    a.key = kTestArdeoKey;
    ardeo_ = std::make_unique<backend::ArdeoStandIn>(a);
    ardeo_->Start();
    settings.ardeoAIUrl = ardeo_->baseUrl();
    settings.ardeoAIKey = kTestArdeoKey;
    // Energy is charged only for drawings this stand-in issued.
    server_->ReadArdeoTasksFrom(ardeo_->DrawingTasks());
    ArdeoAITransport::Sender = curl_;
    PelkoNetwork::Transaction::SERVER_ADDRESS = server_->baseUrl();
    if (options_.realStartup) {
      // Content downloads share the HTTP client and go to the backend's own storage path. In the
      // other branch they stay on content_ and wait until a test answers them.
      WebRequest::Sender = curl_;
      settings.contentStorageBase = server_->baseUrl() + "/storage/";
    } else {
      WebRequest::Sender = content_;
    }
  } else {
    PelkoNetwork::Transaction::Sender = transport_;
    WebRequest::Sender = content_;
    PelkoNetwork::Transaction::SERVER_ADDRESS = "http://backend.test";
    // The main screen asks for these on every entry: a test that only passes through it gets empty answers
    // instead of a load held forever; a test about them scripts its own.
    for (const char* path :
         {"imageurl", "genrelist", "home/hometab", "newnoti", "postbox/mylist", "myuserinfo", "myuserlevel"})
      transport_->Answer(path, 200, R"({"result":{"err":0,"msg":"success"}})");
    // So does a world home, which needs its home record to open at all.
    for (const char* path :
         {"worldpagehome/role", "worldbgpage/list", "worldpagehome/worldmembercheck", "worldwidget/visitor",
          "worldwidget/nauthvisitor", "worldpagehome/itemlist", "worldwidget/visitorcount"})
      transport_->Answer(path, 200, R"({"result":{"err":0,"msg":"success"}})");
    for (const char* path : {"worldpagehome_V1", "authworldpagehome_V1"})
      transport_->Answer(path, 200, R"({"result":{"err":0,"msg":"success"},"worldlist":[{"world_key":0}]})");
  }
  root_->RegisterScenes(runtime_->scenes(), settings);
  runtime_->scenes().LoadScene(MainScene::kSceneName);
  // What the start-up does once its downloads are through; unit tests leave those downloads unanswered.
  LinkRequestLayer(host());
  if (options_.start) RunFrames(1);
}

// Tears down in dependency order: the scenes go first, while senders, servers and runtime still
// exist, then the static senders, then the servers, and the runtime after them. The statics are
// set to fixed values rather than to those found at construction, so a time-out or address changed
// by one test does not reach the next.
TestHost::~TestHost() {
  runtime_->scenes().Unload();
  HttpConnector::UnInitialize();
  PelkoNetwork::Transaction::Sender.reset();
  WebRequest::Sender.reset();
  ArdeoAITransport::Sender.reset();
  ArdeoAITransport::TimeOut = ArdeoAITransport::kTimeOutSeconds;
  // The static senders sharing this client were reset above, so the host gives up its own
  // reference before the servers stop.
  curl_.reset();
  PelkoNetwork::Transaction::TimeOut = 30;
  PelkoNetwork::Transaction::FixServerAddress("");
  PelkoNetwork::Transaction::CDN_IMG_PATH.clear();
  PelkoNetwork::Transaction::TARGE = PelkoNetwork::Transaction::eTarget::Live;
  PelkoNetwork::Transaction::CDN_MOV_PATH.clear();
  AssetManager::ASSET_CDN_URL.clear();
  AssetManager::DOWNLOAD_URL.clear();
  AssetManager::TIME_OUT_INFO = 30;
  AssetManager::TIME_OUT_BUNDLE = 40;
  AssetInfo::Instance() = AssetInfo();
  AssetInfo::appVersionString.clear();
  FacebookAgent::Instance().IsInitFinished = false;
  FirebaseAgent::Instance() = FirebaseAgent();
  if (ownServer_) ownServer_->Stop();
  // A kept backend outlives this stand-in.
  if (ardeo_ && server_) server_->ReadArdeoTasksFrom(nullptr);
  if (ardeo_) ardeo_->Stop();
  runtime_.reset();
  TxtMgr::Clear();
  AssetManager::Instance() = AssetManager();
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing, which in a destructor would end
  // the whole test program. A folder named in the options is left in place.
  if (options_.dataFolder.empty()) std::filesystem::remove_all(dataFolder_, ec);
}

// Null when no scene is loaded or the current one is of another type. host() dereferences the
// result unchecked, so ask HasHost() first where that can happen.
MainScene* TestHost::mainScene() { return dynamic_cast<MainScene*>(runtime_->scenes().current()); }

void TestHost::RunFrames(int n) {
  for (int i = 0; i < n; ++i) {
    clock_->Advance(kFrameSeconds);
    runtime_->Tick();
  }
}

// One large time step in a single tick, whereas RunFor covers the same span in many small ones.
void TestHost::RunFrameAfter(double seconds) {
  clock_->Advance(seconds);
  runtime_->Tick();
}

// Rounds to the nearest whole frame but runs at least one: 0.5 s gives 30 frames, 0.02 s gives 1,
// and 0 also gives 1.
void TestHost::RunFor(double seconds) {
  const int frames = static_cast<int>(seconds / kFrameSeconds + 0.5);
  RunFrames(std::max(frames, 1));
}

// pred is checked before each frame and once more after the last, so a condition that already
// holds costs no frame. The default 30 s allows 1800 frames; a limit shorter than one frame only
// checks pred.
bool TestHost::RunUntil(const std::function<bool()>& pred, double maxSeconds) {
  const int limit = static_cast<int>(maxSeconds / kFrameSeconds);
  for (int i = 0; i < limit; ++i) {
    if (pred()) return true;
    RunFrames(1);
  }
  return pred();
}

// The limit is real time, while each pass also moves the manual clock by a full frame. With about
// a millisecond per pass, client time can run some 16 times faster than real time, so client
// time-outs may fire while an answer is still travelling. RunFramesUntil avoids that.
bool TestHost::WaitFor(const std::function<bool()>& pred, double realSeconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool TestHost::Settle(double maxSeconds) {
  return RunUntil([this] { return !host().IsChanging(); }, maxSeconds);
}

// Passes that wait for the wire count towards the frame limit too, though they do not move the
// clock. pred is tested before the limit, so a condition met by the last allowed frame still
// succeeds.
platform::Result<void> TestHost::RunFramesUntil(const std::function<bool()>& pred, double maxSeconds) {
  const int limit = static_cast<int>(maxSeconds / kFrameSeconds);
  for (int frame = 0; !pred(); ++frame) {
    if (frame >= limit) return platform::Fail("it did not happen within " + std::to_string(limit) + " frames");
    if (ExchangesInFlight() > 0) {
      // The clock stands still while an answer is on the wire; the frame that takes it in runs once it is
      // there (or once another thread has posted work).
      if (!WaitForWire(pred)) return platform::Fail("an answer of the backend never came");
      // A tick without advancing the clock: the client takes in the answer with no client time
      // spent on the exchange.
      runtime_->Tick();
      continue;
    }
    RunFrames(1);
  }
  return platform::Done{};
}

// Needs curl_, which holds because the caller comes here only with exchanges in flight. Each round
// blocks on the sockets for at most 5 ms, then looks at posted work without blocking, then at
// pred.
bool TestHost::WaitForWire(const std::function<bool()>& pred) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kWireSeconds);
  while (std::chrono::steady_clock::now() < end) {
    if (curl_->client().WaitForAnswer(kPostedSliceSeconds) || runtime_->WaitForPosted(0) || pred()) return true;
  }
  return false;
}

// Zero without the HTTP client, so on scripted transports RunFramesUntil simply runs frames.
size_t TestHost::ExchangesInFlight() const { return curl_ ? curl_->client().InFlight() : 0; }

platform::GameObject* TestHost::FindText(const std::string& text) {
  return platform::FindShownText(runtime_->scene().root(), text);
}

platform::Result<void> TestHost::Drag(const std::string& path, platform::Vector2 delta) {
  return PlayDrag(platform::DragGesture::By(runtime_->scene(), Find(path), delta), path);
}

// The target is checked here so that the error names it; trouble with the start node comes back in
// the gesture's result and is reported by PlayDrag.
platform::Result<void> TestHost::Drag(const std::string& fromPath, const std::string& toPath, double holdSeconds) {
  platform::GameObject* to = Find(toPath);
  if (!to) return platform::Fail("no node " + toPath + " to drag to");
  return PlayDrag(platform::DragGesture::Between(runtime_->scene(), Find(fromPath), to, holdSeconds), fromPath);
}

// Plays one step of the gesture per frame. A refusal shows only after stepping has stopped, so it
// is checked after the loop; the extra frame lets the scene tick once more after the last step.
platform::Result<void> TestHost::PlayDrag(platform::Result<platform::DragGesture> drag, const std::string& path) {
  if (!drag) return platform::Fail("cannot drag " + path + ": " + drag.error());
  while (drag->Step(runtime_->scene().pointers(), runtime_->time().unscaledTime)) RunFrames(1);
  if (drag->refused()) return platform::Fail("cannot drag " + path + ": a finger is down already");
  RunFrames(1);
  return platform::Done{};
}

// TakePaths hands over the whole span at once, so paths that do not match are used up as well. If
// "/api/login" and "/api/logout" were both sent, asking for the first makes a following question
// about the second return false.
bool TestHost::RequestWentOut(const std::string& path) {
  if (!requestCursor_) return false;
  for (const std::string& sent : requestCursor_->TakePaths())
    if (sent == path) return true;
  return false;
}

platform::GameObject* TestHost::Find(const std::string& path) { return runtime_->scene().root().Find(path); }

platform::TapResult TestHost::Tap(const std::string& path) { return Tap(Find(path)); }

platform::TapResult TestHost::Tap(platform::GameObject* node) { return runtime_->scene().Tap(node); }

platform::TapResult TestHost::TapLink(const std::string& path, const std::string& linkId) {
  return platform::TapLink(runtime_->scene(), Find(path), linkId);
}

void TestHost::PressBack() { runtime_->input().PressKey(platform::KeyCode::Escape); }

void TestHost::SetFocus(bool focus) { runtime_->SetApplicationFocus(focus); }

void TestHost::SetToday(platform::text::LocalDateTime date) {
  runtime_->SetDateSource([date] { return date; });
}

namespace {
// Both parameters are held by value in the coroutine's own frame, so the routine and the flag stay
// alive across suspensions after StartOnHost has returned.
platform::Routine Flagged(platform::Routine r, std::shared_ptr<bool> done) {
  co_await r;
  *done = true;
}
}  // namespace

// The flag is shared, so the caller may read it even after the host is gone, for example as the
// condition of RunUntil.
std::shared_ptr<const bool> TestHost::StartOnHost(platform::Routine r) {
  auto done = std::make_shared<bool>(false);
  host().StartRoutine(Flagged(std::move(r), done));
  return done;
}

}  // namespace testhost
