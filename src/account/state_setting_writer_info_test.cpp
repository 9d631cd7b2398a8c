// Writer info and the e-mail edit over real HTTP: the address pattern, a taken address, a refusal that keeps what
// was typed, the bar's close, and a saved address that the reloaded record shows.
#include "account/state_setting_writer_info.h"

#include <gtest/gtest.h>

#include <string>

#include "account/ui_contents_setting_menus.h"
#include "account/ui_contents_unit_setting_element.h"
#include "account/ui_page_settings_writer_info.h"
#include "account/ui_popup_edit_email.h"
#include "app/controls/auto_position_input_field.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "content/texts/txt_mgr.h"
#include "net/messages/service_messages.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

using GameState::StateSettingWriterInfo;
using Who = testhost::FeatureFixture::Who;

constexpr const char* kRows = "UICanvas/PagePanel/UI_Page_Settings_WriterInfo/Scroll/Content/";
constexpr const char* kPopup = "UICanvas/PopupPanel/UI_Popup_Edit_Email/";
constexpr const char* kEdit = "/api/writeremailedit";

class StateSettingWriterInfoTest : public testhost::FeatureFixture {
 protected:
  // Enters through the menu row, because that tap loads the record this screen shows. Requests are
  // forgotten last, so each test counts only its own.
  void SetUp() override {
    Boot(Who::SampleWriter, WithPreference("Tutorial", 1));
    ASSERT_TRUE(Open("StateSetting"));
    ASSERT_TRUE(Tap("UICanvas/PagePanel/UI_Page_Settings/Scroll/Content/WriterInfo"));
    ASSERT_TRUE(WaitForState("StateSettingWriterInfo"));
    AdvanceSeconds(0.5);
    ForgetRequests();
  }
  void TearDown() override { server().Stop(); }

  // Looked up on each use: a reload rebuilds the rows, so a kept pointer could go stale.
  UI::UI_ContentsUnit_SettingElement* EmailRow() {
    return Current<StateSettingWriterInfo>()->stateUI()->loginInfo->Row(eSettingMenus::EMail);
  }
  UI::UI_Popup_Edit_Email* Popup() {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Edit_Email>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }
  bool OpenEdit() { return Tap(std::string(kRows) + "EMail/BtnEdit") && Popup() != nullptr; }
  // Opens the edit only if it is not open yet, so a test can save again after a refusal. The
  // result tells that BtnSave took the tap, not that the address was accepted.
  bool Save(const std::string& email) {
    if (!Popup() && !OpenEdit()) return false;
    AdvanceSeconds(0.5);
    Popup()->inputEmail->SetText(email);
    return Tap(std::string(kPopup) + "BtnSave");
  }
  // Returns the contents of the AB popup, not its title, and an empty string while that popup is
  // not shown.
  std::string AlertTitle() {
    auto* ab = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    return ab && ab->gameObject().activeInHierarchy() ? ab->txtContents->text : std::string();
  }
  void CloseAlert() { Tap("UICanvas/PopupPanel/UI_Popup_Common_AB/Box/BtnConfirm"); }
};

TEST_F(StateSettingWriterInfoTest, RowsShowTheBackendsRecord) {
  ASSERT_NE(world().WriterUserInfo(), nullptr);
  EXPECT_EQ(EmailRow()->textDesc->text, world().WriterUserInfo()->email);
  EXPECT_TRUE(EmailRow()->btnEdit->gameObject().activeSelf());
  EXPECT_FALSE(EmailRow()->btnDetail->gameObject().activeSelf());
}

TEST_F(StateSettingWriterInfoTest, MalformedAddressesNeverReachTheBackend) {
  struct Case {
    const char* email;
    bool sent;
  };
  // The bad ones have a last part of one letter, one of four letters, no at sign, nothing before
  // it, and a space. The good one comes last, since a successful save closes the edit.
  for (const Case& c :
       {Case{"writer@lumendeck.k", false}, Case{"writer@lumendeck.kore", false}, Case{"writer.lumendeck.kr", false},
        Case{"@lumendeck.kr", false}, Case{"writer @lumendeck.kr", false}, Case{"new.writer-1@mail-box.co.kr", true}}) {
    ForgetRequests();
    ASSERT_TRUE(Save(c.email)) << c.email;
    if (c.sent) {
      EXPECT_TRUE(WaitForRequest(kEdit)) << c.email;
      ASSERT_TRUE(WaitForQuietWire("the save"));
      continue;
    }
    AdvanceSeconds(0.3);
    EXPECT_EQ(AlertTitle(), TxtMgr::Get("Alert_Email_Format_Error")) << c.email;
    EXPECT_TRUE(RequestsTo(kEdit).empty()) << c.email;
    ASSERT_NE(Popup(), nullptr) << c.email << ": the edit stays";
    // Closed so that the next pass reads its own alert and not this one.
    CloseAlert();
  }
}

