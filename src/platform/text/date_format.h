#pragma once

// Dates and times shown to the user, written with .NET custom date patterns in Korean culture (or, where asked, in
// the invariant culture: "March" / "Mar", "Sunday" / "Sun", "AM" / "PM" or "A" / "P", era "A.D.", date separator
// "/").
//
//   FormatDate(t, "yyyy-MM-dd HH:mm:ss")  -> "2024-03-09 07:05:03"
//   FormatDate(t, "hh:mm tt")             -> "07:05 오전"
//
// Specifiers (a run of the same letter is one specifier):
//   yyyy yyy yy y    year: padded to 4 / 3 digits, last two digits padded / not padded
//   MMMM MMM MM M    month: "3월" / "3월" / "03" / "3"
//   dddd ddd dd d    day: "토요일" / "토" / "09" / "9"
//   HH H  hh h       hour of 24 / of 12 (12 for noon and midnight), padded / not padded
//   mm m  ss s       minute, second
//   f...  F...       fraction of a second, 1 to 7 digits (F drops trailing zeros, and a bare point before it)
//   tt t             "오전" / "오후", or its first character
//   g gg             era, "서기"
//   : /              time separator ":", date separator "-"
//   'text' "text"    copied without the quotes; \c copies c; % before a single specifier is dropped
// Anything else, including zone specifiers (the value carries no offset), is copied as it is. Every pattern is
// read as a custom one: a one-letter pattern "d" means the day number, as "%d" does in .NET.

#include <string>
#include <string_view>

namespace platform::text {

struct LocalDateTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int dayOfWeek = -1;  // 0 = Sunday; a value outside 0..6 (as left by default) is worked out from the date
};

// The cultures dates are written in: Korean (what users read) or the invariant one ("03:25 PM", "Mar", "03/07").
enum class DateCulture { Korean, Invariant };

std::string FormatDate(const LocalDateTime& t, std::string_view pattern);
std::string FormatDate(const LocalDateTime& t, std::string_view pattern, DateCulture culture);

}  // namespace platform::text
