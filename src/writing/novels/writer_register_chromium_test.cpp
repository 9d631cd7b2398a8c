// The writer registration's identity verification against the backend's verification page in a headless Chromium:
// a cancel and a failure leave the page unverified and let the user try again; a success verifies it and earns
// the reward.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/webview/browser_process.h"
#include "platform/webview/web_view.h"
#include "services/webview/ui_popup_webview.h"
#include "services/webview/web_view_controller.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "writing/novels/state_writer_register.h"
#include "writing/novels/ui_page_writer_register.h"

namespace {

using GameState::StateWriterRegister;
using UI::UI_Page_Writer_Register;

constexpr double kPatienceSeconds = 30;

class WriterRegisterChromiumTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    ASSERT_EQ(access(platform::BrowserProcess::kDefaultExecutable, X_OK), 0)
        << "headless Chromium is missing at " << platform::BrowserProcess::kDefaultExecutable
        << ": install the Debian package \"chromium\" (scripts/setup does)";
    Boot(Who::SampleUser,
         Both(WithPreference("Tutorial", 1), [](testhost::TestHost::Options& o) { o.realBrowser = true; }));
    world().GoToWriterRegister();
    ASSERT_TRUE(WaitForState("StateWriterRegister"));
    ASSERT_TRUE(Settle());
    ForgetRequests();
  }

  UI_Page_Writer_Register* Page() { return Current<StateWriterRegister>()->uiWriterRegister(); }
  UI::UI_Popup_Webview* Popup() {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Webview>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }
  // Frames at about a phone's sixty a second, so that the page's polls see the browser's real pace.
  bool Paced(const std::function<bool()>& pred, double seconds = kPatienceSeconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      host().RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return true;
  }
  // Taps the verification page's link as the user would, once the page shows it.
  bool TapInPage(const std::string& selector) {
    return Paced([&] {
      UI::UI_Popup_Webview* popup = Popup();
      platform::WebView* view = popup && popup->wc ? popup->wc->WebView() : nullptr;
      if (!view) return false;
      platform::Task<platform::Result<void>> tap = view->TapElement(selector);
      if (!Paced([&] { return tap.IsCompleted(); }, 5)) return false;
      return tap.Result().ok();
    });
  }
};

TEST_F(WriterRegisterChromiumTest, OnlyASucceededVerificationVerifiesAndEarnsTheReward) {
  struct Case {
    const char* name;
    const char* link;
    bool verified;
  };
  const Case cases[] = {
      {"cancelled", "#cancel", false},
      {"failed", "#fail", false},
      {"succeeded", "#success", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(host().Tap(&Page()->passAuth->gameObject()), platform::TapResult::Clicked) << "the user may try again";
    ASSERT_TRUE(TapInPage(c.link)) << "the verification page did not show its links";
    if (c.verified) {
      ASSERT_TRUE(Paced([&] { return Page()->passAuthPassed && Popup() == nullptr; }));
      ASSERT_TRUE(Paced([&] { return RequestsTo("/api/rewardcoin").size() == 1; }));
    } else {
      // The outcome ends the page; the user closes the popup it leaves.
      ASSERT_TRUE(Paced([&] { return Popup() && (!Popup()->wc || !Popup()->wc->WebView()); }));
      ASSERT_EQ(host().Tap(&Popup()->btnBack->gameObject()), platform::TapResult::Clicked);
      ASSERT_TRUE(Paced([&] { return Popup() == nullptr; }));
      host().RunFrames(2);
      EXPECT_FALSE(Page()->passAuthPassed);
      EXPECT_TRUE(Page()->objPassAuthOn->activeSelf());
      EXPECT_TRUE(RequestsTo("/api/rewardcoin").empty());
    }
  }
  EXPECT_TRUE(Page()->objPassAuthOff->activeSelf());
  EXPECT_FALSE(Page()->passAuth->interactable);
  EXPECT_EQ(RequestsTo("/api/getpassurl").size(), 3u);
  EXPECT_EQ(RequestsTo("/api/getpassurl")[0].Field("mode"), "2");
}

}  // namespace
