/*
 * Builds tables from source text held in the tests and checks both outcomes. Accepted sources are
 * read back through TableRowReader and the row types' Load, so writer and reader are tested
 * against each other. Refused sources are compared with the full message, including line and
 * column, because that text is what someone fixing a source has to go by.
 */
#include "content_builder/data_table_builder.h"

#include <gtest/gtest.h>

#include "content/tables/data_rows.h"
#include "content/tables/table_row_reader.h"
#include "content_builder/content_error.h"

namespace content {
namespace {

// The source is named after the table, which is why the expected messages begin with names such as
// ui_data.tsv.
std::string Build(const std::string& table, const std::string& text) {
  return DataTableBuilder::Build(table, TsvFile::Parse(text, table + ".tsv"));
}

// Eighteen columns, matching the file fields of the widget row; a field added there needs a column
// here and a cell in the widget rows below.
constexpr char kWidgetHeader[] =
    "id\titem_key\ttheme_key\ttype\tcategory\taction_type\tpay_type\tprice\tname\tdb_name\tview_template\timage\t"
    "image_color_1\timage_color_2\ttext_color_1\ttext_color_2\tui_image\tstatus\n";

TEST(DataTableBuilderTest, RowsReadBackAsTheClientReadsThem) {
  // The ids are the two ends of the int32 range. The comment line between header and rows must not
  // become a row, and the first row ends in a tab so that its status is present but empty.
  const std::string bytes = Build("ui_data",
                                  "id\tsprite_name\tstatus\n"
                                  "# 지원 이모티콘\n"
                                  "-2147483648\ticon_sadface\t\n"
                                  "2147483647\t아이콘\t사용\n");
  StringArena repaired;
  TableRowReader rows(bytes, repaired);
  TableReader& reader = rows.reader();
  // The row count comes first in the bytes and has to be read before any row is loaded.
  ASSERT_EQ(reader.ReadInt32(), 2);
  UI_DATA first, second;
  first.Load(rows);
  second.Load(rows);
  ASSERT_TRUE(reader.ok()) << reader.error();
  // Nothing may be left over, which would mean that writer and reader disagree on the fields of a
  // row.
  EXPECT_EQ(reader.remaining(), 0u);
  EXPECT_EQ(first.id, INT32_MIN);
  EXPECT_EQ(first.sprite_name, "icon_sadface");
  EXPECT_EQ(first.status, "");
  EXPECT_EQ(second.id, INT32_MAX);
  EXPECT_EQ(second.sprite_name, "아이콘");
  EXPECT_EQ(second.status, "사용");
}

TEST(DataTableBuilderTest, WidgetColoursMayBeBlankOrHtmlColours) {
  const std::string bytes =
      Build("world_widget_data", std::string(kWidgetHeader) +
                                     "26\t0\t0\t10\t1\t0\t0\t0\tWidget_Bg_Default\tbg_default\t\tbg_default\t"
                                     "  \t\t#FFF\t#11223380\tthumb_bg_default\tY\n");
  StringArena repaired;
  TableRowReader rows(bytes, repaired);
  TableReader& reader = rows.reader();
  ASSERT_EQ(reader.ReadInt32(), 1);
  WorldWidgetData row;
  row.Load(rows);
  ASSERT_TRUE(reader.ok()) << reader.error();
  EXPECT_EQ(row.id, 26);
  // The text itself comes back with its two blanks; only the colour made from it is treated as
  // absent, with alpha 0.
  EXPECT_EQ(row.image_color_1, "  ");
  EXPECT_FLOAT_EQ(row.color_image_1.a, 0);
  // In the short form #FFF each digit stands for a doubled pair, so red is FF, or 1.0.
  EXPECT_FLOAT_EQ(row.color_text_1.r, 1);
  // The last pair of #11223380 is alpha: 0x80 is 128, and 128 / 255 is about 0.5.
  EXPECT_FLOAT_EQ(row.color_text_2.a, 0x80 / 255.0f);
  EXPECT_EQ(row.ui_image, "thumb_bg_default");
}

TEST(DataTableBuilderTest, EmptyTableHasCountZero) {
  // A header with no rows is valid. The result is just the int32 count, four zero bytes.
  EXPECT_EQ(Build("mission_data", "id\tname\tsort\tcount\texp\tstatus\n"), std::string(4, '\0'));
}

TEST(DataTableBuilderTest, RefusesSourcesThatWouldNotReadBack) {
  constexpr char kHeader[] = "id\tsprite_name\tstatus\n";
  struct Case {
    std::string table;
    std::string source;
    std::string message;
  } cases[] = {
      {"ui_data", "", "ui_data.tsv: no header line naming the columns"},
      {"ui_data", "id\tsprite_name\n", "ui_data.tsv:1: the header names 2 columns, the rows have 3"},
      {"ui_data", std::string(kHeader) + "1\ticon\n", "ui_data.tsv:2: missing column 3 (status); the row has 2 of 3"},
      {"ui_data", std::string(kHeader) + "1\ticon\tY\textra\n", "ui_data.tsv:2: 4 columns, the table has 3"},
      {"ui_data", std::string(kHeader) + "1\ta\tY\n\n1\tb\tY\n", "ui_data.tsv:4: duplicate id 1 (first on line 2)"},
      {"world_widget_data", std::string(kWidgetHeader) + "1\t0\t0\t1\t0\t1\t0\t0\tn\td\tt\ti\t\t\t#12345\t\tu\tY\n",
       "world_widget_data.tsv:2: text_color_1 \"#12345\" is not a colour (#RGB, #RGBA, #RRGGBB or #RRGGBBAA)"},
      {"no_such_data", kHeader, "no_such_data.tsv: \"no_such_data\" is not a data table the client loads"},
  };
  for (const Case& c : cases) {
    try {
      Build(c.table, c.source);
      ADD_FAILURE() << "accepted " << c.source;
    } catch (const ContentError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

TEST(DataTableBuilderTest, RefusesIntCellsThatAreNotDecimalInt32) {
  // Covers an empty cell, blanks on either side, a plus sign, a lone minus, other notations, and
  // the values one past each end of the range.
  for (const char* cell : {"", "1a", " 1", "1 ", "+1", "-", "0x10", "1.0", "2147483648", "-2147483649", "일"}) {
    try {
      Build("user_level_data", std::string("id\tserver_key\texp\tstatus\n1\t") + cell + "\t100\tY\n");
      ADD_FAILURE() << "accepted \"" << cell << "\"";
    } catch (const ContentError& error) {
      // The bad cell sits second in the line, between two tabs, so even the empty one leaves four
      // cells and fails as an int, not as a missing column.
      EXPECT_EQ(error.what(),
                "user_level_data.tsv:2: column 2 (server_key): \"" + std::string(cell) + "\" is not a 32-bit int");
    }
  }
}

}  // namespace
}  // namespace content
