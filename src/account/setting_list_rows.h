#pragma once

#include <memory>
#include <vector>

#include "app/lists/cell_data_container.h"

namespace UI {

// One row per record, in order, each holding a fresh Element (its `data` the record, its card closed).
template <class Element, class Record>
std::vector<CellRow> SettingListRows(const std::vector<Record>& records) {
  std::vector<CellRow> rows;
  rows.reserve(records.size());
  for (const Record& record : records) {
    auto row = std::make_shared<CellDataContainer>();
    auto element = std::make_shared<Element>();
    element->data = record;
    row->SetData(element);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace UI
