// Login info and the account deletion over real HTTP: the rows, the nickname check (letter case, a trailing space,
// nothing typed), the back key on the confirmation, the deletion that leaves no preference, and a refused deletion
// that tells the server's words and still ends signed out.
#include "account/state_setting_login_info.h"

#include <gtest/gtest.h>

#include <string>

#include "account/ui_contents_setting_menus.h"
#include "account/ui_contents_unit_setting_element.h"
#include "account/ui_page_settings_login_info.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_delete_id.h"
#include "content/texts/txt_mgr.h"
#include "platform/prefs/preference_store.h"
#include "platform/runtime/runtime.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

using GameState::StateSettingLoginInfo;
using Who = testhost::FeatureFixture::Who;

constexpr const char* kDeleteRow = "UICanvas/PagePanel/UI_Page_Settings_LoginInfo/Scroll/Content/DeleteAccount";
constexpr const char* kConfirm = "UICanvas/PopupPanel/UI_Popup_Common_deleteID/Box/";
constexpr const char* kInput = "UICanvas/PopupPanel/UI_Popup_Common_deleteID/Box/InputField";

class StateSettingLoginInfoTest : public testhost::FeatureFixture {
 protected:
  // The menu is opened first, so the login info stands above it and a pop has somewhere to land.
  void SetUp() override {
    Boot(Who::SampleUser, WithPreference("Tutorial", 1));
    ASSERT_TRUE(Open("StateSetting"));
    ASSERT_TRUE(Open("StateSettingLoginInfo"));
    AdvanceSeconds(0.5);
  }
  void TearDown() override { server().Stop(); }

  // A popup can be loaded and yet hidden, so being loaded isn't enough: it counts as shown only
  // when it is active along with its parents.
  template <class Popup>
  Popup* Shown() {
    auto* popup = gm().GetUILoaded<Popup>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }
  // Taps the row only if the confirmation isn't already up, because a wrong nickname brings it
  // back. An empty string skips the typing, which leaves the field untouched before the tap on
  // yes.
  bool Confirm(const std::string& typed) {
    if (!Shown<UI::UI_Popup_Common_deleteID>() && !Tap(kDeleteRow)) return false;
    if (!typed.empty() && !Type(kInput, typed)) return false;
    return Tap(std::string(kConfirm) + "BtnYes");
  }
};

TEST_F(StateSettingLoginInfoTest, RowsShowHowTheUserIsSignedIn) {
  auto* page = Current<StateSettingLoginInfo>()->stateUI();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->loginInfo->Row(eSettingMenus::Nickname)->textDesc->text, kSampleNickname);
  EXPECT_FALSE(page->loginInfo->Row(eSettingMenus::Platform)->textDesc->text.empty());
  // The deletion row has its detail button switched off, unlike a row that leads to a further
  // page.
  EXPECT_FALSE(page->loginInfo->Row(eSettingMenus::DeleteAccount)->btnDetail->gameObject().activeSelf());
}

TEST_F(StateSettingLoginInfoTest, OnlyTheExactNicknameDeletes) {
  const std::string nick = kSampleNickname;
  // The nickname with a space added must fail too, which shows that the input isn't trimmed before
  // it is compared.
  for (const std::string& typed : {nick + " ", std::string("루멘독자2"), std::string()}) {
    ForgetRequests();
    ASSERT_TRUE(Confirm(typed)) << "[" << typed << "]";
    AdvanceSeconds(0.3);
    auto* again = Shown<UI::UI_Popup_Common_deleteID>();
    ASSERT_NE(again, nullptr) << "[" << typed << "] the confirmation comes back";
    EXPECT_EQ(again->GetInputValue(), "") << "empty again";
    ASSERT_NE(Shown<UI::UI_Popup_Common_AB>(), nullptr);
    EXPECT_EQ(Shown<UI::UI_Popup_Common_AB>()->txtContents->text, TxtMgr::Get("Alert_Delete_Account_Fail"));
    // Closes the failure notice but leaves the confirmation open, so the next pass types straight
    // into it.
    ASSERT_TRUE(Tap("UICanvas/PopupPanel/UI_Popup_Common_AB/Box/BtnConfirm"));
    // No request and a token still held: the nickname is compared in the app, before anything
    // reaches the backend.
    EXPECT_TRUE(RequestsTo("/api/signout").empty());
    EXPECT_TRUE(world().HasToken());
  }
}

