#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/lists/cell_data_container.h"
#include "app/lists/pager.h"

class IGameUI;

namespace platform {
class GameObject;
}

namespace UI {

class InfinityScrollView;

// The rows of a list whose replies name their last page: a first page's rows replace the list's, a further page's
// are added, and paging ends once the pager reaches the last page, whatever the size of the pages.
class LastPageRows {
 public:
  struct Parts {
    InfinityScrollView* view = nullptr;
    platform::GameObject* objEmpty = nullptr;
    Pager* pager = nullptr;
    IGameUI* ui = nullptr;
  };

  template <class Record>
  void Show(const std::vector<Record>& records, int32_t lastPage, bool isInit, const Parts& parts) {
    if (records.empty()) return;
    std::vector<CellRow> added;
    for (const Record& record : records) {
      auto row = std::make_shared<CellDataContainer>();
      row->SetData(std::make_shared<Record>(record));
      added.push_back(std::move(row));
    }
    Show(std::move(added), lastPage, isInit, parts);
  }
  void Clear() { rows_.clear(); }
  size_t size() const { return rows_.size(); }
  int32_t lastPage() const { return lastPage_; }

 private:
  void Show(std::vector<CellRow> added, int32_t lastPage, bool isInit, const Parts& parts);

  std::vector<CellRow> rows_;
  int32_t lastPage_ = 1;
};

}  // namespace UI
