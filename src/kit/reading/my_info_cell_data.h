#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/lists/cell_data_container.h"
#include "kit/reading/book_pair_cell_data.h"
#include "net/messages/mypage_messages.h"

namespace UI {

// A row of the My tab's lists: two books, one book, a book of the bookmark list or one of its chapter
// bookmarks. A row with none of them stands for a fixed row of its list.
class MyInfoCellData : public CellDataContainer {
 public:
  std::optional<BookPairCellData> bookPairData;
  std::optional<BookStructure> bookData;
  std::optional<BookMainStructure> bookMainData;
  std::optional<BookMarkStructure> bookmarkData;
  // A book row whose chapter bookmarks are unfolded under it.
  bool isShownChapter = false;
  // The book the row belongs to.
  int32_t bookKey = 0;
  std::string bookName;

  bool IsPlaceholder() const { return !bookPairData && !bookData && !bookMainData && !bookmarkData; }
};

}  // namespace UI
