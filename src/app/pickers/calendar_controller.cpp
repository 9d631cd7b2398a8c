/*
 * Shows one month as a grid of seven columns starting on Sunday and reports the chosen day as
 * text. The month shown and the chosen date are kept apart: changing the month refills the same
 * cells through Rebuild, while the choice stays and its marker appears only in its own month.
 * Awake builds the cells before the first Rebuild, which only fills the cells it finds. A choice
 * passes through SelectDay, which reads the day within the month shown, calls the callback given
 * to ShowCalendar and moves the marker.
 */
#include "app/pickers/calendar_controller.h"

#include <charconv>

#include "app/pickers/calendar_date_item.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/rx/message_broker.h"
#include "platform/scene/rect_transform.h"

namespace {

constexpr platform::Color kSunday{1, 0, 0, 1};
constexpr platform::Color kSaturday{0, 0, 1, 1};
constexpr platform::Color kWeekday{0, 0, 0, 1};

// Century years are leap only when divisible by 400: 2000 is, 1900 is not.
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Sunday 0 to Saturday 6.
int WeekdayOf(int y, int m, int d) {
  static constexpr int kOffsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February count as part of the year before, so that a leap day comes last in its
  // year. For 1 March 2024: 2024 + 506 - 20 + 5 + 2 + 1 = 2518, and 2518 % 7 = 5, a Friday.
  if (m < 3) y -= 1;
  return (y + y / 4 - y / 100 + y / 400 + kOffsets[m - 1] + d) % 7;
}

platform::text::LocalDateTime DateOf(int y, int m, int d) {
  platform::text::LocalDateTime t;
  t.year = y;
  t.month = m;
  t.day = d;
  t.dayOfWeek = WeekdayOf(y, m, d);
  return t;
}

// Rolls over month and year ends, so 31 December is followed by 1 January of the next year, and
// works out the weekday anew.
platform::text::LocalDateTime NextDay(const platform::text::LocalDateTime& t) {
  int y = t.year, m = t.month, d = t.day + 1;
  if (d > DaysInMonth(y, m)) {
    d = 1;
    if (++m > 12) {
      m = 1;
      ++y;
    }
  }
  return DateOf(y, m, d);
}

bool ParseDay(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  // The whole text must be a number: "12a" and an empty text fail, "07" gives 7. A minus sign is
  // accepted here, so the caller checks the range.
  return ec == std::errc() && p == end;
}

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

platform::text::LocalDateTime Today() {
  platform::text::LocalDateTime now = platform::Runtime::Instance().LocalNow();
  return DateOf(now.year, now.month, now.day);
}

}  // namespace

void CalendarController::Awake() {
  BuildCells();
  dateTime = Today();
  Rebuild();
  if (btnClose) btnClose->onClick().Subscribe(lifetime(), [this] { Hide(); });
  platform::MessageBroker::Default().Receive<CalendarMessage>(
      lifetime(), [this](const CalendarMessage& message) { OnReceiveMessage(message); });
  if (trSelected) trSelected->SetActive(false);
}

// The first cell is the one already in the scene; the others are copies placed relative to it. If
// copying fails, the cells made so far stay in the list.
void CalendarController::BuildCells() {
  dateItems.clear();
  if (!item) return;
  dateItems.push_back(item);
  platform::GameObject& tmpl = item->gameObject();
  if (!itemTemplate || !tmpl.parent()) {
    Debug::LogError("CalendarController: no cell template to copy");
    return;
  }
  platform::Vector3 origin = tmpl.transform().localPosition();
  for (int k = 1; k < totalDateNum; ++k) {
    platform::GameObject* copy = itemTemplate->Instantiate(*tmpl.parent());
    auto* cell = copy ? copy->GetComponent<CalendarDateItem>() : nullptr;
    if (!cell) {
      Debug::LogError("CalendarController: the cell template makes no CalendarDateItem");
      if (copy) platform::GameObject::Destroy(copy);
      return;
    }
    copy->SetName("Item" + std::to_string(k + 1));
    copy->transform().localScale = {1, 1, 1};
    copy->transform().localEulerAngles = {};
    copy->transform().localRotation = platform::Quaternion::Identity();
    // Cell k goes in column k % 7 and row k / 7, with rows running downwards: k = 9 lands in
    // column 2 of row 1.
    copy->transform().SetLocalPosition({origin.x + kCellStepX * static_cast<float>(k % 7),
                                        origin.y - kCellStepY * static_cast<float>(k / 7), origin.z});
    dateItems.push_back(cell);
  }
}

void CalendarController::ShowCalendar(std::function<void(const std::string&)> result) {
  gameObject().SetActive(true);
  onResult = std::move(result);
}

void CalendarController::Hide() {
  gameObject().SetActive(false);
  onResult = nullptr;
}

