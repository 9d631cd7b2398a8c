// The real-name registration page over real HTTP: when its confirm button is enabled, the gender group, the age
// limit on the app's own clock (14 today is old enough, a birthday tomorrow is not) and what a registration sends
// and changes.
#include "writing/novels/ui_page_writer_register_jp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/controls/zr_input_field.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "net/account_requests.h"
#include "platform/runtime/runtime.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

using UI::UI_Page_Writer_Register_JP;

constexpr const char* kInsert = "/api/jpwriterinsert";

// Pads every part to the "yyyy-MM-dd" form the page keeps: 2011, 3, 7 gives "2011-03-07". A date
// with a four-digit year takes 10 characters and the terminator, well within the 16 of the buffer.
std::string DateText(int year, int month, int day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

// Takes a month from 1 to 12, since the table is read at month - 1. February gets its 29th day by
// the Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
int DaysIn(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

class WriterRegisterJpTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override { Boot(Who::SampleUser, WithPreference("Tutorial", 1)); }
  void TearDown() override { server().Stop(); }

  // The test makes the page from its template and calls InitAfterCreation itself, because no
  // screen opens this page. One frame then runs before a test touches the controls.
  UI_Page_Writer_Register_JP* Mount() {
    auto* page = MountTemplate<UI_Page_Writer_Register_JP>("UI_Page_Writer_Register_JP");
    page->InitAfterCreation(&gm());
    host().RunFrames(1);
    return page;
  }
  // A filled form: name, the birth date, a gender, the agreement.
  void Fill(UI_Page_Writer_Register_JP* page, const std::string& birth, int gender) {
    // The fields are set through the controls and the picker's callback, not by writing the page's
    // members, so the page's own handlers work out the confirm state.
    page->inputName->SetText("김하늘", true);
    page->OnSelectDate(birth);
    // gender is the position of the toggle, not the code that is sent: 0 here goes out as 1, as
    // GenderCode maps it.
    page->toggleGenders[gender]->SetIsOn(true);
    page->toggleAgree->SetIsOn(true);
  }
  // Birth dates on the app's own clock, years back from today and one day later.
  static std::string YearsAgo(int years, bool dayLater) {
    platform::text::LocalDateTime today = platform::Runtime::Instance().LocalNow();
    int year = today.year - years, month = today.month, day = today.day;
    // The added day can carry into the month and the year. On 31 December 2025 with 14 years, day
    // 32 passes 31 and becomes 1, month 13 becomes 1 and the year goes from 2011 to 2012, which
    // gives "2012-01-01".
    if (dayLater && ++day > DaysIn(today.year, month)) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
    return DateText(year, month, day);
  }
};

// The steps build on one form, so their order matters: each act finds what the earlier ones left.
// Confirm opens at the fifth step, when the last of the four parts comes in, and shuts again once
// the agreement is withdrawn.
TEST_F(WriterRegisterJpTest, ConfirmIsEnabledOnlyWithNameBirthDateGenderAndAgreement) {
  UI_Page_Writer_Register_JP* page = Mount();
  EXPECT_FALSE(page->btnConfirm->interactable);
  EXPECT_EQ(page->genderIndex, -1);
  struct Step {
    const char* name;
    std::function<void()> act;
    bool enabled;
  };
  const Step steps[] = {
      {"a name of blanks", [&] { page->inputName->SetText("   ", true); }, false},
      {"a name", [&] { page->inputName->SetText("김하늘", true); }, false},
      {"a birth date", [&] { page->OnSelectDate("1995-04-12"); }, false},
      {"a gender", [&] { page->toggleGenders[2]->SetIsOn(true); }, false},
      {"the agreement", [&] { page->toggleAgree->SetIsOn(true); }, true},
      {"the gender turned off stays on", [&] { page->toggleGenders[2]->SetIsOn(false); }, true},
      {"another gender", [&] { page->toggleGenders[0]->SetIsOn(true); }, true},
      {"the agreement taken back", [&] { page->toggleAgree->SetIsOn(false); }, false},
  };
  // The button's state and its two pictures are checked together after each step; exactly one
  // picture is active at a time.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.act();
    EXPECT_EQ(page->btnConfirm->interactable, s.enabled);
    EXPECT_EQ(page->objConfirmOn->activeSelf(), s.enabled);
    EXPECT_EQ(page->objConfirmOff->activeSelf(), !s.enabled);
  }
  // Turning on toggle 0 turned toggle 2 off, and the index followed. Taking back the agreement
  // afterwards leaves the chosen gender alone.
  EXPECT_EQ(page->genderIndex, 0);
  EXPECT_TRUE(page->toggleGenders[0]->isOn());
  EXPECT_FALSE(page->toggleGenders[2]->isOn());
  EXPECT_EQ(page->txtBirth->text, "1995-04-12");
}

