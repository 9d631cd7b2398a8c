/*
 * Drives the D-day sheet through a running host, by typing and tapping at object paths, and checks
 * what the sheet then shows and reports. The fixture records the onShow and onToggleOption1 calls
 * in order, so a test can compare the whole sequence at its end.
 */
#include "world/home/widgets/ui_contents_edit_dday.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls/zr_input_field.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/widgets.h"
#include "testing/feature_fixture.h"

namespace {

using UI::UI_Contents_Edit_Dday;

class EditDdayTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Start();
    sheet_ = UI_Contents_Edit_Dday::BuildUnder(gm().UICanvas(), "Dday");
    // BuildUnder alone gives a sheet without texts or handlers, so the initialisation has to come
    // before any tap or typing.
    sheet_->InitAfterCreation(&gm());
    sheet_->onShow = [this](bool shown) { shows_.push_back(shown); };
    sheet_->onToggleOption1 = [this](bool on) { toggles_.push_back(on); };
    host().RunFrames(1);
  }
  UI_Contents_Edit_Dday* sheet_ = nullptr;
  std::vector<bool> shows_;
  std::vector<bool> toggles_;
};

TEST_F(EditDdayTest, TheLabelsAndTheCounterFollowTheTitleUpToItsLimit) {
  EXPECT_EQ(sheet_->txtDateTitle->text, TxtMgr::Get("Date"));
  EXPECT_EQ(sheet_->txtOption1Title->text, TxtMgr::Get("Dday_Option_2"));
  EXPECT_EQ(sheet_->txtOption1Desc->text, TxtMgr::Get("Dday_Option_1"));
  EXPECT_EQ(sheet_->inputField->PlaceHolderText(), TxtMgr::Get("DdayWidget_Title"));
  EXPECT_EQ(sheet_->inputField->LineLimit(), 1);
  struct Case {
    std::string typed;
    std::string kept;
    const char* counter;
  };
  const std::string full25 = "가나다라마바사아자차카타파하가나다라마바사아자차카";
  // The first case tells UTF-16 units from characters: seven visible characters count as 8,
  // because the emoji takes two. The third types 26 units and expects the last to be dropped, with
  // the counter at 25.
  const Case cases[] = {
      {"개교기념일 🎉", "개교기념일 🎉", "8/25"},
      {full25, full25, "25/25"},
      {full25 + "!", full25, "25/25"},
      {"", "", "0/25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_TRUE(Type("UICanvas/Dday/InputField", c.typed));
    EXPECT_EQ(sheet_->inputField->Text(), c.kept);
    EXPECT_EQ(sheet_->txtTextCount->text, c.counter);
  }
}

TEST_F(EditDdayTest, ShowingSetsTitleAndDateAndKeepsTheOptionWhichTheButtonTurnsOver) {
  EXPECT_FALSE(sheet_->IsOnOption1()) << "the option starts off";
  EXPECT_TRUE(toggles_.empty()) << "and says nothing of it";
  sheet_->Show("여름 방학", "2027-07-20");
  EXPECT_TRUE(sheet_->gameObject().activeSelf());
  EXPECT_EQ(sheet_->inputField->Text(), "여름 방학");
  EXPECT_EQ(sheet_->txtTextCount->text, "5/25");
  EXPECT_EQ(sheet_->TextDate(), "2027-07-20");

  ASSERT_TRUE(Tap("UICanvas/Dday/BtnOption1"));
  EXPECT_TRUE(sheet_->IsOnOption1());
  EXPECT_TRUE(sheet_->objOption1On->activeSelf());
  EXPECT_FALSE(sheet_->objOption1Off->activeSelf());
  ASSERT_TRUE(Tap("UICanvas/Dday/BtnClose"));
  EXPECT_FALSE(sheet_->gameObject().activeSelf());

  sheet_->Show("개학", "2027-08-20");
  EXPECT_TRUE(sheet_->IsOnOption1()) << "the option is kept between showings";
  EXPECT_EQ(sheet_->inputField->Text(), "개학");
  ASSERT_TRUE(Tap("UICanvas/Dday/BtnOption1"));
  EXPECT_FALSE(sheet_->IsOnOption1());
  // A silent change: the mark turns on, but toggles_ must not grow.
  sheet_->SetToggleOption1(true, false);
  EXPECT_TRUE(sheet_->IsOnOption1());
  sheet_->Hide();

  // Two taps make two entries, on and then off; the silent call above adds none.
  EXPECT_EQ(toggles_, (std::vector<bool>{true, false}));
  // The close button and the direct Hide each report false, so two showings give two pairs.
  EXPECT_EQ(shows_, (std::vector<bool>{true, false, true, false}));
}

}  // namespace
