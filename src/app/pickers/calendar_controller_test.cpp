/*
 * Builds calendars in a test host whose date is fixed, then checks the grid, the day colours, the
 * marker and the reported text. Make wires a calendar from a template cell and switches it on, and
 * the tests read its public fields or drive it through taps, messages and the stepping methods. In
 * most expectations a cell index stands for a day: the 1st sits at the index of its weekday,
 * counted from Sunday as 0, and the days follow without gaps.
 */
#include "app/pickers/calendar_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/pickers/calendar_date_item.h"
#include "testing/test_host.h"

namespace {

// The hour is set so that "now" is not midnight; the remaining fields keep their defaults.
platform::text::LocalDateTime Day(int y, int m, int d) {
  platform::text::LocalDateTime t;
  t.year = y;
  t.month = m;
  t.day = d;
  t.hour = 10;
  return t;
}

class CalendarTest : public ::testing::Test {
 protected:
  // Shared by BuildCell and the assertions, so a copy that loses its size or colour shows up as a
  // mismatch.
  static constexpr platform::Vector2 kCellSize{44, 28};
  static constexpr platform::Color kCellBack{0.9f, 0.9f, 0.9f, 1};

  // The cell as the calendar's template draws it: a sized picture that takes taps, the day text on it.
  static std::unique_ptr<platform::GameObject> BuildCell() {
    auto cell = std::make_unique<platform::GameObject>("Item");
    cell->transform().sizeDelta = kCellSize;
    cell->AddComponent<platform::Image>()->color = kCellBack;
    // Added before the item because CalendarDateItem::Awake looks for a button on its own object
    // and subscribes to it.
    cell->AddComponent<platform::Button>();
    auto* item = cell->AddComponent<CalendarDateItem>();
    // The text is a child of the cell. Without this link OnClick returns early and a tap reports
    // nothing.
    item->textDay = platform::GameObject::Create("TextDay", cell.get())->AddComponent<platform::Text>();
    item->textDay->fontSize = 20;
    return cell;
  }

  // A calendar built with today set to the given date.
  CalendarController* Make(platform::text::LocalDateTime today) {
    // The date must be fixed before the calendar is built, since the month shown first and the
    // `today` field come from it.
    host_.SetToday(today);
    platform::GameObject* root = platform::GameObject::Create("Calendar", &host_.runtime().scene().root());
    // The root stays inactive while the fields are wired and is switched on last, so start-up work
    // tied to activation finds them filled.
    root->SetActive(false);
    auto* calendar = root->AddComponent<CalendarController>();
    calendar->yearNumText = platform::GameObject::Create("Year", root)->AddComponent<platform::Text>();
    calendar->monthNumText = platform::GameObject::Create("Month", root)->AddComponent<platform::Text>();
    calendar->trSelected = platform::GameObject::Create("Marker", root);
    platform::GameObject* grid = platform::GameObject::Create("Grid", root);
    calendar->itemTemplate = std::make_shared<const platform::ViewTemplate>(platform::ViewTemplate{"Item", BuildCell});
    // The first cell comes from the same template the calendar keeps, so the cells it adds can be
    // compared with this one.
    calendar->item = calendar->itemTemplate->Instantiate(*grid)->GetComponent<CalendarDateItem>();
    root->SetActive(true);
    return calendar;
  }
  // Index of the first and last shown cells, and how many are shown.
  static std::vector<int> Shown(const CalendarController& c) {
    // Indices are collected in ascending order, so front is the first shown cell, back the last,
    // and the size is the count.
    std::vector<int> out;
    for (size_t i = 0; i < c.dateItems.size(); ++i)
      if (c.dateItems[i]->gameObject().activeSelf()) out.push_back(static_cast<int>(i));
    return out;
  }
  // Finds the shown cell with this day number and compares positions exactly, without tolerance.
  // The result is also false when no shown cell carries the number, so it can't tell a missing day
  // from a misplaced marker.
  bool MarkerOn(const CalendarController& c, int day) {
    for (auto* cell : c.dateItems)
      if (cell->gameObject().activeSelf() && cell->textDay->text == std::to_string(day))
        return c.trSelected->activeSelf() &&
               c.trSelected->transform().localPosition().x == cell->transform().localPosition().x &&
               c.trSelected->transform().localPosition().y == cell->transform().localPosition().y;
    return false;
  }

