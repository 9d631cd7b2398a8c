#pragma once

#include <memory>
#include <vector>

#include "app/lists/cell_data_container.h"

// One list row per record, in order, each holding its own copy of the record.
template <class Record>
std::vector<UI::CellRow> WorldListRows(const std::vector<Record>& records) {
  std::vector<UI::CellRow> rows;
  rows.reserve(records.size());
  for (const Record& record : records) {
    auto row = std::make_shared<UI::CellDataContainer>();
    row->SetData(std::make_shared<Record>(record));
    rows.push_back(std::move(row));
  }
  return rows;
}
