/*
 * Turns a status text into a date by trying the date-and-time reader first, then the date-only
 * one.
 */
#include "writing/novels/settings/paid_status_date.h"

#include "platform/text/date_time_reader.h"

namespace UI {

std::optional<platform::text::LocalDateTime> ReadPaidStatusDate(std::string_view statusDt) {
  if (auto at = platform::text::ReadDateTime(statusDt)) return *at;
  if (auto day = platform::text::ReadDate(statusDt)) return *day;
  return std::nullopt;
}

}  // namespace UI