// The record's own address goes in again; the edit must not hold it back for being the same as
// before.
TEST_F(StateSettingWriterInfoTest, UnchangedAddressIsStillSent) {
  ASSERT_TRUE(Save(world().WriterUserInfo()->email));
  EXPECT_TRUE(WaitForRequest(kEdit));
}

TEST_F(StateSettingWriterInfoTest, TakenOrRefusedAddressKeepsWhatWasTyped) {
  struct Case {
    int err;
    std::string told;
  };
  // An err of 23 has its own alert in the AB popup; 5 has none and shows the common A popup. An
  // empty told picks that second branch.
  for (const Case& c : {Case{23, TxtMgr::Get("Alert_Exist_Email")}, Case{5, std::string()}}) {
    server().SetFault(kEdit, testhost::Replying(R"({"result":{"err":)" + std::to_string(c.err) + R"(,"msg":""}})"));
    ForgetRequests();
    ASSERT_TRUE(Save("taken@lumendeck.kr")) << c.err;
    ASSERT_TRUE(WaitForRequest(kEdit));
    ASSERT_TRUE(WaitForQuietWire("the refused save"));
    AdvanceSeconds(0.3);
    ASSERT_NE(Popup(), nullptr) << c.err << ": the edit stays open";
    EXPECT_EQ(Popup()->inputEmail->text(), "taken@lumendeck.kr") << c.err;
    // The record is asked again only after a successful save, so a refusal must not lead to this
    // request.
    EXPECT_TRUE(RequestsTo("/api/writerinfo").empty()) << c.err << ": nothing is reloaded";
    if (!c.told.empty()) {
      EXPECT_EQ(AlertTitle(), c.told);
      CloseAlert();
    } else {
      auto* common = gm().GetUILoaded<UI::UI_Popup_Common_A>();
      ASSERT_TRUE(common && common->gameObject().activeInHierarchy()) << "the common error";
      Tap("UICanvas/PopupPanel/UI_Popup_Common_A/Box/BtnConfirm");
    }
  }
}

TEST_F(StateSettingWriterInfoTest, SavedAddressIsWhatTheRowShowsAfterTheReload) {
  ASSERT_TRUE(Save("new-writer@lumendeck.kr"));
  ASSERT_TRUE(WaitForRequest(kEdit));
  // The save and the reload are two requests in a row, so the row is polled until the new address
  // appears, looked up anew each time.
  EXPECT_TRUE(RunUntil([&] { return EmailRow()->textDesc->text == "new-writer@lumendeck.kr"; }, "the reloaded row"));
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(RequestsTo("/api/writerinfo").size(), 1u);
}

TEST_F(StateSettingWriterInfoTest, SaveTappedTwiceSendsOnce) {
  backend::Fault hold;
  hold.kind = backend::Fault::Hold;
  server().SetFault(kEdit, hold);
  ASSERT_TRUE(Save("twice@lumendeck.kr"));
  ASSERT_TRUE(WaitForRequest(kEdit));
  // This tap lands while the first save is held; the button takes it, yet only one request may go
  // out.
  ASSERT_TRUE(Tap(std::string(kPopup) + "BtnSave"));
  AdvanceSeconds(0.3);
  server().ReleaseHeld(kEdit);
  ASSERT_TRUE(WaitForQuietWire("the save"));
  EXPECT_EQ(RequestsTo(kEdit).size(), 1u);
}

TEST_F(StateSettingWriterInfoTest, CloseSendsNothing) {
  ASSERT_TRUE(OpenEdit());
  AdvanceSeconds(0.5);
  // The requests are cleared after the edit has opened, so the empty list below covers the close
  // alone.
  ForgetRequests();
  ASSERT_TRUE(Tap(std::string(kPopup) + "TopBar/BtnClose"));
  AdvanceSeconds(1);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_TRUE(PathsInOrder().empty());
}

}  // namespace
