#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/result.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/math.h"
#include "platform/scene/vector2_int.h"

namespace UI {

class AbstractWidget;
class DropCell;

// The widget grid of one background page: W columns × H rows of drop cells, filled row by row from the grid's
// children when the zone is created. (0, 0) is the top-left cell.
class DropZone : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "DropZone";
  // The page template's grid; the default page uses columns 0 to 3 and rows 0 to 3.
  static constexpr int kColumns = 4;
  static constexpr int kRows = 5;
  // One cell in canvas units; widgets are whole multiples of it.
  static constexpr float kCellWidth = 70;
  static constexpr float kCellHeight = 85;

  // The grid layout whose children are the cells.
  platform::GameObject* grid = nullptr;
  platform::Vector2Int zoneSize{kColumns, kRows};

  platform::Vector2Int ZoneSize() const { return zoneSize; }
  // Null for a place outside the grid.
  DropCell* GetDropCell(int x, int y) const;
  // The cells the widget would cover with its handle at handlePosition over dropCell; empty when the widget would
  // reach outside the grid or, with isCheckOverlap, onto another widget's cells.
  std::vector<DropCell*> GetDropCells(const AbstractWidget& widget, platform::Vector2Int handlePosition,
                                      const DropCell& dropCell, bool isCheckOverlap) const;
  void ClearWidgetID(int32_t id);
  bool IsAvailablePlace(int x, int y, int width, int height) const;
  // Cells carrying excludeID count as free (the widget being replaced).
  bool IsAvailablePlace(int x, int y, int width, int height, int32_t excludeID) const;
  // First fit, topmost then leftmost; an error when nothing fits.
  platform::Result<platform::Vector2Int> GetAvailablePosition(int width, int height) const;
  platform::Result<platform::Vector2Int> GetAvailablePosition(int width, int height, int32_t excludeID) const;
  bool HasAvailablePosition(int width, int height) const;
  void SetDebug(bool isShow);

  // Builds the cell table from the grid's children; the zone's creation step, also callable by a template.
  void BuildCells();
  // The grid layout with kColumns × kRows cells under parent, the zone on it.
  static DropZone* BuildUnder(platform::GameObject* parent);

 protected:
  void Awake() override;

 private:
  std::vector<std::vector<DropCell*>> dropCells;
};

}  // namespace UI
