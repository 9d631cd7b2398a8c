/*
 * Drives a picker on a host whose clock is fixed at 10:00 on 9 March 2024 and checks what its
 * wheels list, centre, accept and report. The fixture wires the picker by hand from two entry
 * templates that look different, and stores each callback in picked_. Tests run a setup method,
 * move wheels with Pick, then compare the entry texts, the confirm state or the reported strings.
 * The table holds Korean texts, so wheel captions and reported suffixes can be told apart.
 */
#include "app/pickers/date_time_scroller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/texts/txt_mgr.h"
#include "testing/test_host.h"

namespace UI {
namespace {

// The default hour matters: with now at 10:00, today's midnight already lies in the past, which
// the Future checks depend on.
platform::text::LocalDateTime At(int y, int m, int d, int hour = 10) {
  platform::text::LocalDateTime t;
  t.year = y;
  t.month = m;
  t.day = d;
  t.hour = hour;
  return t;
}

// How an entry template draws its entry.
struct EntryLook {
  platform::Vector2 size;
  int fontSize;
  platform::Color normal, selected;
};
// The two looks differ in size, font size and both colours, so an entry made from the wrong
// template fails on each of them.
const EntryLook kYearLook{{220, 90}, 40, {0.5f, 0.5f, 0.5f, 1}, {0, 0, 0, 1}};
const EntryLook kMonthDayLook{{120, 80}, 34, {0.7f, 0.7f, 0.7f, 1}, {0.2f, 0.1f, 0.9f, 1}};

std::shared_ptr<const platform::ViewTemplate> EntryTemplate(const char* name, const EntryLook& look) {
  return std::make_shared<const platform::ViewTemplate>(platform::ViewTemplate{
      name, [look] {
        // The look is captured by value, since the template can outlive the reference passed in.
        auto entry = std::make_unique<platform::GameObject>("Unit");
        entry->transform().sizeDelta = look.size;
        auto* unit = entry->AddComponent<DateTimeScrollerUnit>();
        unit->txtNormal = platform::GameObject::Create("Normal", entry.get())->AddComponent<platform::Text>();
        unit->txtSelected = platform::GameObject::Create("Selected", entry.get())->AddComponent<platform::Text>();
        unit->txtNormal->fontSize = unit->txtSelected->fontSize = look.fontSize;
        unit->txtNormal->color = look.normal;
        unit->txtSelected->color = look.selected;
        return entry;
      }});
}

class DateTimeScrollerTest : public ::testing::Test {
 protected:
  DateTimeScrollerTest() {
    // Set before the picker wakes, because Awake reads the "AM" and "Btn_Select" texts.
    TxtMgr::SetTable({{"AM", "오전"}, {"PM", "오후"}, {"Btn_Select", "선택"}, {"Toast_Invalid_Date", "날짜 오류"}});
    host_.SetToday(At(2024, 3, 9));
    platform::GameObject* root = platform::GameObject::Create("Picker", &host_.runtime().scene().root());
    // Inactive until the wheels and buttons are assigned, since Awake subscribes only to those
    // that are already there.
    root->SetActive(false);
    picker_ = root->AddComponent<DateTimeScroller>();
    picker_->objUnitYear = EntryTemplate("UnitYear", kYearLook);
    picker_->objUnitMonthDay = EntryTemplate("UnitMonthDay", kMonthDayLook);
    picker_->scrollSnapYear = platform::GameObject::Create("Year", root)->AddComponent<platform::SnapWheel>();
    picker_->scrollSnapMonth = platform::GameObject::Create("Month", root)->AddComponent<platform::SnapWheel>();
    picker_->scrollSnapDay = platform::GameObject::Create("Day", root)->AddComponent<platform::SnapWheel>();
    picker_->btnConfirm = platform::GameObject::Create("Confirm", root)->AddComponent<platform::Button>();
    picker_->objConfirm_Disable = platform::GameObject::Create("ConfirmOff", root);
    picker_->txtConfirmOnBtn = platform::GameObject::Create("On", root)->AddComponent<platform::Text>();
    root->SetActive(true);
    // These two can follow activation, as they are used only when a choice is confirmed.
    picker_->Init(&host_.host());
    picker_->onSelectDate = [this](const std::string& text, bool isTime) { picked_.push_back({text, isTime}); };
  }
  static std::vector<std::string> Texts(platform::SnapWheel* wheel) {
    std::vector<std::string> out;
    for (int i = 0; i < wheel->PanelCount(); ++i)
      out.push_back(wheel->Panel(i)->GetComponent<DateTimeScrollerUnit>()->Text());
    return out;
  }
  static std::string Centred(platform::SnapWheel* wheel) {
    // Needs a filled wheel with a current panel, since the index is used unchecked.
    return Texts(wheel)[static_cast<size_t>(wheel->CurrentPanel())];
  }
  // Centres the entry with this text.
  static void Pick(platform::SnapWheel* wheel, const std::string& text) {
    // Moves to the first entry with exactly this text, so the padding must match: "3" in date
    // mode, "07" in time mode.
    std::vector<std::string> texts = Texts(wheel);
    for (size_t i = 0; i < texts.size(); ++i)
      if (texts[i] == text) return wheel->GoToPanel(static_cast<int>(i));
    // FAIL leaves only this helper; the calling test is marked as failed but carries on.
    FAIL() << "no entry " << text;
  }
  bool ConfirmShown() const { return picker_->btnConfirm->gameObject().activeSelf(); }

