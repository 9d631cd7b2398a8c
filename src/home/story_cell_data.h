#pragma once

#include <vector>

#include "app/lists/cell_data_container.h"
#include "net/messages/mypage_messages.h"

namespace UI {

// A row of a book strip: the books one row cell shows, in order.
class StoryCellData : public CellDataContainer {
 public:
  std::vector<BookMainStructure> datas;
};

}  // namespace UI