  testhost::TestHost host_;
};

TEST_F(CalendarTest, BuildsSixWeeksOfCellsOnAGrid) {
  CalendarController* c = Make(Day(2024, 3, 9));
  ASSERT_EQ(c->dateItems.size(), 42u);
  EXPECT_EQ(c->dateItems[1]->gameObject().parent(), c->item->gameObject().parent());
  // Cells run row by row, seven to a row. Index 8 is row 1, column 1, one step right and one down
  // from index 0; index 41 is row 5, column 6, so it lies six steps right and 5 * 30 = 150 down. Y
  // falls as rows go down.
  auto pos = [&](int k) { return c->dateItems[static_cast<size_t>(k)]->transform().localPosition(); };
  EXPECT_FLOAT_EQ(pos(8).x - pos(0).x, 45.42f);
  EXPECT_FLOAT_EQ(pos(0).y - pos(8).y, 30.0f);
  EXPECT_FLOAT_EQ(pos(41).x - pos(0).x, 45.42f * 6);
  EXPECT_FLOAT_EQ(pos(0).y - pos(41).y, 150.0f);
  EXPECT_EQ(c->yearNumText->text, "2024");
  EXPECT_EQ(c->monthNumText->text, "03");
  EXPECT_EQ(c->today, 9);
  // Today alone doesn't count as a selection, so the marker starts hidden.
  EXPECT_FALSE(c->trSelected->activeSelf());
}

TEST_F(CalendarTest, EveryCellIsACopyOfTheTemplateCell) {
  CalendarController* c = Make(Day(2024, 2, 5));  // 29 days from Thursday: cells before and after are hidden
  ASSERT_EQ(c->dateItems.size(), 42u);
  const platform::GameObject& tmpl = c->item->gameObject();
  for (size_t i = 0; i < c->dateItems.size(); ++i) {
    const platform::GameObject& cell = c->dateItems[i]->gameObject();
    EXPECT_EQ(cell.parent(), tmpl.parent()) << i;
    EXPECT_EQ(cell.transform().sizeDelta, kCellSize) << i;
    EXPECT_EQ(cell.componentCount(), tmpl.componentCount()) << i;
    ASSERT_NE(cell.GetComponent<platform::Image>(), nullptr) << i;
    EXPECT_EQ(cell.GetComponent<platform::Image>()->color, kCellBack) << i;
    EXPECT_NE(cell.GetComponent<platform::Button>(), nullptr) << i;
    // Fatal, because the next checks read through this pointer.
    ASSERT_NE(c->dateItems[i]->textDay, nullptr) << i;
    // A copy must own its text. If it still pointed at the template's text, writing one day would
    // change another cell.
    EXPECT_EQ(c->dateItems[i]->textDay->gameObject().parent(), &cell) << i;
    EXPECT_EQ(c->dateItems[i]->textDay->fontSize, 20) << i;
  }
  // Copies are named by index + 1. February 2024 fills indices 4 to 32, so 1 and 41 are both
  // hidden.
  EXPECT_EQ(c->dateItems[1]->gameObject().name(), "Item2");  // hidden cells keep their copy names
  EXPECT_EQ(c->dateItems[41]->gameObject().name(), "Item42");
}

TEST_F(CalendarTest, TapsThroughHitTestingReachTheDayEachCellShows) {
  CalendarController* c = Make(Day(2024, 3, 9));  // March 2024: Friday the 1st to Sunday the 31st
  std::vector<std::string> results;
  c->ShowCalendar([&](const std::string& s) { results.push_back(s); });
  struct Case {
    int row, column;
    const char* reported;
  } cases[] = {
      {0, 5, "2024-03-01"},                        // first row
      {0, 6, "2024-03-02"},                        // first row, Saturday
      {1, 0, "2024-03-03"},                        // Sunday column
      {2, 4, "2024-03-14"}, {3, 6, "2024-03-23"},  // Saturday column
      {4, 0, "2024-03-24"},                        // Sunday column
      {4, 5, "2024-03-29"}, {5, 0, "2024-03-31"},  // last row
  };
  for (const Case& k : cases) {
    // Emptied for each case so that the comparison below also proves a tap reports exactly once.
    results.clear();
    // The 1st is at index 5, so a cell shows index - 5 + 1. Row 2, column 4 is index 18, which
    // gives the 14th.
    platform::GameObject& cell = c->dateItems[static_cast<size_t>(k.row * 7 + k.column)]->gameObject();
    EXPECT_EQ(host_.Tap(&cell), platform::TapResult::Clicked) << k.reported;
    EXPECT_EQ(results, std::vector<std::string>{k.reported});
  }
}

TEST_F(CalendarTest, LeadingCellsFollowTheFirstWeekday) {
  struct Case {
    platform::text::LocalDateTime month;
    int first, last;
  } cases[] = {
      {Day(2023, 10, 2), 0, 30},  // starts on Sunday, 31 days
      {Day(2024, 6, 5), 6, 35},   // starts on Saturday, 30 days
      {Day(2025, 3, 5), 6, 36},   // starts on Saturday, 31 days: ends on the 37th cell
      {Day(2024, 2, 5), 4, 32},   // leap February from Thursday
      {Day(2026, 2, 5), 0, 27},   // February 2026: exactly four weeks from Sunday
  };
  // Calendars from earlier rounds stay in the same scene; the checks read only the one just made.
  for (const Case& k : cases) {
    CalendarController* c = Make(k.month);
    std::vector<int> shown = Shown(*c);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), k.first) << k.month.year << "-" << k.month.month;
    EXPECT_EQ(shown.back(), k.last) << k.month.year << "-" << k.month.month;
    // Together with the first and last index, this count proves there are no hidden cells in
    // between. For March 2025, 36 - 6 + 1 = 31.
    EXPECT_EQ(static_cast<int>(shown.size()), k.last - k.first + 1);
    EXPECT_EQ(c->dateItems[static_cast<size_t>(k.first)]->textDay->text, "1");
    EXPECT_EQ(c->dateItems[static_cast<size_t>(k.first)]->gameObject().name(), "1");
  }
}

