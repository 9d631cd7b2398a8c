// The payout account block and the bank picker: rows of three, a hidden icon that takes no tap, a stored account
// that reports nothing until changed, a stored bank the list does not name, the check box, and the registration
// popup from the writer's settings saving over real HTTP.
#include "kit/bank/ui_contents_edit_account.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/controls/zr_input_field.h"
#include "app/host/game_manager.h"
#include "app/popups/ui_popup_common_a.h"
#include "kit/bank/ui_contents_unit_bank_list.h"
#include "kit/bank/ui_contents_unit_bank_list_bank_icon.h"
#include "kit/bank/ui_popup_select_bank.h"
#include "kit/bank/ui_popup_set_bank_account_info.h"
#include "net/messages/service_messages.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

using UI::UI_Contents_Edit_Account;
using UI::UI_Popup_SelectBank;
using Who = testhost::FeatureFixture::Who;

// Keys run from 1 to n. The last bank has no picture address, so choosing key 7 out of seven also
// takes the empty-address path of SetImage.
std::vector<BankListStructure> Banks(int n) {
  std::vector<BankListStructure> banks;
  for (int i = 1; i <= n; ++i) {
    BankListStructure bank;
    bank.bank_key = i;
    bank.bank_nm = "은행" + std::to_string(i);
    bank.img_url = i == n ? "" : "bank/" + std::to_string(i) + ".png";
    banks.push_back(bank);
  }
  return banks;
}

// Opens the registration popup directly with seven banks, and records each reported save condition
// in reports_.
class EditAccountTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override { Boot(Who::SampleWriter, WithPreference("Tutorial", 1)); }
  void TearDown() override { server().Stop(); }

  UI_Contents_Edit_Account* Block(bool checkBox, const WriterInfoStructure* stored) {
    // Stored before the popup is set up, because the block reads the writer's record only in
    // InitContents.
    if (stored) world().SetWriterUserInfo(*stored);
    auto* popup = gm().ShowUI<UI::UI_Popup_Set_BankAccountInfo>();
    if (!popup) return nullptr;
    reports_.clear();
    // Attached before InitPopup, so a report made during the set-up would be recorded too and fail
    // the test that expects none.
    popup->editAccount->onCheckSaveCondition = [this](bool on) { reports_.push_back(on); };
    popup->InitPopup(&gm(), &world(), Banks(7), "top", "title", checkBox, [this] { ++completed_; });
    return popup->editAccount;
  }
  UI_Popup_SelectBank* Picker() {
    auto* picker = gm().GetUILoaded<UI_Popup_SelectBank>();
    // A picker that is loaded but inactive counts as absent, so null means it is not on screen.
    return picker && picker->gameObject().activeInHierarchy() ? picker : nullptr;
  }

  std::vector<bool> reports_;
  int completed_ = 0;
};

TEST(SelectBankRowsTest, RowsOfThree) {
  // Rows round up: 3 banks fill one row, 4 need a second, 6 fill two exactly and 7 start a third;
  // no banks give no rows.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}};
  for (const auto& [banks, rows] : cases) EXPECT_EQ(UI_Popup_SelectBank::RowCount(banks), rows) << banks;
}

TEST_F(EditAccountTest, SevenBanksShowThreeThreeAndOneAndAHiddenIconTakesNoTap) {
  UI_Contents_Edit_Account* block = Block(false, nullptr);
  ASSERT_NE(block, nullptr);
  ASSERT_TRUE(Tap("UICanvas/PopupPanel/UI_Popup_Set_BankAccountInfo/EditAccount/BtnBank"));
  UI_Popup_SelectBank* picker = Picker();
  ASSERT_NE(picker, nullptr);
  ASSERT_EQ(picker->rows.size(), 3u);
  // Seven banks make 3 + 3 + 1, so the last row shows only its first icon.
  const std::vector<std::vector<bool>> shown = {{true, true, true}, {true, true, true}, {true, false, false}};
  for (size_t r = 0; r < 3; ++r)
    for (size_t i = 0; i < 3; ++i)
      EXPECT_EQ(picker->rows[r]->icons[i]->gameObject().activeSelf(), shown[r][i]) << r << "," << i;
  const std::string row2 = "UICanvas/PopupPanel/UI_Popup_SelectBank/Scroll/Content/Row2/";
  UI::UI_ContentsUnit_BankList_BankIcon* hidden = picker->rows[2]->icons[1];
  EXPECT_FALSE(hidden->btnIcon->interactable);
  // Raised on the click stream itself, so the test covers the handler and not just the flag that
  // disables the button.
  hidden->btnIcon->onClick().OnNext();
  EXPECT_NE(Picker(), nullptr) << "a hidden icon chooses nothing";
  EXPECT_EQ(block->BankKey(), -1);
  // Row 2, icon 0 is the seventh bank: two full rows of three come before it, hence key 7 below.
  ASSERT_TRUE(Tap(row2 + "Icon0"));
  AdvanceSeconds(0.1);
  EXPECT_EQ(Picker(), nullptr);
  EXPECT_EQ(block->BankKey(), 7);
  EXPECT_EQ(block->txtBankName->text, "은행7");
  EXPECT_TRUE(block->objBankChosen->activeSelf());
  EXPECT_FALSE(block->objBankPlaceholder->activeSelf());
}

