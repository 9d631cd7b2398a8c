#pragma once

#include <vector>

namespace platform {
class GameObject;
}

namespace UI {

class UI_ContentsUnit_WidgetItem;

// One row of the widget editor's lists: a pair of large cells or a row of three small cells. The editor treats both
// alike; every operation goes over the cells left to right.
class IWidgetPairListUnit {
 public:
  virtual ~IWidgetPairListUnit() = default;

  // Moves the row under holder (the editor parks rows out of the list this way).
  virtual void SetParent(platform::GameObject* holder) = 0;
  // With true each cell is marked exactly when it is unit; with false every mark goes off.
  virtual void SetSelected(bool isSelected, UI_ContentsUnit_WidgetItem* unit);
  // With true each cell is marked exactly when its row's id is tableId; with false every mark goes off.
  virtual void SetSelectedByWidgetKey(bool isSelected, int tableId);
  // The first cell from the left whose row's id is tableId; null when none has it.
  virtual UI_ContentsUnit_WidgetItem* FindUnitByWidgetKey(int tableId);
  virtual void Clear();

  // The row's cells, left to right.
  virtual std::vector<UI_ContentsUnit_WidgetItem*> Units() const = 0;
  // The row's own object in the view tree.
  virtual platform::GameObject* RowObject() = 0;
};

}  // namespace UI
