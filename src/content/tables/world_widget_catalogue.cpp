/*
 * Answers queries on the widget table by walking it in file order. The shop-style lists go through
 * Sorted, while ThemeParts keeps file order and the single-row lookups return the first match or
 * null. Purchase marks are written into the shared rows, so they show in lists handed out earlier,
 * but only a new query reorders by them.
 */
#include "content/tables/world_widget_catalogue.h"

#include <algorithm>

#include "content/tables/e_widget_action_type.h"

// Paid rows come first, then lower pay_type; the stable sort keeps file order among equals. Unpaid
// 1, paid 2, unpaid 0 becomes paid 2, unpaid 0, unpaid 1.
template <class Keep>
std::vector<WorldWidgetCatalogue::Row> WorldWidgetCatalogue::Sorted(Keep keep) const {
  std::vector<Row> rows;
  for (const auto& [id, row] : table_)
    if (row && keep(*row)) rows.push_back(row);
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    if (a->isPaid_Mod != b->isPaid_Mod) return a->isPaid_Mod;
    return a->pay_type < b->pay_type;
  });
  return rows;
}

WorldWidgetCatalogue::Row WorldWidgetCatalogue::Find(int32_t id) const { return table_.Get(id); }

std::vector<WorldWidgetCatalogue::Row> WorldWidgetCatalogue::ByCategory(eWidgetCategory category) const {
  return Sorted([category](const WorldWidgetData& r) { return r.category == static_cast<int32_t>(category); });
}

std::vector<WorldWidgetCatalogue::Row> WorldWidgetCatalogue::DateRows(eWidgetType type) const {
  return Sorted([type](const WorldWidgetData& r) {
    return r.category == static_cast<int32_t>(eWidgetCategory::Date) && r.type == static_cast<int32_t>(type);
  });
}

std::vector<WorldWidgetCatalogue::Row> WorldWidgetCatalogue::Themes() const {
  return Sorted([](const WorldWidgetData& r) { return r.type == static_cast<int32_t>(eWidgetType::Theme); });
}

// The theme's own row can carry the same key, so it is left out by type.
std::vector<WorldWidgetCatalogue::Row> WorldWidgetCatalogue::ThemeParts(int32_t themeKey) const {
  std::vector<Row> rows;
  for (const auto& [id, row] : table_)
    if (row && row->theme_key == themeKey && row->type != static_cast<int32_t>(eWidgetType::Theme)) rows.push_back(row);
  return rows;
}

WorldWidgetCatalogue::Row WorldWidgetCatalogue::BgRowByImage(std::string_view textureName) const {
  for (const auto& [id, row] : table_)
    if (row && row->category == static_cast<int32_t>(eWidgetCategory::Bg) && row->image == textureName) return row;
  return nullptr;
}

WorldWidgetCatalogue::Row WorldWidgetCatalogue::ByItemKey(int32_t itemKey) const {
  for (const auto& [id, row] : table_)
    if (row && row->item_key == itemKey) return row;
  return nullptr;
}

// Replaces all marks: a row whose key isn't listed loses its mark, and key 0 never counts as
// bought.
void WorldWidgetCatalogue::SetPurchaseMarks(const std::vector<int32_t>& itemKeys) const {
  for (const auto& [id, row] : table_)
    if (row)
      row->isPaid_Mod =
          row->item_key != 0 && std::find(itemKeys.begin(), itemKeys.end(), row->item_key) != itemKeys.end();
}

// Only adds marks, to every row sharing the key.
void WorldWidgetCatalogue::MarkPurchased(int32_t itemKey) const {
  for (const auto& [id, row] : table_)
    if (row && itemKey != 0 && row->item_key == itemKey) row->isPaid_Mod = true;
}

// Relies on the enum's order: 1 to 8 pass, None and ShowText (9) onwards don't.
bool WorldWidgetCatalogue::IsFixedWidget(const WorldWidgetData& row) {
  return row.action_type >= static_cast<int32_t>(eWidgetActionType::CharacterList) &&
         row.action_type <= static_cast<int32_t>(eWidgetActionType::UserRank);
}
