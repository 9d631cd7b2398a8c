#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "app/states/abstract_game_state.h"
#include "backend/server/backend.h"
#include "net/http_connector.h"
#include "platform/scene/game_object.h"
#include "testing/test_host.h"

class World;

namespace testhost {

// The client of a feature test: booted on the manual clock against the in-process loopback backend, reached
// over real HTTP, as a guest or signed in as a sample user. Its helpers open screens by taps or by their state
// class, wait for requests and read what they sent, and find, tap, type into and drag shown nodes. Every wait
// runs frames up to a bound and fails the test with what it waited for.
class FeatureFixture : public ::testing::Test {
 public:
  // SampleWriter is the backend's sample Normal writer, who has a shelf of books and the Naver sign-in.
  enum class Who { Guest, SampleUser, SampleWriter };
  static constexpr const char* kSampleNickname = "루멘독자";
  static constexpr double kMaxWaitSeconds = 30;
  // Frames without an exchange on the wire after which a chain of requests counts as over.
  static constexpr int kQuietFrames = 10;

  ~FeatureFixture() override;

  // The one place a feature test's host is made: the client's screens with their pages, on the loopback backend.
  static TestHost::Options HostOptions();

  // Changes a test makes to the host's options before the client starts.
  using Configure = std::function<void(TestHost::Options&)>;
  // A phone with that much memory: below 6144 MB the client counts as low on memory.
  static Configure WithMemoryMB(int memoryMB);
  // A preference the phone kept from an earlier run of the app.
  static Configure WithPreference(std::string key, int value);
  // Both changes, the first one first.
  static Configure Both(Configure first, Configure second);

 protected:
  // Starts the client, signs in when asked (a real sign-in of a seeded account), and forgets the requests
  // that made, so that a test sees its own. The client rests in its first state, before the main screen.
  void Start(Who who = Who::Guest);
  void Start(Who who, const Configure& configure);
  // Changes to the main screen, as the start-up ends (without its entry tween unless cmd says otherwise), and
  // waits until it is current.
  bool GoToMain(int cmd = GameState::AbstractGameState::STOP_TWEENING);
  // Start and GoToMain; the test fails when the main screen does not come.
  void Boot(Who who = Who::Guest);
  void Boot(Who who, const Configure& configure);

  // Boot, with a backend and preferences (on disk) that outlive the client, for KillAndBoot.
  void BootRelaunchable(Who who, const Configure& configure = nullptr);
  // Ends the client at once, as a kill would: only what it saved survives, and a request it had sent is answered
  // by the server to no one. Runs whileDown, then boots it again over the same backend and preferences, signed in
  // as before.
  void KillAndBoot(Who who, const Configure& configure = nullptr, const std::function<void()>& whileDown = nullptr);

  // Native ad banners shown (or not) from now on, as the contents configuration would turn them on.
  void SetNativeAds(bool on);
  // Runs frames on the manual clock for that long.
  void AdvanceSeconds(double seconds) { host_->RunFor(seconds); }

  TestHost& host() { return *host_; }
  GameManager& gm() { return host_->host(); }
  World& world();
  // The kept backend outlives the client, and is there while it is down.
  backend::Backend& server() { return keptServer_ ? *keptServer_ : host_->server(); }
  template <class T>
  T* Current() {
    return gm().GetCurrent<T>();
  }
  // The view's template under the UI canvas by that name, as a list builds a cell from it; null when the template
  // holds no T.
  template <class T>
  T* MountTemplate(const std::string& name) {
    std::unique_ptr<platform::GameObject> tree = T::BuildTemplate();
    tree->SetName(name);
    return gm().UICanvas()->Adopt(std::move(tree))->template GetComponent<T>();
  }
  // The class name of the current screen; empty when there is none.
  std::string CurrentStateName();

  // Runs frames until pred holds; otherwise fails the test, saying `what` did not happen, and returns false.
  bool RunUntil(const std::function<bool()>& pred, const std::string& what, double maxSeconds = kMaxWaitSeconds);
  // Until no state change is in progress.
  bool Settle();
  bool WaitForState(const std::string& className);

  // Pushes the screen class over the current one, as a feature opens a screen it needs, and waits until it
  // is current.
  bool Open(const std::string& className, std::shared_ptr<AbstractGameStateParam> param = nullptr);
  // Taps each node in turn, letting each tap's screen change settle, and waits until className is current.
  bool OpenByTaps(std::initializer_list<std::string> paths, const std::string& className);

