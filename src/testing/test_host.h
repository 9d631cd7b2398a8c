#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "app/host/main_scene.h"
#include "app/states/state_registry.h"
#include "backend/server/ardeo_stand_in.h"
#include "backend/server/backend.h"
#include "backend/server/request_cursor.h"
#include "client/client_root.h"
#include "content/config/client_settings.h"
#include "platform/base/result.h"
#include "platform/device/device.h"
#include "platform/log/debug.h"
#include "platform/prefs/preference_store.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/input/drag_gesture.h"
#include "platform/scene/scene.h"
#include "platform/text/date_format.h"
#include "testing/scripted_transport.h"

class CurlSender;

namespace testhost {

// A whole client on a manual clock: a fresh runtime, the main scene with its host, the embedded
// views and the client's states, a scripted backend and a log capture.
class TestHost {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;
  static constexpr const char* kTestVerifyKey = "TestVerifyKeyTestVerifyKeyTestVerifyKey0";
  static constexpr const char* kTestCipherKey = "TestCipherKeyTestCipherKey012345";

  struct Options {
    platform::DeviceProfile device;
    // Extra screens and views a test brings along.
    std::function<void(StateRegistry&)> registerStates;
    std::function<void(platform::TemplateRegistry&)> registerTemplates;
    // Preferences as the phone kept them before the app started (the host reads some on creation).
    std::function<void(platform::PreferenceStore&)> presetPrefs;
    // Run the first frame, which builds the panels and enters the first state.
    bool start = true;
    // Run the loopback backend in process and reach it over real sockets with the HTTP client.
    bool realBackend = false;
    // With realBackend, let the start-up download its content from the backend's content storage too;
    // otherwise its downloads wait on content() and the host stays quietly in StateInit.
    bool realStartup = false;
    // Web views are tabs of a headless Chromium (the Debian package "chromium"), as in the driver;
    // otherwise scripted views that show no page.
    bool realBrowser = false;
    bool echoLog = false;
    // A data folder to use and keep (a second start over the same caches); none: a fresh one, removed at the end.
    std::filesystem::path dataFolder;
    // Preferences on SQLite in this file, as the driver keeps them, so that a client started again finds what
    // the one before saved, and only that; none: in memory.
    std::filesystem::path prefsFile;
    // With realBackend, a loopback backend the test keeps, already started: used as it is and never stopped,
    // so that a client started again meets the state the one before left. None: one of the host's own.
    backend::Backend* keptServer = nullptr;
  };

  TestHost();
  explicit TestHost(Options options);
  ~TestHost();

  platform::Runtime& runtime() { return *runtime_; }
  // The host of the main scene now loaded: a restart makes a new one.
  GameManager& host() { return mainScene()->host(); }
  bool HasHost() { return mainScene() != nullptr; }
  MainScene* mainScene();
  platform::LocalDevice& device() { return *device_; }
  ScriptedTransport& backend() { return *transport_; }
  // The content and image storage of unit tests (WebRequest downloads), keyed by full address; an
  // unscripted download waits, so a host whose start-up nobody scripts stays quietly in StateInit.
  ScriptedTransport& content() { return *content_; }
  static constexpr const char* kContentBase = "http://content.test/";
  // The in-process loopback backend (realBackend only).
  backend::Backend& server() { return *server_; }
  // With realBackend: the AI image service's stand-in, on the manual clock of its own, which the settings name.
  backend::ArdeoStandIn& ardeo() { return *ardeo_; }
  static constexpr const char* kTestArdeoKey = "TestArdeo0";
  Debug::Capture& log() { return *log_; }
  StateRegistry& states() { return root_->states(); }
  const HostHooks& hooks() const { return root_->hooks(); }

