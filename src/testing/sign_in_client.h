#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/sign_in/state_login.h"
#include "testing/test_host.h"
#include "testing/test_screens.h"

namespace UI {
class UI_Page_Login;
class UI_Popup_Common_A;
}  // namespace UI
namespace platform {
class ScriptedWebViewFactory;
}
class World;

namespace testhost {

// A message as the recording screens write it down: "Refresh:9", "Login" or "other".
std::string NameOf(const AbstractStateMessage& message);

// The screen the sign-in screen is opened over; it records what it hears.
class RecordingScreen : public StateA {
 public:
  void OnReceiveMessage(const AbstractStateMessage& message) override { heard.push_back(NameOf(message)); }
  std::vector<std::string> heard;
};

class RecordingLogin : public GameState::StateLogin {
 public:
  void OnReceiveMessage(const AbstractStateMessage& message) override { heard.push_back(NameOf(message)); }
  std::vector<std::string> heard;
};

// The test screens, the recording ones, and the real sign-in, sign-up and terms pages.
TestHost::Options SignInScreens();

// A client on the recording screen with the sign-in screen pushed over it (by Open), on scripted web views.
class SignInClient {
 public:
  explicit SignInClient(TestHost::Options options = SignInScreens());

  void Open();

  GameManager& gm() { return host.host(); }
  World& world();
  UI::UI_Page_Login* page() { return login ? login->uiLogIn() : nullptr; }
  // Taps a node of the sign-in page by its path below the page.
  platform::TapResult Tap(const std::string& path);
  // Runs until the state machine rests.
  void Settle();
  template <class T>
  T* Current() {
    return gm().GetCurrent<T>();
  }
  // The sign-up screen is current.
  bool OnSignUp();
  // Signs in as "루멘" with a token.
  void SignIn();
  void ReturnToApp();
  // A form field of the first request sent to path.
  std::optional<std::string> Field(const std::string& path, const std::string& name);
  UI::UI_Popup_Common_A* ShownPopup();
  // Every report made, queued or already sent, as "summary | description".
  std::vector<std::string> Reports();
  // The message of the first toast that shows within a few seconds; empty when none does.
  std::string NextToast();
  // What start-up and a browser sign-in leave in the preferences (start-up writes the identifier itself).
  void StoreDeviceKeys(bool withIdentifier = true);
  bool HasDeviceKeys();

  static constexpr const char* kStoredIdentifier = "stored-device-id";

  TestHost host;
  std::shared_ptr<platform::ScriptedWebViewFactory> webViews;
  RecordingScreen* beneath = nullptr;
  std::shared_ptr<RecordingLogin> login;
};

}  // namespace testhost