TEST_F(EditAccountTest, UnknownKeyFromThePickerChangesNothing) {
  UI_Contents_Edit_Account* block = Block(false, nullptr);
  ASSERT_TRUE(Tap("UICanvas/PopupPanel/UI_Popup_Set_BankAccountInfo/EditAccount/BtnBank"));
  // The list holds keys 1 to 7, so 99 matches nothing and the call that closes the picker is not
  // reached.
  block->OnSelectBank(99);
  EXPECT_NE(Picker(), nullptr);
  EXPECT_EQ(block->BankKey(), -1);
}

TEST_F(EditAccountTest, StoredAccountReportsNothingUntilChanged) {
  WriterInfoStructure stored;
  stored.bank_nm = "은행2";
  stored.account_no = "1002-333-444444";
  stored.user_nm = "김하늘";
  UI_Contents_Edit_Account* block = Block(false, &stored);
  ASSERT_NE(block, nullptr);
  // Lets the frame pass after which ClearInitialFlag lowers the flag; an edit made sooner would go
  // unreported.
  AdvanceSeconds(0.2);
  EXPECT_TRUE(reports_.empty());
  EXPECT_EQ(block->BankKey(), 2);
  EXPECT_EQ(block->BankAccountNo(), "1002-333-444444");
  // Emptying the holder breaks the condition while bank and account are still there, so exactly
  // one false is reported; putting the name back turns it true.
  block->inputHolder->SetText("", true);
  ASSERT_EQ(reports_, std::vector<bool>{false});
  EXPECT_FALSE(block->IsSaveLookOn()) << "without the check box the look follows the condition";
  block->inputHolder->SetText("김하늘", true);
  EXPECT_EQ(reports_.back(), true);
  EXPECT_TRUE(block->IsSaveLookOn());
}

TEST_F(EditAccountTest, StoredBankTheListDoesNotNameIsChosenByNone) {
  WriterInfoStructure stored;
  stored.bank_nm = "없는은행";
  stored.account_no = "1002-333-444444";
  stored.user_nm = "김하늘";
  UI_Contents_Edit_Account* block = Block(false, &stored);
  AdvanceSeconds(0.2);
  EXPECT_EQ(block->BankKey(), -1);
  EXPECT_EQ(block->txtBankName->text, "없는은행");
  // Both texts are filled, so the bank key of -1 alone makes this report false.
  block->inputAccount->SetText("1002-333-444445", true);
  EXPECT_EQ(reports_, std::vector<bool>{false});
}

// Walks through the two rules step by step. A bank alone leaves the look off; checking the box
// turns it on while the report stays false; the two texts then make the report true as well.
TEST_F(EditAccountTest, CheckBoxIsPartOfTheCondition) {
  UI_Contents_Edit_Account* block = Block(true, nullptr);
  AdvanceSeconds(0.2);
  block->OnSelectBank(1);
  EXPECT_FALSE(block->IsSaveLookOn()) << "not checked";
  ASSERT_TRUE(Tap("UICanvas/PopupPanel/UI_Popup_Set_BankAccountInfo/EditAccount/CheckBox"));
  EXPECT_TRUE(block->IsSaveLookOn()) << "a bank and the checked box";
  EXPECT_FALSE(reports_.back()) << "the texts are still empty";
  block->inputAccount->SetText("1002-333-444444", true);
  block->inputHolder->SetText("김하늘", true);
  EXPECT_TRUE(reports_.back());
  EXPECT_TRUE(block->IsEnableRequest());
}

