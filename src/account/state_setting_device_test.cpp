// The device settings over real HTTP: the navigation-bar switch moves both the page and the popup layer at once,
// is kept across a restart, and goes with the other preferences at sign-out.
#include "account/state_setting_device.h"

#include <gtest/gtest.h>

#include <string>

#include "account/ui_page_settings_device.h"
#include "app/host/game_manager.h"
#include "content/texts/txt_mgr.h"
#include "platform/prefs/preference_store.h"
#include "platform/runtime/runtime.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

using GameState::StateSettingDevice;
using Who = testhost::FeatureFixture::Who;

constexpr const char* kPage = "UICanvas/PagePanel/UI_Page_Settings_Device/";
constexpr const char* kSwitch = "UICanvas/PagePanel/UI_Page_Settings_Device/Scroll/Content/NaviBar/BtnNaviBar";

class StateSettingDeviceTest : public testhost::FeatureFixture {
 protected:
  // A native height of 0 gives a phone whose navigation bar can't be measured; the default of 2400
  // gives one with a bar.
  static Configure Phone(int pref, int nativeHeight = 2400) {
    return Both(Both(WithPreference("Tutorial", 1), WithPreference(GameManager::kNaviBarPrefKey, pref)),
                [nativeHeight](testhost::TestHost::Options& o) { o.device.nativeScreenHeightPx = nativeHeight; });
  }
  // Goes in through the menu row, as a user does. The last half second lets the page's slide-in
  // run before a test taps on it.
  bool OpenDevice() {
    if (!Open("StateSetting")) return false;
    if (!Tap("UICanvas/PagePanel/UI_Page_Settings/Scroll/Content/DeviceSettings")) return false;
    if (!WaitForState("StateSettingDevice")) return false;
    AdvanceSeconds(0.5);
    return true;
  }
  UI::UI_Page_Settings_Device* Page() { return Current<StateSettingDevice>()->uiDeviceSettings(); }
  // Both pictures are checked, so a page that shows both or neither fails ShowsOn as well as
  // ShowsOff.
  bool ShowsOn() { return Page()->objNaviBarOn->activeSelf() && !Page()->objNaviBarOff->activeSelf(); }
  bool ShowsOff() { return !Page()->objNaviBarOn->activeSelf() && Page()->objNaviBarOff->activeSelf(); }
  // The gap under the layer: 0 when it reaches the screen's lower edge, the bar's height when it
  // is lifted above the bar.
  float PageBottom() { return host().Find("UICanvas/PagePanel")->transform().offsetMin().y; }
  float PopupBottom() { return host().Find("UICanvas/PopupPanel")->transform().offsetMin().y; }
  // The fallback of -1 tells a key that isn't stored from a stored 0, which means switched off.
  int Stored() { return platform::Runtime::Instance().prefs().GetInt(GameManager::kNaviBarPrefKey, -1); }
};

TEST_F(StateSettingDeviceTest, TheSwitchMovesBothLayersAtOnceAndIsKept) {
  Boot(Who::SampleUser, Phone(0));
  ASSERT_TRUE(OpenDevice());
  // This getter gives the measured bar even while the switch is off. The one spelled with a
  // capital A follows the switch: the bar's height when on, 0 when off.
  const float bar = gm().androidNavigationBarHeight();
  // With a bar of 0 the on and off positions would be equal, and the checks below would prove
  // nothing.
  ASSERT_GT(bar, 0);
  EXPECT_EQ(Page()->txtNaviBarTitle->text, TxtMgr::Get("Settings_Device_1"));
  EXPECT_EQ(Page()->txtNaviBarDesc->text, TxtMgr::Get("Settings_Device_2"));
  EXPECT_TRUE(ShowsOff());
  EXPECT_FLOAT_EQ(PageBottom(), 0);

  ASSERT_TRUE(Tap(kSwitch));
  EXPECT_TRUE(ShowsOn());
  EXPECT_FLOAT_EQ(PageBottom(), bar) << "at once, not at the next start";
  EXPECT_FLOAT_EQ(PopupBottom(), bar);
  EXPECT_EQ(Stored(), 1);
  EXPECT_FLOAT_EQ(gm().AndroidNavigationBarHeight(), bar) << "the comment boards' input takes it from here";

  ASSERT_TRUE(Tap(kSwitch));
  EXPECT_TRUE(ShowsOff());
  EXPECT_FLOAT_EQ(PageBottom(), 0);
  EXPECT_FLOAT_EQ(PopupBottom(), 0);
  EXPECT_EQ(Stored(), 0);
  EXPECT_FLOAT_EQ(gm().AndroidNavigationBarHeight(), 0);
}

