#pragma once

#include "app/lists/cell_data_container.h"
#include "net/messages/mypage_messages.h"

// One row of the book pick list: the book and the row's kind (-1 until it is made a book row, 0 for a book).
class BookScrollData : public UI::CellDataContainer {
 public:
  static constexpr int kTypeBook = 0;

  BookStructure bookData;
  int type = -1;
};
