#pragma once

#include <optional>

#include "net/messages/mypage_messages.h"

namespace UI {

// Two books shown side by side in one row; the second is empty for an odd last book.
struct BookPairCellData {
  std::optional<BookStructure> data1;
  std::optional<BookStructure> data2;
};

}  // namespace UI
