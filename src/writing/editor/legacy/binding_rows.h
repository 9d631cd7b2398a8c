#pragma once

#include <string>
#include <vector>

#include "kit/cells/build_under.h"
#include "platform/scene/game_object.h"

namespace UI::binding {

// Fills column with one row an item, reusing the pool's rows before building more; rows the items do not need are
// hidden and put back under spareParent, kept for the next fill.
template <class Row, class Item, class Fill>
void FillRows(std::vector<Row*>& pool, platform::GameObject* column, platform::GameObject* spareParent,
              const std::vector<Item>& items, Fill fill) {
  if (!column) return;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i >= pool.size()) {
      Row* made = BuildUnderParent<Row>(column, std::string(Row::kTypeName) + std::to_string(i + 1));
      if (!made) return;
      pool.push_back(made);
    }
    Row* row = pool[i];
    row->gameObject().SetActive(true);
    if (row->gameObject().parent() != column) row->gameObject().SetParent(column);
    row->transform().localScale = {1, 1, 1};
    fill(*row, items[i]);
  }
  for (size_t i = items.size(); i < pool.size(); ++i) {
    pool[i]->gameObject().SetActive(false);
    if (spareParent) pool[i]->gameObject().SetParent(spareParent);
  }
}

// The height of what a column shows: its shown children one under another.
inline float ShownChildrenHeight(const platform::GameObject* column) {
  float height = 0;
  if (!column) return height;
  for (size_t i = 0; i < column->childCount(); ++i)
    if (const platform::GameObject* child = column->child(i); child->activeSelf())
      height += child->transform().sizeDelta.y;
  return height;
}

}  // namespace UI::binding
