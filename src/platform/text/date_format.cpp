#include "platform/text/date_format.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace platform::text {
namespace {

constexpr std::array<std::string_view, 7> kDayNames = {"일요일", "월요일", "화요일", "수요일",
                                                       "목요일", "금요일", "토요일"};
constexpr std::array<std::string_view, 7> kDayAbbreviations = {"일", "월", "화", "수", "목", "금", "토"};
constexpr std::string_view kMonthSuffix = "월";
constexpr std::string_view kAm = "오전";
constexpr std::string_view kPm = "오후";
// The first UTF-8 character of either designator (both start with "오").
constexpr std::string_view kDesignatorInitial = "오";
constexpr std::string_view kEra = "서기";
constexpr char kTimeSeparator = ':';
constexpr char kDateSeparator = '-';

constexpr std::array<std::string_view, 7> kInvariantDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                                "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kInvariantMonthNames = {"January",   "February", "March",    "April",
                                                                   "May",       "June",     "July",     "August",
                                                                   "September", "October",  "November", "December"};
constexpr std::string_view kInvariantAm = "AM";
constexpr std::string_view kInvariantPm = "PM";
constexpr std::string_view kInvariantEra = "A.D.";
constexpr char kInvariantDateSeparator = '/';

std::string_view Abbreviation(std::string_view name) { return name.substr(0, 3); }

std::string_view InvariantMonthName(int month) {
  return month >= 1 && month <= 12 ? kInvariantMonthNames[static_cast<size_t>(month - 1)] : std::string_view();
}
constexpr int kMaxFractionDigits = 7;

void AppendPadded(std::string& out, long value, int width) {
  if (value < 0) out += '-';
  const std::string digits = std::to_string(std::labs(value));
  if (static_cast<int>(digits.size()) < width) out.append(static_cast<size_t>(width) - digits.size(), '0');
  out += digits;
}

// Sakamoto's method, for values whose day of the week was not filled in.
int DayOfWeekOf(int year, int month, int day) {
  static constexpr int kMonthOffsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  if (month < 1 || month > 12) return 0;
  long y = year;
  if (month < 3) --y;
  const auto floorDiv = [](long a, long b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); };
  const long sum = y + floorDiv(y, 4) - floorDiv(y, 100) + floorDiv(y, 400) + kMonthOffsets[month - 1] + day;
  return static_cast<int>(((sum % 7) + 7) % 7);
}

int DayOfWeek(const LocalDateTime& t) {
  if (t.dayOfWeek >= 0 && t.dayOfWeek <= 6) return t.dayOfWeek;
  return DayOfWeekOf(t.year, t.month, t.day);
}

// Fraction of a second from the milliseconds, `digits` long (1 to 7).
std::string FractionDigits(int millisecond, int digits) {
  std::string text;
  AppendPadded(text, std::clamp(millisecond, 0, 999), 3);
  text.append(kMaxFractionDigits - 3, '0');
  return text.substr(0, static_cast<size_t>(digits));
}

}  // namespace

std::string FormatDate(const LocalDateTime& t, std::string_view pattern) {
  return FormatDate(t, pattern, DateCulture::Korean);
}

std::string FormatDate(const LocalDateTime& t, std::string_view pattern, DateCulture culture) {
  const bool invariant = culture == DateCulture::Invariant;
  std::string out;
  size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    const int count = static_cast<int>(std::min<size_t>(run, 64));
    size_t consumed = run;
    switch (c) {
      case 'y':
        if (count <= 2) {
          const long yy = std::labs(static_cast<long>(t.year)) % 100;
          AppendPadded(out, yy, count);
        } else {
          AppendPadded(out, t.year, count);
        }
        break;
      case 'M':
        if (count >= 3 && invariant) {
          const std::string_view name = InvariantMonthName(t.month);
          out += count == 3 ? Abbreviation(name) : name;
        } else if (count >= 3) {
          AppendPadded(out, t.month, 1);
          out += kMonthSuffix;
        } else {
          AppendPadded(out, t.month, count);
        }
        break;
      case 'd':
        if (count >= 3 && invariant) {
          const std::string_view name = kInvariantDayNames[static_cast<size_t>(DayOfWeek(t))];
          out += count == 3 ? Abbreviation(name) : name;
        } else if (count >= 4) {
          out += kDayNames[static_cast<size_t>(DayOfWeek(t))];
        } else if (count == 3) {
          out += kDayAbbreviations[static_cast<size_t>(DayOfWeek(t))];
        } else {
          AppendPadded(out, t.day, count);
        }
        break;
      case 'H':
        AppendPadded(out, t.hour, std::min(count, 2));
        break;
      case 'h': {
        const int hour12 = ((t.hour % 12) + 12) % 12;
        AppendPadded(out, hour12 == 0 ? 12 : hour12, std::min(count, 2));
        break;
      }
      case 'm':
        AppendPadded(out, t.minute, std::min(count, 2));
        break;
      case 's':
        AppendPadded(out, t.second, std::min(count, 2));
        break;
      case 'f':
      case 'F': {
        std::string fraction = FractionDigits(t.millisecond, std::min(count, kMaxFractionDigits));
        if (c == 'F') {
          fraction.erase(fraction.find_last_not_of('0') + 1);
          if (fraction.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += fraction;
        break;
      }
      case 't':
        if (invariant) {
          const std::string_view designator = t.hour < 12 ? kInvariantAm : kInvariantPm;
          out += count >= 2 ? designator : designator.substr(0, 1);
        } else {
          out += count >= 2 ? (t.hour < 12 ? kAm : kPm) : kDesignatorInitial;
        }
        break;
      case 'g':
        out += invariant ? kInvariantEra : kEra;
        break;
      case ':':
        out.append(run, kTimeSeparator);
        break;
      case '/':
        out.append(run, invariant ? kInvariantDateSeparator : kDateSeparator);
        break;
      case '\'':
      case '"': {
        const size_t close = pattern.find(c, i + 1);
        const size_t end = close == std::string_view::npos ? pattern.size() : close;
        out.append(pattern.substr(i + 1, end - i - 1));
        consumed = std::min(end + 1, pattern.size()) - i;
        break;
      }
      case '\\':
        if (i + 1 < pattern.size()) out += pattern[i + 1];
        consumed = std::min<size_t>(2, pattern.size() - i);
        break;
      case '%':
        consumed = 1;  // "%d" is the day number alone
        break;
      default:
        out.append(run, c);
        break;
    }
    i += consumed;
  }
  return out;
}

}  // namespace platform::text
