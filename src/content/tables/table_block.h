#pragma once

#include <string>
#include <vector>

#include "content/texts/string_arena.h"

// One loaded data table: its bytes kept whole, the few texts that had to be repaired, and its rows by value. The
// rows' text fields view the first two, and every row pointer handed out shares the block, so a row's texts last
// as long as the row; dropping the table and its rows frees the block in one step.
template <class T>
struct TableBlock {
  std::string bytes;
  StringArena repaired;
  std::vector<T> rows;
};