  // The first request to path (decoded: "/api/login") since the requests were last forgotten, once it has
  // gone out; nothing, with the test failed, when it does not within the bound.
  std::optional<backend::RecordedRequest> WaitForRequest(const std::string& path);
  // A form field of that request, once it has gone out.
  std::optional<std::string> Field(const std::string& path, const std::string& name);
  void ForgetRequests() { server().ClearRequests(); }
  // Runs frames until no exchange has been in flight for kQuietFrames frames.
  bool WaitForQuietWire(const std::string& what);
  // Every request to path since the requests were last forgotten, oldest first, with its fields.
  std::vector<backend::RecordedRequest> RequestsTo(const std::string& path);
  // The paths of every request since the requests were last forgotten, oldest first.
  std::vector<std::string> PathsInOrder();
  // The same without the workroom's loads, which the main screen below runs whenever a screen tells it that
  // the user's worlds, entries or novels changed.
  std::vector<std::string> PathsInOrderBesideTheWorkroom();

  // The first shown label that reads text; null when none does.
  platform::GameObject* FindText(const std::string& text) { return host_->FindText(text); }
  // Each fails the test, saying why, when the node is not there or the touch does not reach it.
  bool Tap(const std::string& path);
  bool TapText(const std::string& text);
  // Taps the link with that id in the node's text.
  bool TapLink(const std::string& path, const std::string& linkId);
  // Taps the node and types text into the text input it holds.
  bool Type(const std::string& path, const std::string& text);
  bool Drag(const std::string& path, float dx, float dy);
  bool Drag(const std::string& fromPath, const std::string& toPath, double holdSeconds = 0);
  // Moves the scroll view at path to a normalised vertical position (1 top, 0 bottom) as a reader's scrolling
  // would, and runs a frame; fails the test when there is no scroll view there.
  bool ScrollTo(const std::string& path, float vertical);

  // Sends one request, waits for its reply (the retry popup answers failures) and returns it.
  template <class Op, class... A>
  typename RequestOperation<Op>::Ack Call(Op op, A... args) {
    using Ack = typename RequestOperation<Op>::Ack;
    auto reply = std::make_shared<Ack>();
    auto send = [](std::shared_ptr<Ack> into, Op o, A... a) -> platform::Routine {
      *into = co_await HttpConnector::Instance().AwaitReply(o, a...);
    };
    std::shared_ptr<const bool> done = host().StartOnHost(send(reply, op, args...));
    EXPECT_TRUE(RunUntil([&] { return *done; }, "a request of the test"));
    return *reply;
  }

  // Boots the client with its content downloaded from the backend's content storage, then loads the bundles and
  // the data tables (the widget catalogue among them) as the skipped start-up screens would. False, with the test
  // failed, when the bundles never arrive.
  bool BootWithContentTables(Who who);

 private:
  bool Tapped(platform::GameObject* node, const std::string& name);
  Configure Relaunchable(const Configure& configure);

  // Set by BootRelaunchable; declared first, so the client goes before its backend.
  std::unique_ptr<backend::Backend> keptServer_;
  std::filesystem::path prefsFile_;
  std::unique_ptr<TestHost> host_;
};

}  // namespace testhost

namespace testhost {

// A fault that is no fault: the path answers 200 with this body, a test's own reply.
backend::Fault Replying(std::string body);

// A feature test of screens that need the downloaded content (the widget catalogue and the other data tables):
// it boots with the real start-up and loads the bundles and tables from the loopback backend's content storage, as
// the start-up screens would.
class StoredContentFixture : public FeatureFixture {
 protected:
  // Boot past the tutorial, then the stored content; the test fails when either does not come.
  void BootWithContent(Who who);
};

}  // namespace testhost

namespace testhost {

// The bytes of a PNG picture of the given size, one grey, as a gallery file holds them.
std::string PngBytes(int width, int height);

}  // namespace testhost

namespace testhost {

// How many holders rent the picture at address (the whole address, at its size limit); 0 when it was never asked
// for.
int PictureRenters(const std::string& address, int maxSize);
// The same, or nothing while the picture was never asked for.
std::optional<int> PictureRentersIfAsked(const std::string& address, int maxSize);
// The toast texts that show while the host runs `frames` more frames, each once, in order.
std::vector<std::string> ToastsShown(TestHost& host, int frames = 60);

}  // namespace testhost