TEST_F(StateSettingLoginInfoTest, BackKeyClosesTheConfirmationWithoutDeleting) {
  ASSERT_TRUE(Tap(kDeleteRow));
  ASSERT_NE(Shown<UI::UI_Popup_Common_deleteID>(), nullptr);
  host().PressBack();
  AdvanceSeconds(0.5);
  EXPECT_EQ(Shown<UI::UI_Popup_Common_deleteID>(), nullptr);
  // The popup uses up the back key. If the key also reached the screen below, the menu would be
  // current here.
  EXPECT_EQ(CurrentStateName(), "StateSettingLoginInfo");
  EXPECT_TRUE(RequestsTo("/api/signout").empty());
}

TEST_F(StateSettingLoginInfoTest, ExactNicknameDeletesTheAccountAndLeavesNothingStored) {
  // Planted before the deletion, so that the check for the missing key afterwards has something to
  // lose.
  platform::Runtime::Instance().prefs().SetInt("_Setting_NaviBar_Key_a_", 1);
  ASSERT_TRUE(Confirm(kSampleNickname));
  ASSERT_TRUE(WaitForRequest("/api/signout"));
  // Seeing the request isn't enough: the popup is opened from the answer, so the test waits until
  // the traffic has ended.
  ASSERT_TRUE(WaitForQuietWire("the deletion"));
  ASSERT_NE(Shown<UI::UI_Popup_Common_AB>(), nullptr);
  EXPECT_EQ(Shown<UI::UI_Popup_Common_AB>()->txtContents->text, TxtMgr::Get("Alert_Delete_Account_Success"));
  EXPECT_FALSE(world().HasToken());
  EXPECT_FALSE(platform::Runtime::Instance().prefs().HasKey("_Setting_NaviBar_Key_a_"));
  // The way back to the root hangs on the popup's result, so the state changes only after this
  // tap.
  ASSERT_TRUE(Tap("UICanvas/PopupPanel/UI_Popup_Common_AB/Box/BtnConfirm"));
  EXPECT_TRUE(WaitForState("StateMain"));
}

TEST_F(StateSettingLoginInfoTest, RefusedDeletionTellsTheServersWordsAndStaysSignedOut) {
  // Error 4 comes with a message, so OnSignout shows the message itself and not the default text
  // with the number.
  server().SetFault("/api/signout", testhost::Replying(R"({"result":{"err":4,"msg":"진행 중인 정산이 있습니다."}})"));
  ASSERT_TRUE(Confirm(kSampleNickname));
  ASSERT_TRUE(WaitForRequest("/api/signout"));
  ASSERT_TRUE(WaitForQuietWire("the refused deletion"));
  ASSERT_NE(Shown<UI::UI_Popup_Common_AB>(), nullptr);
  EXPECT_EQ(Shown<UI::UI_Popup_Common_AB>()->txtContents->text, "진행 중인 정산이 있습니다.");
  EXPECT_FALSE(world().HasToken()) << "the device is signed out as the sign-out leaves it";
  // A refusal leaves by the same route as a success: confirm, then the root.
  ASSERT_TRUE(Tap("UICanvas/PopupPanel/UI_Popup_Common_AB/Box/BtnConfirm"));
  EXPECT_TRUE(WaitForState("StateMain"));
}

TEST_F(StateSettingLoginInfoTest, TwoConfirmationsSendOneDeletion) {
  backend::Fault hold;
  // While the answer is held back, the first sign-out is still under way when the second one is
  // asked for.
  hold.kind = backend::Fault::Hold;
  server().SetFault("/api/signout", hold);
  ASSERT_TRUE(Confirm(kSampleNickname));
  ASSERT_TRUE(WaitForRequest("/api/signout"));
  // Calls the state directly, past the confirmation popup, so that the state's own guard is what
  // is tested.
  Current<StateSettingLoginInfo>()->NetworkSignout();
  // Gives a second request time to reach the backend; counting at once could miss it.
  AdvanceSeconds(0.5);
  server().ReleaseHeld("/api/signout");
  ASSERT_TRUE(WaitForQuietWire("the deletion"));
  EXPECT_EQ(RequestsTo("/api/signout").size(), 1u);
}

}  // namespace