  struct Picked {
    std::string text;
    bool isTime;
  };
  testhost::TestHost host_;
  // A plain pointer; the component belongs to the object created in the host's scene.
  DateTimeScroller* picker_ = nullptr;
  std::vector<Picked> picked_;
};

TEST_F(DateTimeScrollerTest, PastAndFutureYearWheels) {
  EXPECT_EQ(picker_->txtConfirmOnBtn->text, "선택");
  picker_->SetupDate(DateTimeScroller::eDateRage::Past);
  std::vector<std::string> years = Texts(picker_->scrollSnapYear);
  ASSERT_EQ(years.size(), 100u);
  EXPECT_EQ(years.front(), "2024");
  // A hundred entries counting the current year: 2024 - 99 = 1925.
  EXPECT_EQ(years.back(), "1925");
  EXPECT_EQ(Texts(picker_->scrollSnapMonth).size(), 12u);
  EXPECT_EQ(Texts(picker_->scrollSnapMonth).front(), "1");
  EXPECT_EQ(Texts(picker_->scrollSnapDay).size(), 31u);
  // The starting entry has to be highlighted by the setup itself, before anything is picked.
  EXPECT_TRUE(
      picker_->scrollSnapYear->Panel(0)->GetComponent<DateTimeScrollerUnit>()->txtSelected->gameObject().activeSelf());
  EXPECT_FALSE(
      picker_->scrollSnapYear->Panel(1)->GetComponent<DateTimeScrollerUnit>()->txtSelected->gameObject().activeSelf());

  // A different range rebuilds the wheels even though the picker is already in date mode.
  picker_->SetupDate(DateTimeScroller::eDateRage::Future);
  years = Texts(picker_->scrollSnapYear);
  ASSERT_EQ(years.size(), 100u);
  EXPECT_EQ(years.front(), "2024");
  EXPECT_EQ(years.back(), "2123");
}

TEST_F(DateTimeScrollerTest, EntriesAreInstancesOfTheirTemplates) {
  // Every entry a wheel holds, in each mode and after the day wheel grows again, looks as its template draws it.
  auto expectLook = [](platform::SnapWheel* wheel, const EntryLook& look, const char* mode) {
    // Without this an empty wheel would pass, as the loop would check nothing.
    ASSERT_GT(wheel->PanelCount(), 0) << mode;
    for (int i = 0; i < wheel->PanelCount(); ++i) {
      platform::GameObject* entry = wheel->Panel(i);
      auto* unit = entry->GetComponent<DateTimeScrollerUnit>();
      ASSERT_NE(unit, nullptr) << mode << " " << i;
      EXPECT_EQ(entry->transform().sizeDelta, look.size) << mode << " " << i;
      EXPECT_EQ(unit->txtNormal->fontSize, look.fontSize) << mode << " " << i;
      EXPECT_EQ(unit->txtSelected->fontSize, look.fontSize) << mode << " " << i;
      EXPECT_EQ(unit->txtNormal->color, look.normal) << mode << " " << i;
      EXPECT_EQ(unit->txtSelected->color, look.selected) << mode << " " << i;
      // Both texts lie over each other, so they must agree or the entry would change its wording
      // when highlighted.
      EXPECT_EQ(unit->txtSelected->text, unit->txtNormal->text) << mode << " " << i;
    }
  };
  auto expectAll = [&](const char* mode) {
    expectLook(picker_->scrollSnapYear, kYearLook, mode);
    expectLook(picker_->scrollSnapMonth, kMonthDayLook, mode);
    expectLook(picker_->scrollSnapDay, kMonthDayLook, mode);
  };
  picker_->SetupDate(DateTimeScroller::eDateRage::Past);
  // February 2024 cuts the day wheel to 29, which forces the next pick to create new entries from
  // the template.
  Pick(picker_->scrollSnapMonth, "2");
  Pick(picker_->scrollSnapMonth, "3");  // appends 30 and 31 again
  expectAll("date");
  picker_->SetupTime();
  expectAll("time");
  picker_->SetupDate(2000, 2030, DateTimeScroller::eDateRage::Range);
  expectAll("range");
}

TEST_F(DateTimeScrollerTest, ValidityAroundToday) {
  struct Case {
    DateTimeScroller::eDateRage range;
    std::string month, day;
    bool valid;
  } cases[] = {
      {DateTimeScroller::eDateRage::Past, "3", "9", true},     // today
      {DateTimeScroller::eDateRage::Past, "3", "10", false},   // tomorrow
      {DateTimeScroller::eDateRage::Future, "3", "9", false},  // today began at midnight, before now
      {DateTimeScroller::eDateRage::Future, "3", "10", true},
  };
  for (const Case& k : cases) {
    // When the range repeats, this call changes nothing and the wheels keep their positions, so
    // each case picks both month and day itself. The year stays on 2024, the first entry in both
    // ranges.
    picker_->SetupDate(k.range);
    // The month goes first because changing it can resize the day wheel.
    Pick(picker_->scrollSnapMonth, k.month);
    Pick(picker_->scrollSnapDay, k.day);
    EXPECT_EQ(picker_->IsAvaliableDate(), k.valid) << k.month << "/" << k.day;
    // Checks that the button state was refreshed by the wheel moves alone; nothing here asks for
    // it.
    EXPECT_EQ(ConfirmShown(), k.valid);
    EXPECT_EQ(picker_->objConfirm_Disable->activeSelf(), !k.valid);
  }
}

TEST_F(DateTimeScrollerTest, DayWheelFollowsTheMonth) {
  picker_->SetupDate(DateTimeScroller::eDateRage::Past);
  Pick(picker_->scrollSnapDay, "31");
  Pick(picker_->scrollSnapMonth, "2");  // 2024 is a leap year
  EXPECT_EQ(Texts(picker_->scrollSnapDay).size(), 29u);
  // The centred 31 was removed, so the wheel has to settle on the last day left.
  EXPECT_EQ(Centred(picker_->scrollSnapDay), "29");
  // A change of year alone must also refit the days: 29 in 2024, 28 in 2023.
  Pick(picker_->scrollSnapYear, "2023");
  EXPECT_EQ(Texts(picker_->scrollSnapDay).size(), 28u);
  Pick(picker_->scrollSnapYear, "2024");
  Pick(picker_->scrollSnapMonth, "3");
  std::vector<std::string> days = Texts(picker_->scrollSnapDay);
  ASSERT_EQ(days.size(), 31u);
  // The days added back continue the numbering, with none repeated or skipped.
  EXPECT_EQ(days[29], "30");
  EXPECT_EQ(days[30], "31");
}

TEST_F(DateTimeScrollerTest, SameSetupKeepsPositionsAndModeSwitchRebuilds) {
  picker_->SetupDate(DateTimeScroller::eDateRage::Past);
  Pick(picker_->scrollSnapYear, "2000");
  // The same mode and range again, so the user's year must survive.
  picker_->SetupDate(DateTimeScroller::eDateRage::Past);
  EXPECT_EQ(Centred(picker_->scrollSnapYear), "2000");
  picker_->SetupTime();
  EXPECT_EQ(Texts(picker_->scrollSnapYear), (std::vector<std::string>{"오전", "오후"}));
  EXPECT_EQ(Texts(picker_->scrollSnapMonth).front(), "01");
  EXPECT_EQ(Texts(picker_->scrollSnapDay).size(), 60u);
  EXPECT_EQ(Texts(picker_->scrollSnapDay).front(), "00");
  // dateRage is still Past after the time mode, so the rebuild here comes from the change of Type.
  // The year returns to the current one.
  picker_->SetupDate(DateTimeScroller::eDateRage::Past);
  EXPECT_EQ(Centred(picker_->scrollSnapYear), "2024");
}

TEST_F(DateTimeScrollerTest, RangeListsTwoHundredYearsCentredOnToday) {
  // The upper bound is exclusive, so 1924 to 2124 yields 200 years and 2024 sits at index 100.
  picker_->SetupDate(2024 - 100, 2024 + 100, DateTimeScroller::eDateRage::Range);
  std::vector<std::string> years = Texts(picker_->scrollSnapYear);
  ASSERT_EQ(years.size(), 200u);
  EXPECT_EQ(years.front(), "1924");
  EXPECT_EQ(years.back(), "2123");
  EXPECT_EQ(Centred(picker_->scrollSnapYear), "2024");
  EXPECT_EQ(Centred(picker_->scrollSnapMonth), "3");
  EXPECT_EQ(Centred(picker_->scrollSnapDay), "9");
  // 9 March 2100 is far ahead of now, yet Range accepts it because it isn't compared with the
  // clock.
  Pick(picker_->scrollSnapYear, "2100");
  EXPECT_TRUE(picker_->IsAvaliableDate());
}

TEST_F(DateTimeScrollerTest, ConfirmTexts) {
  picker_->SetupDate(DateTimeScroller::eDateRage::Past);
  Pick(picker_->scrollSnapMonth, "3");
  Pick(picker_->scrollSnapDay, "9");
  picker_->OnConfirm();
  // The time wheels don't form a date, so confirming would be refused without this flag.
  picker_->isSkipValidate = true;
  picker_->SetupTime();
  Pick(picker_->scrollSnapYear, "오후");
  Pick(picker_->scrollSnapMonth, "07");
  Pick(picker_->scrollSnapDay, "30");
  picker_->OnConfirm();
  ASSERT_EQ(picked_.size(), 2u);
  EXPECT_EQ(picked_[0].text, "2024-03-09");
  EXPECT_FALSE(picked_[0].isTime);
  // The wheel says "오후", but the report uses the fixed "PM".
  EXPECT_EQ(picked_[1].text, "07:30 PM");
  EXPECT_TRUE(picked_[1].isTime);
}

TEST_F(DateTimeScrollerTest, InvalidConfirmReportsNothing) {
  picker_->SetupDate(DateTimeScroller::eDateRage::Past);
  // The day is still the 1st, so this is 1 December 2024, later than the fixed today.
  Pick(picker_->scrollSnapMonth, "12");
  // Moving the wheels validates as well and may already have logged the message; clearing the log
  // makes sure the one found below comes from OnConfirm.
  host_.log().Clear();
  picker_->OnConfirm();
  EXPECT_TRUE(picked_.empty());
  EXPECT_TRUE(host_.log().Contains("유효하지 않은 일자입니다."));
}

}  // namespace
}  // namespace UI
