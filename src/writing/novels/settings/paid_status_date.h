#pragma once

#include <optional>
#include <string_view>

#include "platform/text/date_format.h"

namespace UI {

// The date and time of a paid-serialisation status as the server writes it ("yyyy-MM-dd HH:mm:ss", or the date
// alone); nothing when it is empty or reads as neither.
std::optional<platform::text::LocalDateTime> ReadPaidStatusDate(std::string_view statusDt);

}  // namespace UI
