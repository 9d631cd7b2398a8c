#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "content/tables/data_manager.h"
#include "content/tables/e_widget_category.h"
#include "content/tables/e_widget_type.h"

// The lookups over the widget catalogue table. Rows are the table's own: holders share them, so a purchase mark
// set here is seen by every view at once. Lists come in the editor's order: rows marked bought first, then by
// pay type ascending, ties in table order.
class WorldWidgetCatalogue {
 public:
  using Row = std::shared_ptr<WorldWidgetData>;

  static constexpr int32_t kDefaultThemeKey = 1000001;
  static constexpr int32_t kDefaultBgId = 26;

  explicit WorldWidgetCatalogue(const DataTable<WorldWidgetData>& table) : table_(table) {}
  // Over the client's loaded tables.
  static WorldWidgetCatalogue Loaded() { return WorldWidgetCatalogue(DataManager::Instance().WorldWidgetData()); }

  // The row of an id; null when there is none.
  Row Find(int32_t id) const;
  // The rows one editor tab offers.
  std::vector<Row> ByCategory(eWidgetCategory category) const;
  // The Date tab's sub-tab of one kind (D-day, attendance, today's or total visitors).
  std::vector<Row> DateRows(eWidgetType type) const;
  std::vector<Row> Themes() const;
  // A theme's parts: the rows of its key that are not themselves a theme.
  std::vector<Row> ThemeParts(int32_t themeKey) const;
  // The background row whose texture is `textureName`; null when there is none.
  Row BgRowByImage(std::string_view textureName) const;
  // The first row that a shop item unlocks; null when there is none.
  Row ByItemKey(int32_t itemKey) const;

  // Marks exactly the rows whose item key is listed as bought for the world now open; every other row is unmarked.
  void SetPurchaseMarks(const std::vector<int32_t>& itemKeys) const;
  // Marks the rows of one item key as bought; nothing else changes.
  void MarkPurchased(int32_t itemKey) const;

  // A row that gives a page a fixed widget (a navigation icon): that page cannot be deleted.
  static bool IsFixedWidget(const WorldWidgetData& row);

 private:
  template <class Keep>
  std::vector<Row> Sorted(Keep keep) const;

  const DataTable<WorldWidgetData>& table_;
};