// Reaches the popup through the settings screens, so opening it and finishing a save run through
// the page that uses it.
class BankAccountSettingTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::SampleWriter, WithPreference("Tutorial", 1));
    ASSERT_TRUE(Open("StateSetting"));
    ASSERT_TRUE(Tap("UICanvas/PagePanel/UI_Page_Settings/Scroll/Content/WriterInfo"));
    ASSERT_TRUE(WaitForState("StateSettingWriterInfo"));
    AdvanceSeconds(0.5);
    // Drops the requests made on the way here, so later checks count only what the test itself
    // causes.
    ForgetRequests();
  }
  void TearDown() override { server().Stop(); }

  UI::UI_Popup_Set_BankAccountInfo* Popup() {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Set_BankAccountInfo>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }
  bool OpenEdit() {
    if (!Tap("UICanvas/PagePanel/UI_Page_Settings_WriterInfo/Scroll/Content/BankAccount/BtnEdit")) return false;
    // The tap is not relied on to show the popup at once, so the test runs on until it is active.
    return RunUntil([&] { return Popup() != nullptr; }, "the account popup");
  }
  static constexpr const char* kSavePath = "UICanvas/PopupPanel/UI_Popup_Set_BankAccountInfo/EditAccount/BtnSave";
};

TEST_F(BankAccountSettingTest, SavedAccountIsWhatTheRowShowsAfterTheReload) {
  ASSERT_TRUE(OpenEdit());
  // Past the first frame the block reports and redraws on edits, as it would for a user.
  AdvanceSeconds(0.5);
  UI_Contents_Edit_Account* block = Popup()->editAccount;
  block->OnSelectBank(6);
  block->inputAccount->SetText("3333-01-2345678", true);
  block->inputHolder->SetText("김하늘", true);
  ASSERT_TRUE(Tap(kSavePath));
  ASSERT_TRUE(WaitForRequest("/api/writerebankaccountedit"));
  // The block writes nothing into the world's record, so the new number appears there only once
  // the record has been reloaded.
  ASSERT_TRUE(
      RunUntil([&] { return world().WriterUserInfo() && world().WriterUserInfo()->account_no == "3333-01-2345678"; },
               "the reloaded record"));
  // The save sends the key 6, not a name; the name seen here came back with the reloaded record.
  EXPECT_EQ(world().WriterUserInfo()->bank_nm, "카카오뱅크");
  AdvanceSeconds(0.5);
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(BankAccountSettingTest, RefusedSaveKeepsThePopupAndWhatWasTyped) {
  // The refusal arrives as a readable answer with err 5, so it takes the acknowledgement callback
  // of the save, not the one for failed requests.
  server().SetFault("/api/writerebankaccountedit", testhost::Replying(R"({"result":{"err":5,"msg":""}})"));
  ASSERT_TRUE(OpenEdit());
  AdvanceSeconds(0.5);
  UI_Contents_Edit_Account* block = Popup()->editAccount;
  block->inputAccount->SetText("3333-01-2345678", true);
  ASSERT_TRUE(Tap(kSavePath));
  ASSERT_TRUE(WaitForRequest("/api/writerebankaccountedit"));
  ASSERT_TRUE(WaitForQuietWire("the refused save"));
  AdvanceSeconds(0.3);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Popup()->editAccount->BankAccountNo(), "3333-01-2345678");
  // A refused save does not call the completion callback, so no reload may follow it.
  EXPECT_TRUE(RequestsTo("/api/writerinfo").empty()) << "nothing is reloaded";
  auto* common = gm().GetUILoaded<UI::UI_Popup_Common_A>();
  EXPECT_TRUE(common && common->gameObject().activeInHierarchy()) << "the common error";
}

TEST_F(BankAccountSettingTest, SaveTappedTwiceSendsOnce) {
  // Holding the first answer back keeps the latch closed during the second tap. If it were
  // answered at once, the second tap could rightly start a new save.
  backend::Fault hold;
  hold.kind = backend::Fault::Hold;
  server().SetFault("/api/writerebankaccountedit", hold);
  ASSERT_TRUE(OpenEdit());
  AdvanceSeconds(0.5);
  ASSERT_TRUE(Tap(kSavePath));
  ASSERT_TRUE(WaitForRequest("/api/writerebankaccountedit"));
  ASSERT_TRUE(Tap(kSavePath));
  AdvanceSeconds(0.3);
  // Cleared before the release, so a second request, had one been sent, would be answered and
  // counted instead of held.
  server().ClearFaults();
  server().ReleaseHeld("/api/writerebankaccountedit");
  ASSERT_TRUE(WaitForQuietWire("the save"));
  EXPECT_EQ(RequestsTo("/api/writerebankaccountedit").size(), 1u);
}

}  // namespace
