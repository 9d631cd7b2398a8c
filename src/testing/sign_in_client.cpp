/*
 * Drives a client through its login and sign-up pages and reads back what came of it: fields sent,
 * popups, toasts, user reports and stored keys. The constructor prepares scripted web views and a
 * standing reply, and Open then stacks a login screen over a plain recording one. Open has to run
 * before Tap, whose paths start at the login page, and it is what fills beneath and login.
 */
#include "testing/sign_in_client.h"

#include <gtest/gtest.h>

#include "account/ui_page_setting_condition.h"
#include "app/host/game_manager.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/views/ui_toast_message.h"
#include "platform/device/user_report_service.h"
#include "platform/webview/scripted_web_view.h"
#include "services/sign_in/state_sign_up.h"
#include "services/sign_in/ui_page_login.h"
#include "services/sign_in/ui_page_sign_up.h"
#include "services/world/world.h"
#include "testing/signed_in_user.h"

namespace testhost {

std::string NameOf(const AbstractStateMessage& message) {
  // The target appears as its enum number, so a refresh with target 2 reads "Refresh:2", and
  // reordering that enum changes the expected strings.
  if (auto* refresh = dynamic_cast<const RefreshMessage*>(&message))
    return "Refresh:" + std::to_string(static_cast<int>(refresh->target));
  if (dynamic_cast<const LoginMessage*>(&message)) return "Login";
  return "other";
}

TestHost::Options SignInScreens() {
  TestHost::Options o;
  o.registerStates = [](StateRegistry& states) {
    RegisterTestScreens(states);
    states.Register<RecordingScreen>("RecordingScreen");
    states.Register<RecordingLogin>("RecordingLogin");
  };
  o.registerTemplates = [](platform::TemplateRegistry& templates) {
    RegisterTestPages(templates);
    templates.Register(std::string(UI::UI_Page_Login::kTypeName), UI::UI_Page_Login::BuildTemplate);
    templates.Register(std::string(UI::UI_Page_Sign_Up::kTypeName), UI::UI_Page_Sign_Up::BuildTemplate);
    templates.Register(std::string(UI::UI_Page_Setting_Condition::kTypeName),
                       UI::UI_Page_Setting_Condition::BuildTemplate);
  };
  return o;
}

SignInClient::SignInClient(TestHost::Options options)
    : host(std::move(options)), webViews(std::make_shared<platform::ScriptedWebViewFactory>()) {
  world().SetWebViewFactory(webViews);
  gm().LoadToastMessage();
  // With a standing reply, this request does not sit unanswered while a test waits for the client
  // to settle.
  host.backend().Answer("newnoti", 200, R"({"result":{"err":0,"msg":""},"new_notif":false})");
}

World& SignInClient::world() { return *gm().CurrentWorld(); }

// A failed ASSERT returns from Open only; the calling test runs on unless it checks for a fatal
// failure itself.
void SignInClient::Open() {
  gm().ChangeStateAsync<RecordingScreen>();
  ASSERT_TRUE(host.Settle());
  beneath = gm().GetCurrent<RecordingScreen>();
  ASSERT_NE(beneath, nullptr);
  auto param = std::make_shared<LoadStateParam>();
  // The login screen gets a weak reference to the screen below, so it does not keep that screen
  // alive.
  param->senderState = beneath->weak_from_this();
  gm().PushStateAsync<RecordingLogin>(param);
  ASSERT_TRUE(host.Settle());
  auto* current = gm().GetCurrent<RecordingLogin>();
  ASSERT_NE(current, nullptr);
  login = std::dynamic_pointer_cast<RecordingLogin>(current->shared_from_this());
  ASSERT_NE(page(), nullptr);
}

platform::TapResult SignInClient::Tap(const std::string& path) {
  return host.Tap("UICanvas/PagePanel/UI_Page_Login/" + path);
}

void SignInClient::Settle() {
  // These frames let work put off to a later frame begin before the host is asked whether it has
  // settled.
  host.RunFrames(3);
  EXPECT_TRUE(host.Settle());
}

bool SignInClient::OnSignUp() { return gm().GetCurrent<GameState::StateSignUp>() != nullptr; }

void SignInClient::SignIn() { SignInUser(gm(), "루멘", "held-token"); }

void SignInClient::ReturnToApp() {
  // Focus has to be lost first, so that the second call is a real return; the two frames give the
  // client time to react.
  host.SetFocus(false);
  host.SetFocus(true);
  host.RunFrames(2);
}

// Searches from the oldest exchange on and returns the first match, so a repeated request's newer
// value stays hidden behind the earlier one.
std::optional<std::string> SignInClient::Field(const std::string& path, const std::string& name) {
  for (const auto& s : host.backend().sent())
    if (s.path == path)
      for (const auto& [k, v] : s.form)
        if (k == name) return v;
  return std::nullopt;
}

UI::UI_Popup_Common_A* SignInClient::ShownPopup() {
  auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
  // A loaded popup may be inactive, and such a one counts as not shown.
  return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
}

// Lists the reports the game manager holds first, then those the local service has sent, each as
// "summary | description". With another kind of service the second part is left out.
std::vector<std::string> SignInClient::Reports() {
  std::vector<std::string> out;
  for (const auto& r : gm().userReports()) out.push_back(r.summary + " | " + r.description);
  if (auto* service = dynamic_cast<platform::LocalUserReportService*>(gm().userReportQueue().service()))
    for (const auto& s : service->sent) {
      std::string description;
      for (const auto& [k, v] : s.report.fields)
        if (k == "Description") description = v;
      out.push_back(s.report.summary + " | " + description);
    }
  return out;
}

// Returns an empty string, without failing the test, when no toast with text shows within the
// limit.
std::string SignInClient::NextToast() {
  std::string text;
  host.RunUntil(
      [&] {
        platform::GameObject* go = host.Find("UICanvas/TopPanel/UI_Toast_Message");
        auto* toast = go ? go->GetComponent<UI::UI_Toast_Message>() : nullptr;
        if (!toast || !go->activeSelf()) return false;
        // The toast has two labels, and the active state of the single-message object decides
        // which one is read.
        text = toast->objSingleMessage->activeSelf() ? toast->textSingleMessage->text : toast->textMessage->text;
        return !text.empty();
      },
      3);
  return text;
}

// Without the identifier its key is deleted, not just skipped, so a value stored earlier cannot
// linger; the SNS type is stored either way.
void SignInClient::StoreDeviceKeys(bool withIdentifier) {
  platform::PreferenceStore& prefs = host.runtime().prefs();
  if (withIdentifier)
    prefs.SetString(UI::UI_Page_Login::kIdentifierKey, kStoredIdentifier);
  else
    prefs.DeleteKey(UI::UI_Page_Login::kIdentifierKey);
  prefs.SetInt(UI::UI_Page_Login::kSnsTypeKey, 3);
}

// Either key alone is enough for true, so false proves that both are gone.
bool SignInClient::HasDeviceKeys() {
  return host.runtime().prefs().HasKey(UI::UI_Page_Login::kIdentifierKey) ||
         host.runtime().prefs().HasKey(UI::UI_Page_Login::kSnsTypeKey);
}

}  // namespace testhost
