#pragma once

#include <any>
#include <memory>

namespace UI {

// One row of a recycling list. A cell object shows many rows in turn, so everything a cell shows of
// its row lives here (the selection too). Features derive rows with more fields.
class CellDataContainer {
 public:
  virtual ~CellDataContainer() = default;

  bool isSelected = false;
  // The record the row shows, shared with whoever made it (a reply record, usually); empty for a
  // placeholder row.
  std::any data;
  int totalDataCount = 0;

  template <class T>
  void SetData(std::shared_ptr<T> record) {
    data = std::move(record);
  }
  // The record as the type it was stored as; null when the row holds none or another type.
  template <class T>
  std::shared_ptr<T> Data() const {
    const auto* held = std::any_cast<std::shared_ptr<T>>(&data);
    return held ? *held : nullptr;
  }
};

using CellRow = std::shared_ptr<CellDataContainer>;

}  // namespace UI
