#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "app/lists/cell_data_container.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/view_template.h"

class IGameUI;
class LoopCellBase;

namespace UI {

// The rows of a list and the cells that show them, for the recycling scroll rect on the same node.
// Row i is shown by cell i; the first PrecedeCellCount() cells are the fixed leading cells (a profile
// block, a tab bar), which take the placeholder rows a page puts first. Other cells come from the
// cell template and are reused as rows scroll: a cell that leaves waits on a stack for the next row.
class InfinityScrollView : public platform::Component,
                           public platform::LoopScrollPrefabSource,
                           public platform::LoopScrollDataSource {
 public:
  using RowPredicate = std::function<bool(const CellRow&)>;

  // Found on this node when not set in the template.
  platform::LoopScrollRect* recyclingScrollRect = nullptr;
  std::shared_ptr<const platform::ViewTemplate> cellTemplate;
  std::shared_ptr<const platform::ViewTemplate> headerCellTemplate;
  std::vector<platform::ObjectRef> objPrecedeCells;
  int precedeCellCount = 0;
  std::vector<CellRow> datas;
  // Handed to every row update.
  IGameUI* iUI = nullptr;
  // Gets each cell object made from the cell template, once, before its first row.
  std::function<void(platform::GameObject&)> onAddItem;
  // Cells given back, last in first out.
  std::vector<platform::ObjectRef> pool;
  platform::ObjectRef header;

  void InitScrollView();
  void SetData(std::span<const CellRow> rows);
  void SetData(std::span<const CellRow> rows, IGameUI* ui);
  void AddData(std::span<const CellRow> rows);
  // The index of the row the rows went after, or -1 when no row matches.
  int InsertData(std::span<const CellRow> rows, const RowPredicate& predicate);
  void InsertData(const CellRow& row, int index);
  void InsertData(std::span<const CellRow> rows, int index, bool isFocusLast);
  void Remove(int index, int offset = 0);
  CellRow Remove(const RowPredicate& predicate);
  int RemoveAll(const RowPredicate& predicate, int offset = 0);
  void Clear();
  void Refresh();
  CellRow Find(const RowPredicate& predicate) const;
  int FindIndex(const RowPredicate& predicate) const;
  void AddPrecedeCell(platform::GameObject* cell);
  bool RemovePrecedeCell(platform::GameObject* cell);

  const std::vector<CellRow>& Datas() const { return datas; }
  platform::LoopScrollRect* RecyclingScrollRect() const { return recyclingScrollRect; }
  const std::shared_ptr<const platform::ViewTemplate>& CellTemplate() const { return cellTemplate; }

  // LoopScrollPrefabSource
  int PrecedeCellCount() const override { return precedeCellCount; }
  platform::GameObject* GetObject(int index) override;
  platform::GameObject* GetHeaderObject() override;
  void ReturnObject(platform::GameObject& cell) override;
  // LoopScrollDataSource
  void ProvideData(platform::GameObject& cell, int idx) override;
  void ProvideData(LoopCellBase& cell, int idx);

 protected:
  void Awake() override;

 private:
  // The scroll rect, bound first when it is not yet.
  platform::LoopScrollRect* Bound();
  bool IsPrecedeCell(const platform::GameObject* cell) const;
  bool IsMadeHere(const platform::GameObject* cell) const;
  void SetTotal();

  bool bound_ = false;
  platform::ObjectRef scrollRectNode_;
  // The cells made from the cell template: the only ones that go on the stack.
  std::vector<platform::ObjectRef> made_;
};

}  // namespace UI
