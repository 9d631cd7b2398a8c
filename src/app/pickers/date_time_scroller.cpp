/*
 * Fills three snapping wheels with date or time entries and turns the centred entries into text
 * for the owner's callback. A setup call records the mode, empties and refills the wheels, then
 * centres a starting entry on each. From then on a centring event moves the highlight, fits the
 * number of days to the year and month in date mode, and refreshes the confirm button. The wheels'
 * own texts are the only record of the choice: validation and confirmation both read them back
 * from the centred panels.
 */
#include "app/pickers/date_time_scroller.h"

#include <charconv>
#include <tuple>

#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/text/format.h"

namespace UI {
namespace {

// The current year is included, so in 2024 the past wheel runs from 2024 down to 1925.
constexpr int kWheelYears = 100;
constexpr float kToastSeconds = 1.0f;
constexpr const char* kInvalidDateLog = "유효하지 않은 일자입니다.";

// The built picker's look.
constexpr platform::Vector2 kConfirmPlace{0, -600};
constexpr platform::Vector2 kConfirmSize{800, 110};
constexpr platform::Vector2 kTitlePlace{0, 500};
// Distance of the outer wheels from the middle one; with entries 260 wide it leaves a gap of 40
// between neighbours.
constexpr float kWheelX = 300;
constexpr platform::Vector2 kWheelSize{260, 600};
constexpr platform::Vector2 kWheelEntrySize{260, 100};
constexpr int kWheelEntryFontSize = 44;
const platform::Color kWheelEntryColor{0.6f, 0.6f, 0.6f, 1};
const platform::Color kWheelEntrySelectedColor{0, 0, 0, 1};

// One wheel entry: the plain and the highlighted text over each other.
std::unique_ptr<platform::GameObject> BuildWheelEntry() {
  auto entry = std::make_unique<platform::GameObject>("Unit");
  entry->transform().sizeDelta = kWheelEntrySize;
  auto* unit = entry->AddComponent<DateTimeScrollerUnit>();
  unit->txtNormal = parts::Label("Normal", entry.get());
  unit->txtSelected = parts::Label("Selected", entry.get());
  for (platform::Text* text : {unit->txtNormal, unit->txtSelected}) text->fontSize = kWheelEntryFontSize;
  unit->txtNormal->color = kWheelEntryColor;
  unit->txtSelected->color = kWheelEntrySelectedColor;
  return entry;
}

// True only if the whole text is one number that fits an int, so "", "x" and "5a" fail. On failure
// out may still have been written: "5a" leaves 5 there, so use it only after true.
bool ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && p == end;
}

// m must be 1 to 12, as it indexes the table unchecked; callers test it first. February has 29
// days in 2024 and 2000 but 28 in 1900.
int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : kDays[m - 1];
}

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

const char* RangeName(DateTimeScroller::eDateRage range) {
  switch (range) {
    case DateTimeScroller::eDateRage::Past:
      return "Past";
    case DateTimeScroller::eDateRage::Future:
      return "Future";
    case DateTimeScroller::eDateRage::Range:
      return "Range";
  }
  return "Unknown";
}

}  // namespace

void DateTimeScroller::Awake() {
  STRING_AM = TxtMgr::Get("AM");
  for (platform::SnapWheel* wheel : {scrollSnapYear, scrollSnapMonth, scrollSnapDay}) {
    if (!wheel) continue;
    // The wheel is captured so that one handler serves all three and still knows which of them
    // moved.
    wheel->onCentred().Subscribe(lifetime(),
                                 [this, wheel](int index, int previous) { OnCentred(wheel, index, previous); });
  }
  if (btnClose)
    btnClose->onClick().Subscribe(lifetime(), [this] {
      // Read at click time, so the owner can change the flag after Awake.
      if (useCloseButton) gameObject().SetActive(false);
    });
  if (btnConfirm) btnConfirm->onClick().Subscribe(lifetime(), [this] { OnConfirm(); });
  std::string select = TxtMgr::Get("Btn_Select");
  if (txtConfirmOnBtn) txtConfirmOnBtn->text = select;
  if (txtConfirmOffBtn) txtConfirmOffBtn->text = select;
}

