// The lumendeck driver: runs the client headless on the wall clock.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "app/host/main_scene.h"
#include "app/host/singleton_base.h"
#include "app/states/abstract_game_state.h"
#include "app/states/state_registry.h"
#include "backend/pages/sample_readers.h"
#include "backend/server/ardeo_stand_in.h"
#include "backend/server/backend.h"
#include "backend/server/request_cursor.h"
#include "client/client_root.h"
#include "content/assets/asset_manager.h"
#include "content/config/client_settings.h"
#include "driver_options.h"
#include "economy/coins/coin_store.h"
#include "net/ardeo_ai_transport.h"
#include "net/curl_sender.h"
#include "net/http_connector.h"
#include "net/pelko_network.h"
#include "net/web_request.h"
#include "node_path.h"
#include "platform/base/owner_only_files.h"
#include "platform/device/device.h"
#include "platform/device/dynamic_links.h"
#include "platform/device/gallery.h"
#include "platform/device/push_messaging.h"
#include "platform/prefs/sqlite_preference_store.h"
#include "platform/runtime/frame_pacer.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/find_shown_text.h"
#include "platform/scene/input.h"
#include "platform/scene/input/text_link_handler.h"
#include "platform/scene/scene.h"
#include "platform/scene/software_keyboard.h"
#include "platform/text/font_text_measurer.h"
#include "platform/webview/chromium_web_view_factory.h"
#include "script_player.h"
#include "services/agents/firebase_agent.h"
#include "services/utilities/utilities.h"
#include "tracer.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "lumendeck";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "lumendeck";
  return std::filesystem::current_path() / ".lumendeck";
}

}  // namespace