  void RunFrames(int n = 1);
  void RunFor(double seconds);
  // One frame that comes seconds after the last, as one of a frame loop that slept.
  void RunFrameAfter(double seconds);
  // Runs frames until pred holds; false when it did not within maxSeconds.
  bool RunUntil(const std::function<bool()>& pred, double maxSeconds = 30);
  // Runs frames, a millisecond of real time apart, until pred holds or realSeconds have passed:
  // for answers that come over real sockets.
  bool WaitFor(const std::function<bool()>& pred, double realSeconds = 20);
  // Runs until no state operation is in progress.
  bool Settle(double maxSeconds = 30);
  // Runs frames on the manual clock until pred holds. While an exchange with the loopback backend is on the
  // wire the clock stands still until its answer is in, so that how fast the machine is never decides what
  // times out. An error once maxSeconds of frames have run, or when an answer takes kWireSeconds of real time.
  static constexpr double kWireSeconds = 60;
  platform::Result<void> RunFramesUntil(const std::function<bool()>& pred, double maxSeconds = 30);
  // Exchanges sent over real sockets that have not completed yet.
  size_t ExchangesInFlight() const;
  // Blocks until an exchange has ended, another thread has posted work or pred holds: true, or false after
  // kWireSeconds. pred is looked at too because the backend may make it true while the answer stays on the wire
  // (a request it holds until the test releases it).
  bool WaitForWire(const std::function<bool()>& pred);
  // Posted work is looked for between waits on the sockets this often.
  static constexpr double kPostedSliceSeconds = 0.005;

  // A node by its path of names from the scene root, e.g. "UICanvas/PopupPanel/UI_Popup_Common_A".
  platform::GameObject* Find(const std::string& path);
  platform::TapResult Tap(const std::string& path);
  platform::TapResult Tap(platform::GameObject* node);
  // Taps the link with that id in the node's text, as a finger on the words of a <link=id> span would.
  platform::TapResult TapLink(const std::string& path, const std::string& linkId);
  // The first shown label that reads text (rich-text tags left out); null when none does.
  platform::GameObject* FindText(const std::string& text);
  // A finger pressed on the node's centre, moved by delta (or to the other node's centre, after holding
  // still for holdSeconds) over several frames, and lifted. An error, with nothing pressed, when the node is
  // missing or a touch at its centre would reach something else.
  platform::Result<void> Drag(const std::string& path, platform::Vector2 delta);
  platform::Result<void> Drag(const std::string& fromPath, const std::string& toPath, double holdSeconds = 0);
  // Whether a request to path (decoded, "/api/login") reached the loopback backend since the last check;
  // each check starts the next one's span.
  bool RequestWentOut(const std::string& path);
  void PressBack();
  void SetFocus(bool focus);
  void SetToday(platform::text::LocalDateTime date);
  // Starts r on the host; the flag turns true once r has ended (run to its end, or abandoned
  // because its owner went away).
  std::shared_ptr<const bool> StartOnHost(platform::Routine r);

 private:
  platform::Result<void> PlayDrag(platform::Result<platform::DragGesture> drag, const std::string& path);

  Options options_;
  std::unique_ptr<Debug::Capture> log_;
  platform::ManualClock* clock_ = nullptr;
  std::unique_ptr<platform::Runtime> runtime_;
  platform::LocalDevice* device_ = nullptr;
  std::unique_ptr<ClientRoot> root_;
  std::shared_ptr<ScriptedTransport> transport_ = std::make_shared<ScriptedTransport>();
  std::shared_ptr<ScriptedTransport> content_ = std::make_shared<ScriptedTransport>();
  std::filesystem::path dataFolder_;
  std::unique_ptr<backend::Backend> ownServer_;
  backend::Backend* server_ = nullptr;
  std::unique_ptr<backend::ArdeoStandIn> ardeo_;
  std::shared_ptr<CurlSender> curl_;
  std::unique_ptr<backend::RequestCursor> requestCursor_;
  std::vector<std::string> addedTemplates_;
};

// Options for a host that knows the journaling test screens and their pages.
TestHost::Options WithTestScreens();
// The given options with the loopback backend in process, reached over real sockets.
TestHost::Options WithRealBackend(TestHost::Options options = {});
// The same, and the start-up downloads its configuration and bundles from the backend.
TestHost::Options WithRealStartup(TestHost::Options options = {});
// The given options with web views in a headless Chromium.
TestHost::Options WithRealBrowser(TestHost::Options options = {});

}  // namespace testhost