void CalendarController::StepMonths(int months) {
  // Counting months from year 0 makes steps across a year end plain arithmetic: January 2024 is
  // 24288, one month back is 24287, which gives year 2023 and remainder 11, so December. Index 12
  // is January of year 1, the earliest month allowed.
  int index = dateTime.year * 12 + (dateTime.month - 1) + months;
  if (index < 12) return;  // before year 1
  dateTime = DateOf(index / 12, index % 12 + 1, 1);
  Rebuild();
}

// The date 1 January of year 1 stands for no choice.
bool CalendarController::HasSelection() const {
  return !(SelectedDate.year == 1 && SelectedDate.month == 1 && SelectedDate.day == 1);
}

void CalendarController::Rebuild() {
  int year = dateTime.year, month = dateTime.month;
  int first = WeekdayOf(year, month, 1);
  int last = DaysInMonth(year, month);
  platform::text::LocalDateTime now = Today();
  bool holdsToday = now.year == year && now.month == month;
  for (int i = 0; i < static_cast<int>(dateItems.size()); ++i) {
    CalendarDateItem* cell = dateItems[static_cast<size_t>(i)];
    // In a month that starts on a Friday (5), cell 5 holds day 1, and cells 0 to 4 get -4 to 0 and
    // are hidden.
    int day = i - first + 1;
    bool shown = day >= 1 && day <= last;
    cell->gameObject().SetActive(shown);
    if (!shown || !cell->textDay) continue;
    cell->textDay->text = std::to_string(day);
    cell->gameObject().SetName(std::to_string(day));
    if (holdsToday && day == now.day) {
      today = day;
      continue;
    }
    int weekday = i % 7;
    cell->textDay->color = weekday == 0 ? kSunday : weekday == 6 ? kSaturday : kWeekday;
  }
  if (yearNumText) yearNumText->text = std::to_string(year);
  if (monthNumText) monthNumText->text = TwoDigits(month);
  if (!HasSelection()) return;
  if (SelectedDate.year == year && SelectedDate.month == month)
    MoveMarker(ShownCell(SelectedDate.day));
  else if (trSelected)
    trSelected->SetActive(false);
}

// Hidden cells keep the number from an earlier month, so the text alone could match a cell that is
// not on view.
CalendarDateItem* CalendarController::ShownCell(int day) const {
  for (CalendarDateItem* cell : dateItems)
    if (cell->gameObject().activeSelf() && cell->textDay && cell->textDay->text == std::to_string(day)) return cell;
  return nullptr;
}

void CalendarController::MoveMarker(CalendarDateItem* cell) {
  if (!trSelected) return;
  if (!cell) {
    trSelected->SetActive(false);
    return;
  }
  trSelected->SetActive(true);
  // The local position is copied as it is, so the marker has to share the cells' frame of
  // reference.
  trSelected->transform().SetLocalPosition(cell->transform().localPosition());
}

void CalendarController::SelectDay(const std::string& dayText) {
  int day = 0;
  // Text that is no day of the month shown, such as "31" in April, leaves the earlier choice as it
  // was.
  if (!ParseDay(dayText, day) || day < 1 || day > DaysInMonth(dateTime.year, dateTime.month)) return;
  SelectedDate = DateOf(dateTime.year, dateTime.month, day);
  CalendarDateItem* cell = ShownCell(day);
  if (!cell) {
    if (trSelected) trSelected->SetActive(false);
    return;
  }
  for (CalendarDateItem* other : dateItems)
    if (other->textDay && !preDay.empty() && other->textDay->text == preDay) other->textDay->color = kWeekday;
  preDay = cell->textDay->text;
  // Month and day have two digits, as in "2024-03-07"; SetDay can take its day back out of this
  // form.
  SelectedFullDay = (yearNumText ? yearNumText->text : std::to_string(dateTime.year)) + "-" +
                    (monthNumText ? monthNumText->text : TwoDigits(dateTime.month)) + "-" + TwoDigits(day);
  if (onResult) onResult(SelectedFullDay);
  MoveMarker(cell);
}

void CalendarController::SetDay(const std::string& text) {
  // Takes what follows the last dash, so "2024-03-07" gives "07", and a text without a dash is
  // used whole. Year and month are not read: the day counts in the month already shown.
  SelectedDay = text.substr(text.rfind('-') == std::string::npos ? 0 : text.rfind('-') + 1);
  SelectDay(SelectedDay);
}

void CalendarController::SetDefaultDay() {
  // Starts from tomorrow, never today, and passes over the weekend: on Friday 31 May 2024 it ends
  // at Monday 3 June.
  platform::text::LocalDateTime next = NextDay(Today());
  while (next.dayOfWeek == 0 || next.dayOfWeek == 6) next = NextDay(next);
  // The next weekday may fall in another month: show that month so the day number means that date.
  if (next.year != dateTime.year || next.month != dateTime.month) {
    dateTime = DateOf(next.year, next.month, 1);
    Rebuild();
  }
  SelectedDay = std::to_string(next.day);
  SelectDay(SelectedDay);
}