void DateTimeScroller::SetTitle(const std::string& title) {
  if (txtTitle) txtTitle->text = title;
}

void DateTimeScroller::ClearWheels() {
  for (platform::SnapWheel* wheel : {scrollSnapYear, scrollSnapMonth, scrollSnapDay})
    if (wheel) wheel->RemoveAll();
}

void DateTimeScroller::Fill(platform::SnapWheel* wheel,
                            const std::shared_ptr<const platform::ViewTemplate>& unitTemplate,
                            const std::string& text) {
  if (!wheel) return;
  if (!unitTemplate) {
    Debug::LogError("DateTimeScroller: no template for the wheel entries");
    return;
  }
  // The entry is created under the wheel before it can be checked. One without a
  // DateTimeScrollerUnit is destroyed again and never becomes a panel.
  platform::GameObject* entry = unitTemplate->Instantiate(wheel->gameObject());
  auto* unit = entry ? entry->GetComponent<DateTimeScrollerUnit>() : nullptr;
  if (!unit) {
    Debug::LogError(platform::text::Format("DateTimeScroller: the template {0} makes no entry", unitTemplate->name));
    if (entry) platform::GameObject::Destroy(entry);
    return;
  }
  unit->SetText(text);
  // Entries start plain; CentreAt or OnCentred highlights the one in the middle.
  unit->SetSelected(false);
  wheel->AddPanel(entry);
}

DateTimeScrollerUnit* DateTimeScroller::Unit(platform::SnapWheel* wheel, int index) {
  platform::GameObject* panel = wheel ? wheel->Panel(index) : nullptr;
  return panel ? panel->GetComponent<DateTimeScrollerUnit>() : nullptr;
}

// Gives an empty string when there is no wheel, panel or unit. ParseInt rejects that, so an
// unfilled wheel counts as an invalid date.
std::string DateTimeScroller::CentredText(platform::SnapWheel* wheel) {
  DateTimeScrollerUnit* unit = wheel ? Unit(wheel, wheel->CurrentPanel()) : nullptr;
  return unit ? unit->Text() : std::string();
}

void DateTimeScroller::CentreAt(platform::SnapWheel* wheel, int index) {
  if (!wheel) return;
  // No move is requested when the entry is already current, so the highlight that OnCentred would
  // give is set here.
  if (wheel->CurrentPanel() == index) {
    if (DateTimeScrollerUnit* unit = Unit(wheel, index)) unit->SetSelected(true);
    return;
  }
  wheel->GoToPanel(index);
}

void DateTimeScroller::SetupDate(eDateRage range) {
  // Repeating the same setup keeps the wheels where the user left them. Type has to be part of the
  // test: dateRage starts as Past, so without it a first Past setup would return with empty
  // wheels.
  if (Type == eType::Date && range == dateRage) return;
  dateRage = range;
  Type = eType::Date;
  ClearWheels();
  int year = platform::Runtime::Instance().LocalNow().year;
  for (int i = 0; i < kWheelYears; ++i) {
    if (range == eDateRage::Past) {
      Fill(scrollSnapYear, objUnitYear, std::to_string(year - i));
    } else if (range == eDateRage::Future) {
      Fill(scrollSnapYear, objUnitYear, std::to_string(year + i));
    } else {
      Debug::LogError(platform::text::Format("{0} is not managed!", RangeName(range)));
      Fill(scrollSnapYear, objUnitYear, "");
    }
  }
  for (int m = 1; m <= 12; ++m) Fill(scrollSnapMonth, objUnitMonthDay, std::to_string(m));
  // The month wheel starts on January, so its length is used.
  for (int d = 1; d <= DaysInMonth(year, 1); ++d) Fill(scrollSnapDay, objUnitMonthDay, std::to_string(d));
  CentreAt(scrollSnapYear, 0);
  CentreAt(scrollSnapMonth, 0);
  CentreAt(scrollSnapDay, 0);
  // Needed even after centring, because wheels that were already in place may raise no event.
  RefreshConfirm();
}

