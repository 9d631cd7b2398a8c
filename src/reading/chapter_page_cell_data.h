#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "app/lists/cell_data_container.h"
#include "net/messages/reading_messages.h"

namespace UI {

// One row of a book's chapter list. A leading row (header, world card, tab bar or link, empty notice) has no
// chapter, and its chapterNo is only the key that keeps it in front when the rows are sorted.
class ChapterPageCellData : public CellDataContainer {
 public:
  // The writer's own rows: every chapter is free to them.
  static constexpr int32_t kNoPaidChapter = std::numeric_limits<int32_t>::max();

  std::shared_ptr<ChapterStructure> chapterData;
  int32_t chapterKey = 0;
  int32_t chapterNo = 0;
  int32_t minPaidChapterNo = 0;
  std::string date;
  bool isMyself = false;

  // "yy.MM.dd" of a "yyyy-MM-dd ..." creation time; "-" for anything else.
  static std::string DateOf(std::string_view create_dt);
};

}  // namespace UI
