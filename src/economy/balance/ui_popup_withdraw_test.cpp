// The one-screen withdrawal popup: the amount grouped as it is typed, the request button following the amount and
// the account block, each limit's popup, and a confirmed request that saves the account and asks nothing more.
#include "economy/balance/ui_popup_withdraw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls/zr_input_field.h"
#include "app/host/game_manager.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_b.h"
#include "app/views/extension_methods.h"
#include "content/texts/txt_mgr.h"
#include "kit/bank/ui_contents_edit_account.h"
#include "net/messages/service_messages.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

using UI::UI_Popup_Withdraw;
using Who = testhost::FeatureFixture::Who;

class UIPopupWithdrawTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::SampleWriter, WithPreference("Tutorial", 1));
    popup_ = gm().ShowUI<UI_Popup_Withdraw>();
    ASSERT_NE(popup_, nullptr);
    BankListStructure bank;
    bank.bank_key = 1;
    bank.bank_nm = "국민은행";
    // An empty writer record goes in before InitPopup, so the account block starts with no saved
    // account and the button has to wait for ReadyAccount.
    WriterInfoStructure empty;
    world().SetWriterUserInfo(empty);
    // The balance of 100000 lies between the two limits, so 100001 passes both of them and fails
    // on the balance alone.
    popup_->InitPopup(&gm(), &world(), {bank}, 100000);
    AdvanceSeconds(0.3);
    // Clears the requests made while starting up, so later checks see only what the test itself
    // causes.
    ForgetRequests();
  }
  void TearDown() override { server().Stop(); }

  // Bank, number, holder and the ticked box are all filled in here, since the account block counts
  // as complete only with its parts in place.
  void ReadyAccount() {
    UI::UI_Contents_Edit_Account* block = popup_->editAccount;
    block->OnSelectBank(1);
    block->inputAccount->SetText("123401-04-567890", true);
    block->inputHolder->SetText("김하늘", true);
    ASSERT_TRUE(Tap("UICanvas/PopupPanel/UI_Popup_Withdraw/Scroll/Content/EditAccount/CheckBox"));
  }
  // Returns empty text when the popup is absent or hidden, so a missing popup shows up as a failed
  // comparison instead of a null access.
  std::string TitleOnly() {
    auto* ab = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    return ab && ab->gameObject().activeInHierarchy() ? ab->txtContents->text : std::string();
  }

  UI_Popup_Withdraw* popup_ = nullptr;
};

TEST_F(UIPopupWithdrawTest, AmountIsGroupedAndTheButtonWaitsForTheAccount) {
  EXPECT_FALSE(popup_->IsRequestEnabled());
  EXPECT_EQ(popup_->txtDesc->text,
            TxtMgr::Get("Req_Withdraw_Amount_Desc", std::string("15,000"), std::string("2,000,000")));
  popup_->inputAmount->SetText("20000", true);
  EXPECT_EQ(popup_->inputAmount->Text(), "20,000");
  EXPECT_FALSE(popup_->IsRequestEnabled()) << "no account yet";
  ReadyAccount();
  EXPECT_TRUE(popup_->IsRequestEnabled());
  // Clearing the amount must switch the button off even though the account is still complete.
  popup_->inputAmount->SetText("", true);
  EXPECT_FALSE(popup_->IsRequestEnabled());
}

TEST_F(UIPopupWithdrawTest, EachLimitHasItsPopupAndAConfirmedRequestSavesTheAccountOnly) {
  ReadyAccount();
  struct Case {
    const char* typed;
    std::string title;
  };
  // The first two amounts sit one past their limit and the third one past the balance. 2000001
  // also exceeds the balance, so its title proves that the maximum is tested first.
  const Case cases[] = {
      {"14999", TxtMgr::Get("Noti_Outcome_Min", std::string("15,000"))},
      {"2000001", TxtMgr::Get("Noti_Outcome_Max", std::string("2,000,000"))},
      {"100001", TxtMgr::Get("Noti_Outcome_Overflow")},
  };
  for (const Case& c : cases) {
    popup_->inputAmount->SetText(c.typed, true);
    ASSERT_TRUE(Tap("UICanvas/PopupPanel/UI_Popup_Withdraw/Scroll/Content/BtnRequest")) << c.typed;
    AdvanceSeconds(0.3);
    EXPECT_EQ(TitleOnly(), c.title) << c.typed;
    // Closes the notice so that the next case taps the request button and not a popup over it.
    Tap("UICanvas/PopupPanel/UI_Popup_Common_AB/Box/BtnConfirm");
  }
  popup_->inputAmount->SetText("20000", true);
  ASSERT_TRUE(Tap("UICanvas/PopupPanel/UI_Popup_Withdraw/Scroll/Content/BtnRequest"));
  AdvanceSeconds(0.3);
  ASSERT_TRUE(Tap("UICanvas/PopupPanel/UI_Popup_Common_B/Box/BtnYes"));
  ASSERT_TRUE(WaitForRequest("/api/writerebankaccountedit"));
  // Waits for traffic to end before looking for a withdrawal request; checking sooner could miss
  // one still on its way.
  ASSERT_TRUE(WaitForQuietWire("the save"));
  EXPECT_TRUE(RequestsTo("/api/sales/withdrawrequest").empty());
}

}  // namespace