TEST_F(CalendarTest, ColoursWeekendsButLeavesToday) {
  CalendarController* c = Make(Day(2024, 3, 9));  // March 2024 starts on Friday; the 9th is a Saturday
  const platform::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, black{0, 0, 0, 1};
  EXPECT_EQ(c->dateItems[5]->textDay->color, black);                      // Friday 1st
  EXPECT_EQ(c->dateItems[6]->textDay->color, blue);                       // Saturday 2nd
  EXPECT_EQ(c->dateItems[7]->textDay->color, red);                        // Sunday 3rd
  // Index 13 is 13 - 5 + 1 = 9. BuildCell sets no text colour, so white is the colour the cell
  // started with, even though this Saturday would otherwise be blue.
  EXPECT_EQ(c->dateItems[13]->textDay->color, platform::Color::White());  // today, untouched
}

TEST_F(CalendarTest, TappedDayIsReportedAndMarked) {
  CalendarController* c = Make(Day(2024, 3, 9));
  std::vector<std::string> results;
  c->ShowCalendar([&](const std::string& s) { results.push_back(s); });
  // Index 9 is 9 - 5 + 1 = 5. The click publishes the cell's text, and the calendar receives it as
  // a message.
  c->dateItems[9]->gameObject().GetComponent<platform::Button>()->OnPointerClick();  // the 5th
  EXPECT_EQ(results, std::vector<std::string>{"2024-03-05"});
  EXPECT_EQ(c->SelectedFullDay, "2024-03-05");
  EXPECT_TRUE(MarkerOn(*c, 5));
  // Not a number, empty, below the range, above the range, and digits followed by a letter: each
  // must be ignored without a report.
  for (const char* bad : {"x", "", "0", "32", "5a"}) c->OnReceiveMessage({bad});
  EXPECT_EQ(results.size(), 1u);
  c->Hide();
  c->SetDay("2024-03-21");
  EXPECT_EQ(c->SelectedDay, "21");
  EXPECT_EQ(c->SelectedFullDay, "2024-03-21");
  EXPECT_EQ(results.size(), 1u);  // hidden: the callback was dropped
}

TEST_F(CalendarTest, MarkerHidesInAMonthWithoutTheDayAndReturns) {
  CalendarController* c = Make(Day(2024, 3, 9));
  // A bare day number selects within the month on show, here 31 March 2024.
  c->SetDay("31");
  EXPECT_TRUE(MarkerOn(*c, 31));
  c->MonthNext();  // April has 30 days
  EXPECT_EQ(c->monthNumText->text, "04");
  // Only the marker goes; the selection survives, which is why stepping back shows it again.
  EXPECT_FALSE(c->trSelected->activeSelf());
  c->MonthPrev();
  EXPECT_TRUE(MarkerOn(*c, 31));
  c->YearNext();
  EXPECT_EQ(c->yearNumText->text, "2025");
  // March 2025 has a 31st too, but the selection is a full date in 2024, so the marker must not
  // appear.
  EXPECT_FALSE(c->trSelected->activeSelf());
  // Ten steps from March 2025 cross the year end and land on January 2026.
  for (int i = 0; i < 10; ++i) c->MonthNext();
  EXPECT_EQ(c->yearNumText->text, "2026");
  EXPECT_EQ(c->monthNumText->text, "01");
}

TEST_F(CalendarTest, DefaultDayIsTheNextWeekdayEvenInTheNextMonth) {
  struct Case {
    platform::text::LocalDateTime today;
    std::string expected;
  } cases[] = {
      {Day(2024, 3, 8), "2024-03-11"},    // Friday -> Monday
      {Day(2024, 3, 12), "2024-03-13"},   // Tuesday -> Wednesday
      {Day(2024, 5, 31), "2024-06-03"},   // Friday at month end -> Monday of June
      {Day(2024, 12, 31), "2025-01-01"},  // Tuesday at year end
  };
  for (const Case& k : cases) {
    CalendarController* c = Make(k.today);
    c->SetDefaultDay();
    EXPECT_EQ(c->SelectedFullDay, k.expected);
    // SelectedDay has no leading zero: "2025-01-01" gives "1", while "2024-03-11" gives "11".
    EXPECT_EQ(c->SelectedDay, k.expected.substr(8).front() == '0' ? k.expected.substr(9) : k.expected.substr(8));
  }
}

}  // namespace
