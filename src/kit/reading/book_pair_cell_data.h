#pragma once

#include <optional>

#include "app/lists/cell_data_container.h"
#include "net/messages/mypage_messages.h"

namespace UI {

// Two books shown side by side in one row; the second is empty for an odd last book, both for a placeholder.
struct BookPairCellData : CellDataContainer {
  std::optional<BookStructure> data1;
  std::optional<BookStructure> data2;
};

}  // namespace UI