// GenderCode is static, so this runs as a plain test without booting the app.
TEST(WriterRegisterJpGenders, GendersAreSentAsTheBackendCountsThem) {
  const std::pair<int, int32_t> cases[] = {{0, 1}, {1, 0}, {2, 2}};
  for (const auto& [index, code] : cases) EXPECT_EQ(UI_Page_Writer_Register_JP::GenderCode(index), code) << index;
}

TEST_F(WriterRegisterJpTest, UsersUnderFourteenAreRefusedBeforeAnythingIsSent) {
  UI_Page_Writer_Register_JP* page = Mount();
  // The form is complete and the fourteenth birthday is tomorrow, so age is the one thing left to
  // refuse. On 10 June 2025 the birth date would be 2011-06-11.
  Fill(page, YearsAgo(14, /*dayLater=*/true), 1);
  page->OnClickConfirm();
  // Waiting for the wire to go quiet gives a late request time to show up before the list is
  // checked for being empty.
  ASSERT_TRUE(WaitForQuietWire("nothing"));
  EXPECT_TRUE(RequestsTo(kInsert).empty());
  auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->gameObject().activeInHierarchy());
  EXPECT_EQ(popup->Title()->text, TxtMgr::Get("Title_Cannot_Join"));
  EXPECT_EQ(popup->TxtContents()->text, TxtMgr::Get("Alert_Age_Guide"));
  EXPECT_FALSE(gm().IsLoadingBlockingTouch()) << "the cover is down";
  EXPECT_EQ(world().User()->writerType, eWriterType::NoWriter);
}

TEST_F(WriterRegisterJpTest, FourteenTodayRegistersAsAnAdultWriterWithTheReward) {
  // The balance is read from the backend before the registration, so the 50 coins of the reward
  // can be checked as a difference.
  const int coins = Call(&AccountRequests::ReqUserInfo).coin_user;
  UI_Page_Writer_Register_JP* page = Mount();
  const std::string birth = YearsAgo(14, /*dayLater=*/false);
  Fill(page, birth, 0);
  // The second tap comes while the first registration is still out, and must not send another.
  page->OnClickConfirm();
  page->OnClickConfirm();
  ASSERT_TRUE(WaitForQuietWire("the registration and its reward"));
  const std::vector<backend::RecordedRequest> sent = RequestsTo(kInsert);
  ASSERT_EQ(sent.size(), 1u) << "two taps, one request";
  EXPECT_EQ(sent[0].Field("user_nm"), "김하늘");
  EXPECT_EQ(sent[0].Field("birth"), birth);
  EXPECT_EQ(sent[0].Field("gender"), "1");
  EXPECT_EQ(sent[0].Field("personal_info"), "1");
  ASSERT_EQ(RequestsTo("/api/rewardcoin").size(), 1u);
  EXPECT_EQ(world().User()->writerType, eWriterType::Normal);
  // The value is the page's kAdult.
  EXPECT_EQ(world().User()->minor, 2);
  EXPECT_EQ(world().Coin(), coins + 50);
  auto* done = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(done->TxtContents()->text, TxtMgr::Get("Alert_PersonalVerify_Complete"));
  // The test sets no onClickClose, so closing falls back to the page hiding itself.
  EXPECT_FALSE(page->gameObject().activeSelf()) << "the close action ran";
  EXPECT_FALSE(gm().IsLoadingBlockingTouch());
}

TEST_F(WriterRegisterJpTest, ARefusalGoesToTheCommonErrorAndKeepsTheForm) {
  // Takes the reward of key 7, the page's kRewardCoinKey, ahead of the page. The first attempt
  // then registers the user but has its reward refused with err 6, and the second attempt has the
  // registration itself refused with err 24.
  ASSERT_EQ(Call(&AccountRequests::ReqPassRewardCoin, 7).result.err, 0);
  // The first registration is this user's; the second is refused as a writer already.
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    UI_Page_Writer_Register_JP* page = Mount();
    Fill(page, "1990-01-01", 2);
    page->OnClickConfirm();
    ASSERT_TRUE(WaitForQuietWire("the registration"));
    if (attempt == 0) {
      // The reward was taken already: its refusal goes to the common error, and the page stays.
      EXPECT_EQ(gm().GetUILoaded<UI::UI_Popup_Common_A>()->TxtContents()->text,
                TxtMgr::Get("Popup_Desc_Server_Err", 6));
      EXPECT_TRUE(page->gameObject().activeSelf());
      continue;
    }
    EXPECT_EQ(gm().GetUILoaded<UI::UI_Popup_Common_A>()->TxtContents()->text, TxtMgr::Get("Popup_Desc_Server_Err", 24));
    EXPECT_TRUE(page->gameObject().activeSelf());
    // The name and birth date are still on the form after the refusal, so the user need not enter
    // them again.
    EXPECT_EQ(page->inputName->Text(), "김하늘");
    EXPECT_EQ(page->birthDate, "1990-01-01");
    EXPECT_FALSE(gm().IsLoadingBlockingTouch());
  }
}

}  // namespace