void DateTimeScroller::SetupDate(int fromYear, int toYear, eDateRage range) {
  if (Type == eType::Date && range == dateRage) return;
  dateRage = range;
  Type = eType::Date;
  ClearWheels();
  platform::text::LocalDateTime now = platform::Runtime::Instance().LocalNow();
  // toYear is exclusive: 1924 to 2124 gives 200 entries, the last being 2123.
  for (int y = fromYear; y < toYear; ++y) Fill(scrollSnapYear, objUnitYear, std::to_string(y));
  for (int m = 1; m <= 12; ++m) Fill(scrollSnapMonth, objUnitMonthDay, std::to_string(m));
  // Starts with the longest month; centring the month below trims the surplus.
  for (int d = 1; d <= 31; ++d) Fill(scrollSnapDay, objUnitMonthDay, std::to_string(d));
  bool yearListed = now.year >= fromYear && now.year < toYear;
  // Entry 0 holds fromYear, so 2024 in a list from 1924 is index 100. A current year outside the
  // list falls back to the first entry. Year and month go before the day so that the day wheel has
  // its proper length when it is centred.
  CentreAt(scrollSnapYear, yearListed ? now.year - fromYear : 0);
  CentreAt(scrollSnapMonth, now.month - 1);
  CentreAt(scrollSnapDay, now.day - 1);
  RefreshConfirm();
}

void DateTimeScroller::SetupTime() {
  if (Type == eType::Time) return;
  // Set before the wheels move, so OnCentred doesn't try to read AM/PM as a year and refit the
  // minutes.
  Type = eType::Time;
  ClearWheels();
  Fill(scrollSnapYear, objUnitYear, TxtMgr::Get("AM"));
  Fill(scrollSnapYear, objUnitYear, TxtMgr::Get("PM"));
  for (int h = 1; h <= 12; ++h) Fill(scrollSnapMonth, objUnitMonthDay, TwoDigits(h));
  for (int m = 0; m < 60; ++m) Fill(scrollSnapDay, objUnitMonthDay, TwoDigits(m));
  CentreAt(scrollSnapYear, 0);
  CentreAt(scrollSnapMonth, 0);
  CentreAt(scrollSnapDay, 0);
  RefreshConfirm();
}

void DateTimeScroller::OnCentred(platform::SnapWheel* wheel, int index, int previous) {
  if (DateTimeScrollerUnit* unit = Unit(wheel, index)) unit->SetSelected(true);
  if (DateTimeScrollerUnit* unit = Unit(wheel, previous)) unit->SetSelected(false);
  // The day wheel is left out because choosing a day can't change the length of the month.
  if (Type == eType::Date && (wheel == scrollSnapYear || wheel == scrollSnapMonth)) RefitDays();
  RefreshConfirm();
}

void DateTimeScroller::RefitDays() {
  int year = 0, month = 0;
  if (!ParseInt(CentredText(scrollSnapYear), year)) {
    Debug::LogError("Invalid year format!");
    return;
  }
  if (!ParseInt(CentredText(scrollSnapMonth), month) || month < 1 || month > 12) {
    Debug::LogError("Invalid month format!");
    return;
  }
  if (!scrollSnapDay) return;
  // Entries are removed or added only at the end, so entry i always holds day i + 1 and the
  // earlier ones stay. Going from 31 to February 2023 drops three; returning to March appends 29,
  // 30 and 31.
  int days = DaysInMonth(year, month);
  while (scrollSnapDay->PanelCount() > days) scrollSnapDay->RemoveLast();
  for (int d = scrollSnapDay->PanelCount() + 1; d <= days; ++d) Fill(scrollSnapDay, objUnitMonthDay, std::to_string(d));
}

void DateTimeScroller::RefreshConfirm() {
  bool valid = IsAvaliableDate();
  if (btnConfirm) btnConfirm->gameObject().SetActive(valid);
  if (objConfirm_Disable) objConfirm_Disable->SetActive(!valid);
}

