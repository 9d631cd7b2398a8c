#pragma once

#include "app/lists/cell_data_container.h"
#include "app/views/ui_base.h"

class IGameUI;

// The cell of a recycling list: one view that shows row after row as the list scrolls. Everything it
// shows comes from the row it is given, because the same object showed other rows before.
class LoopCellBase : public UI::Base {
 public:
  // The row the cell shows; cells that need it keep it in their row update.
  int index = 0;
  // False for cells that must never show another row (fixed leading cells).
  bool isLoopCell = true;

  // A cell has no scroll position of its own: this only logs an error.
  void ScrollToTop() override;
  // Fills the cell from row idx; data is none for lists without rows.
  virtual void OnUpdateScroll(int idx, const UI::CellRow& data, IGameUI* iUI) = 0;
  // The list took the cell back: stop what belongs to the row that left.
  virtual void ReturnCell() {}
};