TEST_F(StateSettingDeviceTest, WithoutAMeasuredBarTheChoiceIsStoredButNothingMoves) {
  Boot(Who::SampleUser, Phone(0, 0));
  ASSERT_TRUE(OpenDevice());
  ASSERT_TRUE(Tap(kSwitch));
  EXPECT_TRUE(ShowsOn());
  EXPECT_EQ(Stored(), 1);
  EXPECT_FLOAT_EQ(PageBottom(), 0);
  EXPECT_FLOAT_EQ(PopupBottom(), 0);
}

TEST_F(StateSettingDeviceTest, TheChoiceSurvivesARestart) {
  BootRelaunchable(Who::SampleUser, Phone(0));
  ASSERT_TRUE(OpenDevice());
  ASSERT_TRUE(Tap(kSwitch));
  ASSERT_EQ(Stored(), 1);

  // The second start is given no value for the switch, so the 1 it applies can only be the one the
  // first run stored.
  KillAndBoot(Who::SampleUser, WithPreference("Tutorial", 1));
  const float bar = gm().androidNavigationBarHeight();
  ASSERT_GT(bar, 0);
  EXPECT_FLOAT_EQ(PageBottom(), bar) << "applied at start, before the screen is opened";
  EXPECT_FLOAT_EQ(PopupBottom(), bar);
  ASSERT_TRUE(OpenDevice());
  EXPECT_TRUE(ShowsOn());
}

TEST_F(StateSettingDeviceTest, SignOutTakesTheChoiceWithTheOtherPreferences) {
  Boot(Who::SampleUser, Phone(0));
  ASSERT_TRUE(OpenDevice());
  ASSERT_TRUE(Tap(kSwitch));
  ASSERT_EQ(Stored(), 1);
  bool done = false;
  // Signs out on the world directly, without a screen. The callback writes to a local, so the test
  // has to wait for it before it returns.
  static_cast<IWorldUser&>(world()).Signout([&](int, const std::string&) { done = true; });
  ASSERT_TRUE(RunUntil([&] { return done; }, "the sign-out"));
  // The key itself is gone: a switch merely turned off would read 0 here.
  EXPECT_EQ(Stored(), -1);
  EXPECT_FLOAT_EQ(gm().AndroidNavigationBarHeight(), 0);
}

TEST_F(StateSettingDeviceTest, BackButtonAndBackKeyReturnToTheMenu) {
  Boot(Who::SampleUser, Phone(0));
  struct Case {
    const char* name;
    bool backKey;
  };
  // Both ways out run in one boot, so the second pass also shows that the page can be loaded
  // afresh after the first one dropped it.
  for (const Case& c : {Case{"back button", false}, Case{"back key", true}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenDevice());
    if (c.backKey)
      host().PressBack();
    else
      ASSERT_TRUE(Tap(std::string(kPage) + "TopBar/BtnBack"));
    ASSERT_TRUE(WaitForState("StateSetting"));
    AdvanceSeconds(0.5);
    EXPECT_EQ(gm().GetUILoaded<UI::UI_Page_Settings_Device>(), nullptr) << "the page goes with its screen";
  }
}

}  // namespace
