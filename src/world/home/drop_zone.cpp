#include "world/home/drop_zone.h"

#include "world/home/abstract_widget.h"
#include "world/home/drop_cell.h"

namespace UI {

void DropZone::Awake() { BuildCells(); }

void DropZone::BuildCells() {}

DropCell* DropZone::GetDropCell(int, int) const { return nullptr; }

std::vector<DropCell*> DropZone::GetDropCells(const AbstractWidget&, platform::Vector2Int, const DropCell&,
                                              bool) const {
  return {};
}

void DropZone::ClearWidgetID(int32_t) {}

bool DropZone::IsAvailablePlace(int, int, int, int) const { return false; }

bool DropZone::IsAvailablePlace(int, int, int, int, int32_t) const { return false; }

platform::Result<platform::Vector2Int> DropZone::GetAvailablePosition(int, int) const {
  return platform::Fail("no place");
}

platform::Result<platform::Vector2Int> DropZone::GetAvailablePosition(int, int, int32_t) const {
  return platform::Fail("no place");
}

bool DropZone::HasAvailablePosition(int, int) const { return false; }

void DropZone::SetDebug(bool) {}

DropZone* DropZone::BuildUnder(platform::GameObject*) { return nullptr; }

}  // namespace UI