bool DateTimeScroller::IsAvaliableDate() const {
  // Time mode depends on this flag: its first wheel holds AM/PM text, which doesn't parse as a
  // year.
  if (isSkipValidate) return true;
  int y = 0, m = 0, d = 0;
  // The order matters: the month is checked before DaysInMonth uses it as an index.
  bool parsed = ParseInt(CentredText(scrollSnapYear), y) && ParseInt(CentredText(scrollSnapMonth), m) &&
                ParseInt(CentredText(scrollSnapDay), d) && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m);
  bool valid = parsed;
  if (parsed && dateRage != eDateRage::Range) {
    platform::text::LocalDateTime now = platform::Runtime::Instance().LocalNow();
    // The picked day counts from midnight and tuples compare from the year down. At 10:00 on 9
    // March, that day's midnight is earlier than now, so Past accepts today and Future rejects it.
    // Range skips the comparison.
    auto picked = std::make_tuple(y, m, d, 0, 0, 0, 0);
    auto current = std::make_tuple(now.year, now.month, now.day, now.hour, now.minute, now.second, now.millisecond);
    valid = dateRage == eDateRage::Past ? !(picked > current) : !(picked < current);
  }
  if (!valid) Debug::Log(kInvalidDateLog);
  return valid;
}

void DateTimeScroller::OnConfirm() {
  // Checked again on confirming, since the answer depends on the clock and this method is public.
  if (!IsAvaliableDate()) {
    if (iGameUi) iGameUi->ShowToastMessage(TxtMgr::Get("Toast_Invalid_Date"), kToastSeconds);
    return;
  }
  if (!onSelectDate) return;
  std::string first = CentredText(scrollSnapYear);
  std::string second = CentredText(scrollSnapMonth);
  std::string third = CentredText(scrollSnapDay);
  if (Type == eType::Date) {
    // The date wheels show plain numbers, so 3 becomes "03" here to give "2024-03-09".
    if (second.size() == 1) second = "0" + second;
    if (third.size() == 1) third = "0" + third;
    onSelectDate(first + "-" + second + "-" + third, false);
  } else if (Type == eType::Time) {
    // Both STRING_AM and the wheel entry come from the same text key, so matching them identifies
    // the morning in any language. The reported suffix is always the Latin "AM" or "PM", and true
    // marks a time.
    onSelectDate(second + ":" + third + " " + (first == STRING_AM ? "AM" : "PM"), true);
  }
}

// The picker is returned with empty wheels and no callback; the caller still has to run a setup
// method and set onSelectDate.
DateTimeScroller* DateTimeScroller::BuildUnder(platform::GameObject* parent) {
  using parts::Label;
  using parts::Place;
  platform::GameObject* go = platform::GameObject::Create("DateTimeScroller", parent);
  go->transform().Stretch();
  go->AddComponent<platform::Image>()->color = {0, 0, 0, 0.6f};
  auto* picker = go->AddComponent<DateTimeScroller>();
  picker->txtTitle = Label("TxtTitle", go, kTitlePlace);
  picker->scrollSnapYear = Place("Year", go, {-kWheelX, 0}, kWheelSize)->AddComponent<platform::SnapWheel>();
  picker->scrollSnapMonth = Place("Month", go, {0, 0}, kWheelSize)->AddComponent<platform::SnapWheel>();
  picker->scrollSnapDay = Place("Day", go, {kWheelX, 0}, kWheelSize)->AddComponent<platform::SnapWheel>();
  // Both wheel kinds share one entry look.
  picker->objUnitYear = std::make_shared<const platform::ViewTemplate>(platform::ViewTemplate{"Unit", BuildWheelEntry});
  picker->objUnitMonthDay = picker->objUnitYear;
  picker->btnConfirm = parts::TextButton("BtnConfirm", go, kConfirmPlace, kConfirmSize, picker->txtConfirmOnBtn);
  // Occupies the confirm button's exact place, because RefreshConfirm shows one or the other.
  picker->objConfirm_Disable = Place("ObjConfirmDisable", go, kConfirmPlace, kConfirmSize);
  picker->txtConfirmOffBtn = Label("Text", picker->objConfirm_Disable);
  return picker;
}

}  // namespace UI