int main(int argc, char** argv) {
  platform::Result<DriverOptions> parsed = DriverOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed) {
    std::cerr << "lumendeck: " << parsed.error() << "\n";
    return 2;
  }
  DriverOptions& options = *parsed;
  if (options.help) {
    std::cout << DriverOptions::Help();
    return 0;
  }
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  std::vector<std::string> scriptLines;
  if (!options.script.empty()) {
    std::ifstream in(options.script);
    if (!in) {
      std::cerr << "lumendeck: cannot read " << options.script << "\n";
      return 2;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string why;
    if (!ScriptPlayer::Parse(text, scriptLines, &why)) {
      std::cerr << "lumendeck: " << options.script << ": " << why << "\n";
      return 2;
    }
  }
  // The data folder holds the user's session and journals: its user's alone.
  if (auto folder = platform::OwnerOnlyFiles::Folder(options.dataDir); !folder) {
    std::cerr << "lumendeck: cannot use data folder: " << folder.error() << "\n";
    return 1;
  }

  // The settings file holds what must not live in code; a new installation gets fresh values.
  const std::filesystem::path settingsFile = options.dataDir / "settings.json";
  platform::Result<ClientSettings> settings = ClientSettings::Load(settingsFile);
  if (!settings) {
    if (std::filesystem::exists(settingsFile)) {
      std::cerr << "lumendeck: " << settings.error() << "\n";
      return 1;
    }
    settings = ClientSettings::Generate();
    if (auto saved = settings->Save(settingsFile); !saved) {
      std::cerr << "lumendeck: " << saved.error() << "\n";
      return 1;
    }
  }

  // Settings files from before the string cipher existed get a key of their own once.
  if (settings->cipherKey.empty()) {
    settings->cipherKey = ClientSettings::Generate().cipherKey;
    if (auto saved = settings->Save(settingsFile); !saved) {
      std::cerr << "lumendeck: " << saved.error() << "\n";
      return 1;
    }
  }

  // Settings files from before the AI image service had a key get one of their own once.
  if (settings->ardeoAIKey.empty()) {
    settings->ardeoAIKey = ClientSettings::Generate().ardeoAIKey;
    if (auto saved = settings->Save(settingsFile); !saved) {
      std::cerr << "lumendeck: " << saved.error() << "\n";
      return 1;
    }
  }

  std::unique_ptr<backend::Backend> loopback;
  std::unique_ptr<backend::ArdeoStandIn> ardeo;
  std::string serverAddress = options.server;
  // The loopback backend runs whenever it serves something: the REST API, the content storage or both.
  if (serverAddress.empty() || options.content.empty()) {
    backend::Backend::Options b;
    b.settingsFile = settingsFile;
    loopback = std::make_unique<backend::Backend>(b);
    try {
      loopback->Start();
    } catch (const std::exception& e) {
      std::cerr << "lumendeck: the loopback backend did not start: " << e.what() << "\n";
      return 1;
    }
    if (serverAddress.empty()) serverAddress = loopback->baseUrl();
    // The provider pages of the loopback backend sign in as one sample user each; give the Kakao one an
    // account, so that a script can sign in through the provider page (the others go on to sign-up).
    loopback->SeedAccount(backend::KakaoReaderAccount());
    // The AI image service stands beside it, on a port of this run's own; its tasks take their time on the
    // client's scaled clock.
    backend::ArdeoStandIn::Options a;
    a.key = settings->ardeoAIKey;
    a.realTimeScale = options.timeScale > 0 ? options.timeScale : 1;
    ardeo = std::make_unique<backend::ArdeoStandIn>(a);
    try {
      ardeo->Start();
    } catch (const std::exception& e) {
      std::cerr << "lumendeck: the AI image stand-in did not start: " << e.what() << "\n";
      return 1;
    }
    settings->ardeoAIUrl = ardeo->baseUrl();
    // Energy is charged only for drawings the stand-in issued.
    loopback->ReadArdeoTasksFrom(ardeo->DrawingTasks());
  }
  // The content storage for this run; the settings file keeps its own value.
  if (!options.content.empty())
    settings->contentStorageBase = options.content;
  else if (loopback)
    settings->contentStorageBase = loopback->baseUrl() + "/storage/";

  platform::Runtime runtime(std::make_unique<platform::WallClock>());
  runtime.SetTimeScale(options.timeScale);
  // The app's web views are tabs of a headless Chromium, started with the first one; its profile lives in the
  // data folder's cache, where this start clears what browsers of killed runs left.
  platform::ChromiumWebViewFactory::Options browser;
  browser.profilesFolder = options.dataDir / "cache" / "browsers";
  runtime.SetWebViewFactory(std::make_shared<platform::ChromiumWebViewFactory>(browser));
  // Labels are as wide as the Korean font draws them where it is installed.
  if (auto font = platform::text::FontTextMeasurer::OpenKoreanFont())
    runtime.SetTextMeasurer(std::move(font).value());
  else
    std::cerr << "lumendeck: " << font.error() << "; text is measured with fixed advances\n";
  // A backend named on the command line serves every request and page, whatever the app configuration names.
  if (!options.server.empty())
    PelkoNetwork::Transaction::FixServerAddress(options.server);
  else
    PelkoNetwork::Transaction::SERVER_ADDRESS = serverAddress;
  auto curl = std::make_shared<CurlSender>();
  PelkoNetwork::Transaction::Sender = curl;
  WebRequest::Sender = curl;
  ArdeoAITransport::Sender = curl;
  runtime.SetPersistentDataPath(options.dataDir);
  runtime.SetPreferences(std::make_unique<platform::SqlitePreferenceStore>(options.dataDir / "prefs.sqlite"));
  runtime.SetDevice(
      std::make_unique<platform::LocalDevice>(platform::DeviceProfile{}, options.dataDir / "device.jsonl"));

  auto gallery = std::make_shared<platform::LocalGallery>();
  Utilities::SetGallery(gallery);
  // The feature pages arrive with the "pages" bundle, which names them; their view classes are compiled in.
  ClientRoot root(AssetManager::Instance());
  root.RegisterScenes(runtime.scenes(), *settings);
  runtime.scenes().LoadScene(MainScene::kSceneName);
  auto mainScene = [&runtime]() { return dynamic_cast<MainScene*>(runtime.scenes().current()); };
  std::unique_ptr<Tracer> tracer;
  if (options.trace) {
    tracer = std::make_unique<Tracer>(
        [mainScene]() -> GameManager* { return mainScene() ? &mainScene()->host() : nullptr; }, std::cout);
    tracer->WatchGallery(gallery);
  }

  std::unique_ptr<backend::RequestCursor> requestCursor;
  std::unique_ptr<ScriptPlayer> script;
  if (!options.script.empty()) {
    ScriptPlayer::Hooks hooks;
    hooks.find = [&runtime](const std::string& path) { return FindNodeByPath(runtime.scene().root(), path); };
    hooks.tap = [&runtime](platform::GameObject* node) {
      return runtime.scene().Tap(node) == platform::TapResult::Clicked;
    };
    hooks.tapLink = [&runtime](platform::GameObject* node, const std::string& linkId) {
      return platform::TapLink(runtime.scene(), node, linkId) == platform::TapResult::Clicked;
    };
    hooks.back = [&runtime] { runtime.input().PressKey(platform::KeyCode::Escape); };
    // A letter goes down and comes up in the same frame, as the back key does.
    hooks.key = [&runtime](platform::KeyCode key) {
      runtime.input().PressKey(key);
      runtime.input().ReleaseKey(key);
    };
    hooks.focus = [&runtime](bool on) { runtime.SetApplicationFocus(on); };
    hooks.currentState = [mainScene]() -> std::string {
      MainScene* scene = mainScene();
      if (!scene || !scene->host().CurrentState()) return {};
      return scene->host().stateRegistry().ClassNameOf(*scene->host().CurrentState());
    };
    hooks.settled = [mainScene] {
      MainScene* scene = mainScene();
      const HttpConnector& connector = HttpConnector::Instance();
      return !scene || (!scene->host().IsChanging() && !scene->host().OnLoading() && connector.PendingCount() == 0 &&
                        connector.QueueLength() == 0);
    };
    hooks.deepLink = [](const std::string& url) {
      auto* links = dynamic_cast<platform::LocalDynamicLinks*>(&FirebaseAgent::Instance().dynamicLinks());
      if (!links) return false;
      links->Open(url);
      return true;
    };
    hooks.push = [](const std::string& clickAction) {
      auto* push = dynamic_cast<platform::LocalPushMessaging*>(&FirebaseAgent::Instance().push());
      if (!push) return false;
      push->DeliverOpenedNotification(clickAction);
      return true;
    };
    hooks.keyboard = [&runtime](int px) { runtime.keyboard().SetShownHeight(px); };
    hooks.webView = [&runtime]() -> platform::WebView* {
      return runtime.webViews() ? runtime.webViews()->Current() : nullptr;
    };
    hooks.pick = [gallery](const std::filesystem::path& file) { gallery->QueuePick(file); };
    hooks.store = [](platform::LocalStoreBilling::Outcome outcome) {
      CoinStore::Instance().localStore().SetNextOutcome(outcome);
    };
    hooks.folder = options.script.parent_path();
    hooks.open = [mainScene](const std::string& className) {
      MainScene* scene = mainScene();
      if (!scene || !scene->host().stateRegistry().Find(className)) return false;
      GameManager& host = scene->host();
      auto param = std::make_shared<LoadStateParam>();
      if (GameState::AbstractGameState* current = host.CurrentState()) param->senderState = current->weak_from_this();
      host.PushStateAsync(className, param, nullptr);
      return true;
    };
    hooks.scene = [&runtime] { return &runtime.scene(); };
    hooks.findText = [&runtime](const std::string& text) {
      return platform::FindShownText(runtime.scene().root(), text);
    };
    // Requests are seen where the loopback backend receives them; a run against another server has no record
    // (its loopback serves the content storage only, and would report every request as never sent).
    if (loopback && options.server.empty()) {
      requestCursor = std::make_unique<backend::RequestCursor>(*loopback);
      hooks.takeRequests = [&requestCursor] { return requestCursor->TakePaths(); };
    }
    hooks.dump = [mainScene](std::ostream& out) {
      if (mainScene()) DumpTree(*mainScene()->canvas(), out);
    };
    script = std::make_unique<ScriptPlayer>(std::move(scriptLines), std::move(hooks), std::cout);
  }

  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  platform::FramePacer pacer(runtime, kFrameSeconds);
  for (long frame = 0;; ++frame) {
    if (options.frames >= 0 && frame >= options.frames) break;
    if (script && !script->Step(elapsed()) && !options.secondsGiven) break;
    if (options.seconds >= 0 && elapsed() >= options.seconds) break;
    runtime.Tick();
    if (tracer) tracer->EndOfFrame();
    // The script's waits and the run's end are deadlines too; a run of counted frames takes every frame.
    const double now = elapsed();
    double due = std::numeric_limits<double>::infinity();
    if (script) due = std::min(due, script->NextDue(now));
    if (options.seconds >= 0) due = std::min(due, options.seconds - now);
    if (options.frames >= 0) due = 0;
    pacer.WaitForNextFrame(due);
  }
  if (options.dump && mainScene()) DumpTree(*mainScene()->canvas(), std::cout);
  tracer.reset();
  BroadcastApplicationQuit();
  runtime.scenes().Unload();
  HttpConnector::UnInitialize();
  PelkoNetwork::Transaction::Sender.reset();
  WebRequest::Sender.reset();
  curl.reset();
  runtime.prefs().Save();
  if (loopback) {
    loopback->Stop();
    loopback->ReadArdeoTasksFrom(nullptr);
  }
  return script && script->failed() ? 1 : 0;
}
