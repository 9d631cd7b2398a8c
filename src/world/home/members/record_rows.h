#pragma once

#include <iterator>
#include <memory>
#include <vector>

#include "app/lists/cell_data_container.h"

// One list row per reply record, from `first` on, in order, each holding its own copy of the record.
template <class Record>
void AppendRecordRows(std::vector<UI::CellRow>& rows, const std::vector<Record>& records, size_t first = 0) {
  for (size_t i = first; i < records.size(); ++i) {
    auto row = std::make_shared<UI::CellDataContainer>();
    row->SetData(std::make_shared<Record>(records[i]));
    rows.push_back(std::move(row));
  }
}
