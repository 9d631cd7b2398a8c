/*
 * Keeps a table of cells by row and then column, and works out from it which cells a widget would
 * cover and where a given size fits. Occupancy is not held in the zone: it is the widget id on
 * each DropCell, with 0 for free. BuildCells has to run once grid is set, because the lookups read
 * the table it fills. BuildUnder creates the objects and then does this itself.
 */
#include "world/home/drop_zone.h"

#include "platform/scene/widgets.h"
#include "world/home/drop_cell.h"
#include "world/home/widgets/abstract_widget.h"

namespace UI {

namespace {
// The grid marker's look while the owner edits the page.
constexpr platform::Color kDebugColor{1, 1, 1, 0.25f};
}  // namespace

void DropZone::Awake() { BuildCells(); }

void DropZone::BuildCells() {
  // Negative sizes count as zero. Slots start as null, so a grid with too few children leaves null
  // cells, which the lookups and loops below check for.
  dropCells.assign(static_cast<size_t>(std::max(zoneSize.y, 0)),
                   std::vector<DropCell*>(static_cast<size_t>(std::max(zoneSize.x, 0)), nullptr));
  // Also guards the division by zoneSize.x below.
  if (!grid || zoneSize.x <= 0) return;
  // Child k is column k mod W of row k div W; children beyond the table are not cells of it.
  int k = 0;
  for (size_t i = 0; i < grid->childCount(); ++i) {
    DropCell* cell = grid->child(i)->GetComponent<DropCell>();
    // A child without a DropCell does not advance k, so it leaves no gap in the numbering.
    if (!cell) continue;
    // With four columns, k = 6 gives column 2 of row 1.
    const int x = k % zoneSize.x;
    const int y = k / zoneSize.x;
    ++k;
    // k only grows, so no later child can fall inside the table either.
    if (y >= zoneSize.y) break;
    cell->SetPosition(x, y);
    cell->SetDebug(false);
    dropCells[static_cast<size_t>(y)][static_cast<size_t>(x)] = cell;
  }
}

DropCell* DropZone::GetDropCell(int x, int y) const {
  if (y < 0 || x < 0 || y >= static_cast<int>(dropCells.size())) return nullptr;
  const auto& row = dropCells[static_cast<size_t>(y)];
  if (x >= static_cast<int>(row.size())) return nullptr;
  return row[static_cast<size_t>(x)];
}

std::vector<DropCell*> DropZone::GetDropCells(const AbstractWidget& widget, platform::Vector2Int p,
                                              const DropCell& dropCell, bool isCheckOverlap) const {
  // p is the handle's cell within the widget: a drop on (2, 3) with the handle at (1, 0) puts the
  // top-left at (1, 3).
  const platform::Vector2Int topLeft = dropCell.Position() - p;
  if (topLeft.x < 0 || topLeft.y < 0) return {};
  const platform::Vector2Int size = widget.Size();
  std::vector<DropCell*> covered;
  for (int y = topLeft.y; y < topLeft.y + size.y; ++y) {
    for (int x = topLeft.x; x < topLeft.x + size.x; ++x) {
      DropCell* cell = GetDropCell(x, y);
      // One unusable cell empties the whole answer, so a caller never gets part of a footprint.
      if (!cell) return {};
      // The widget's own cells do not block it, so it can move to a place that overlaps its
      // present one.
      if (isCheckOverlap && cell->WidgetID() != 0 && cell->WidgetID() != widget.ID()) return {};
      covered.push_back(cell);
    }
  }
  return covered;
}

void DropZone::ClearWidgetID(int32_t id) {
  for (auto& row : dropCells)
    for (DropCell* cell : row)
      if (cell && cell->WidgetID() == id) cell->SetWidgetID(0);
}

bool DropZone::IsAvailablePlace(int x, int y, int width, int height) const {
  // Widget ids start at 1, so 0 excludes nobody.
  return IsAvailablePlace(x, y, width, height, 0);
}

bool DropZone::IsAvailablePlace(int x, int y, int width, int height, int32_t excludeID) const {
  if (x < 0 || y < 0 || width < 1 || height < 1) return false;
  if (x + width > zoneSize.x || y + height > zoneSize.y) return false;
  for (int row = y; row < y + height; ++row) {
    for (int col = x; col < x + width; ++col) {
      const DropCell* cell = GetDropCell(col, row);
      if (!cell) return false;
      if (cell->WidgetID() != 0 && (excludeID == 0 || cell->WidgetID() != excludeID)) return false;
    }
  }
  return true;
}

platform::Result<platform::Vector2Int> DropZone::GetAvailablePosition(int width, int height) const {
  return GetAvailablePosition(width, height, 0);
}

platform::Result<platform::Vector2Int> DropZone::GetAvailablePosition(int width, int height, int32_t excludeID) const {
  // Rows run outside and columns inside, which makes a higher place win over one further left.
  for (int y = 0; y < zoneSize.y; ++y)
    for (int x = 0; x < zoneSize.x; ++x)
      if (IsAvailablePlace(x, y, width, height, excludeID)) return platform::Vector2Int{x, y};
  return platform::Fail("no place for a widget of that size");
}

bool DropZone::HasAvailablePosition(int width, int height) const { return GetAvailablePosition(width, height).ok(); }

void DropZone::SetDebug(bool isShow) {
  for (auto& row : dropCells)
    for (DropCell* cell : row)
      if (cell) cell->SetDebug(isShow);
}

DropZone* DropZone::BuildUnder(platform::GameObject* parent) {
  platform::GameObject* zoneObject = platform::GameObject::Create(std::string(kTypeName), parent);
  const platform::Vector2 gridSize{kColumns * kCellWidth, kRows * kCellHeight};
  zoneObject->transform().sizeDelta = gridSize;
  platform::GameObject* gridObject = platform::GameObject::Create("Grid", zoneObject);
  gridObject->transform().sizeDelta = gridSize;
  for (int k = 0; k < kColumns * kRows; ++k) {
    const int x = k % kColumns;
    const int y = k / kColumns;
    platform::GameObject* cellObject = platform::GameObject::Create("Cell", gridObject);
    cellObject->transform().sizeDelta = {kCellWidth, kCellHeight};
    // Offsets run from the grid's centre with y upwards. The grid is 280 by 425, so cell (0, 0)
    // sits at -140 + 35 = -105 across and 212.5 - 42.5 = 170 up.
    cellObject->transform().anchoredPosition = {-gridSize.x / 2 + kCellWidth * (static_cast<float>(x) + 0.5f),
                                                gridSize.y / 2 - kCellHeight * (static_cast<float>(y) + 0.5f)};
    auto* cell = cellObject->AddComponent<DropCell>();
    platform::GameObject* marker = platform::GameObject::Create("ObjDebug", cellObject);
    // Two units smaller than the cell, so that neighbouring markers stay visibly apart.
    marker->transform().sizeDelta = {kCellWidth - 2, kCellHeight - 2};
    auto* look = marker->AddComponent<platform::Image>();
    look->color = kDebugColor;
    // The cell itself catches the raycast for drops; its marker must not take it.
    look->raycastTarget = false;
    cell->objDebug = marker;
  }
  auto* zone = zoneObject->AddComponent<DropZone>();
  zone->grid = gridObject;
  // A zone built under a live parent woke before it had its grid.
  zone->BuildCells();
  return zone;
}

}  // namespace UI
