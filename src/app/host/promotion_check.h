#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"

// A promotion the user hid for the day, and the day of the month it was hidden, as the promotion check preference
// lists them: {"datas":[{"key":...,"day":...},...]}.
struct PromotionCheck {
  int32_t key = 0;
  int32_t day = 0;

  // The stored list; an error when the text is no such record or a member is no integer that fits.
  static platform::Result<std::vector<PromotionCheck>> ReadList(std::string_view text);
  // Members in the order the promotion popup writes them.
  static std::string WriteList(const std::vector<PromotionCheck>& list);
};
