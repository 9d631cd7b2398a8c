/*
 * Checks how a theme table is loaded from bytes, written back, cut short and left empty.
 * ThemeTable builds the input without the row type's field list, so a wrong order there shows up
 * as a mismatch instead of cancelling out between reading and writing. Read turns the loaded rows
 * back into plain values for comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/tables/data_manager.h"
#include "content/tables/data_rows.h"
#include "platform/log/debug.h"
#include "platform/tables/table_writer.h"

namespace {

struct ThemeFields {
  int32_t id, item_key, pay_type, price;
  std::string name, ui_image, status;
};

// The bytes a theme table holds, written field by field in file order, not through the row's own list.
std::string ThemeTable(const std::vector<ThemeFields>& rows) {
  TableWriter w;
  w.WriteInt32(static_cast<int32_t>(rows.size()));
  for (const ThemeFields& r : rows) {
    w.WriteInt32(r.id);
    w.WriteInt32(r.item_key);
    w.WriteInt32(r.pay_type);
    w.WriteInt32(r.price);
    w.WriteString(r.name);
    w.WriteString(r.ui_image);
    w.WriteString(r.status);
  }
  return w.Take();
}

// Copies the texts into owned strings, so the result doesn't depend on the table's bytes staying
// alive.
std::vector<ThemeFields> Read(const DataTable<WORLD_THEME_DATA>& table) {
  std::vector<ThemeFields> rows;
  for (const auto& [id, row] : table)
    rows.push_back({row->id, row->item_key, row->pay_type, row->price, std::string(row->name),
                    std::string(row->ui_image), std::string(row->status)});
  return rows;
}

bool operator==(const ThemeFields& a, const ThemeFields& b) {
  return a.id == b.id && a.item_key == b.item_key && a.pay_type == b.pay_type && a.price == b.price &&
         a.name == b.name && a.ui_image == b.ui_image && a.status == b.status;
}

TEST(WorldThemeDataTest, RowsReadTheirFieldsInFileOrder) {
  // 128 bytes and more need a second length byte; 127 is the last length that fits in one.
  const std::string longName = std::string(41, 'x') + std::string("벚꽃 테마") + std::string(80, 'y');
  // The length counts UTF-8 bytes, not characters: 41 + 13 + 80 = 134.
  ASSERT_GT(longName.size(), 127u);
  const std::string edgeName(127, 'z');
  // The ids have gaps, and the last row holds a negative key, the largest int32 and two empty
  // texts.
  const std::vector<ThemeFields> rows = {
      {1, 5001, 2, 300, "봄날 테마", "theme_spring", "Y"},
      {7, 5007, 1, 0, longName, "theme_long", "N"},
      {9, -1, 0, INT32_MAX, edgeName, "", ""},
  };
  DataTable<WORLD_THEME_DATA> table;
  EXPECT_TRUE(DataManager::LoadData("world_theme_data", ThemeTable(rows), table));
  EXPECT_EQ(Read(table), rows);

  // What the row writes back is what it read.
  std::vector<WORLD_THEME_DATA> again;
  // The copied rows still view the table's bytes, so the table must outlive them.
  for (const auto& [id, row] : table) again.push_back(*row);
  EXPECT_EQ(TableWriter::DataTable(again), ThemeTable(rows));
}

TEST(WorldThemeDataTest, ATruncatedTableKeepsTheRowsReadWhole) {
  Debug::Capture log;
  const std::string whole = ThemeTable({{1, 5001, 2, 300, "봄날 테마", "theme_spring", "Y"},
                                        {2, 5002, 1, 100, std::string(200, 'n'), "theme_summer", "Y"}});
  // With 40 bytes cut, the last two texts (13 + 2 bytes with their lengths) and 25 bytes of the
  // long name are gone, so row 2 is dropped. Ten bytes hold the count, the first id and half of
  // item_key.
  const struct {
    const char* name;
    std::string bytes;
    std::vector<int32_t> ids;
  } cases[] = {
      {"whole", whole, {1, 2}},
      {"cut in the last text", whole.substr(0, whole.size() - 3), {1}},
      {"cut in the long name", whole.substr(0, whole.size() - 40), {1}},
      {"cut inside the first row", whole.substr(0, 10), {}},
      {"count only", whole.substr(0, 4), {}},
  };
  for (const auto& c : cases) {
    // Without this, an error logged by an earlier case could satisfy the check below.
    log.Clear();
    DataTable<WORLD_THEME_DATA> table;
    const bool complete = DataManager::LoadData("world_theme_data", c.bytes, table);
    std::vector<int32_t> ids;
    for (const auto& [id, row] : table) ids.push_back(id);
    EXPECT_EQ(ids, c.ids) << c.name;
    EXPECT_EQ(complete, c.ids.size() == 2) << c.name;
    if (!complete) {
      EXPECT_TRUE(log.ContainsError("Table:world_theme_data is cut short")) << c.name;
    }
    // Get gives a null row for an absent id, so the name is read only when the first row was
    // loaded.
    if (!ids.empty()) {
      EXPECT_EQ(table.Get(1)->name, "봄날 테마") << c.name;
    }
  }
}

TEST(WorldThemeDataTest, TheServiceHoldsNoThemesAfterStartAndAfterClearing) {
  DataManager dm;
  EXPECT_TRUE(dm.WorldThemetData().empty());
  // The loader returns nothing for every name it is asked for, so no table gets any bytes.
  dm.LoadAllData([](const std::string&) { return std::optional<std::string>(); });
  EXPECT_TRUE(dm.WorldThemetData().empty());
  dm.ClearAll();
  EXPECT_TRUE(dm.WorldThemetData().empty());
}

}  // namespace
