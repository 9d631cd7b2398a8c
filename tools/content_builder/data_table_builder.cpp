/*
 * Looks a table name up in one list that pairs each name with a row type's builder, then runs that
 * builder on the source. The builder runs the row type's own Fields function twice over: with a
 * counter to learn how many columns a line must have, and with a cell reader to fill each row.
 * Columns are matched by position, so the header's names serve only the error messages. Nothing is
 * packed until every line has passed, since the first bad line throws ContentError and TableWriter
 * gets the finished rows at the end.
 */
#include "content_builder/data_table_builder.h"

#include <charconv>
#include <deque>
#include <functional>
#include <map>

#include "content/tables/data_rows.h"
#include "content/tables/table_color.h"
#include "content_builder/content_error.h"
#include "platform/tables/table_writer.h"

namespace content {
namespace {

// Counts a row type's file fields.
struct FieldCounter {
  // The two overloads accept the same field types as CellReader, so the count equals the number of
  // cells one row will take.
  size_t count = 0;
  void operator()(const int32_t&) { ++count; }
  void operator()(const std::string_view&) { ++count; }
};

// Fills a row's fields from the cells of one source line, by position. A text field views its cell, so the cells
// must outlive the row.
class CellReader {
 public:
  CellReader(const TsvFile& file, const TsvFile::Line& line, const std::vector<std::string>& header,
             const std::vector<std::string>& cells)
      : file_(file), line_(line), header_(header), cells_(cells) {}

  // The whole cell must be the number: from_chars takes a leading minus but no plus sign, blank or
  // 0x, and reports a value out of range. For "1a" it stops at the a, short of the end, so the
  // cell is refused.
  void operator()(int32_t& v) {
    const std::string& cell = Next();
    const char* end = cell.data() + cell.size();
    auto [stop, error] = std::from_chars(cell.data(), end, v);
    if (cell.empty() || error != std::errc() || stop != end) {
      throw ContentError(Where() + ": \"" + cell + "\" is not a 32-bit int");
    }
  }
  void operator()(std::string_view& s) { s = Next(); }

 private:
  // Moves on before the cell is used, so by the time Where runs, next_ is already the 1-based
  // column number and next_ - 1 is its index in the header. A bad second cell is reported as
  // column 2 with header_[1].
  const std::string& Next() { return cells_.at(next_++); }
  std::string Where() const {
    return file_.Where(line_) + ": column " + std::to_string(next_) + " (" + header_.at(next_ - 1) + ")";
  }

  const TsvFile& file_;
  const TsvFile::Line& line_;
  const std::vector<std::string>& header_;
  const std::vector<std::string>& cells_;
  size_t next_ = 0;
};

// An empty text counts as blank too, because there is no character to find.
bool IsBlank(std::string_view s) { return s.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

// The widget rows parse these texts as colours when they load; a typo would quietly become transparent.
void CheckWidgetColours(const TsvFile& file, const TsvFile::Line& line, const WORLD_WIDGET_DATA& row) {
  const std::pair<const char*, std::string_view> colours[] = {{"image_color_1", row.image_color_1},
                                                              {"image_color_2", row.image_color_2},
                                                              {"text_color_1", row.text_color_1},
                                                              {"text_color_2", row.text_color_2}};
  // Blank is a valid way to give no colour, so it is let through before the parser is asked. The
  // field name goes into the message because a row has four such texts.
  for (const auto& [name, text] : colours) {
    if (!IsBlank(text) && !ParseTableColor(text)) {
      throw ContentError(file.Where(line) + ": " + name + " \"" + std::string(text) +
                         "\" is not a colour (#RGB, #RGBA, "
                         "#RRGGBB or #RRGGBBAA)");
    }
  }
}

template <class Row>
std::string BuildRows(const TsvFile& file,
                      std::function<void(const TsvFile&, const TsvFile::Line&, const Row&)> check) {
  // This row is never stored; it exists because Fields needs an object to walk over.
  Row probe;
  FieldCounter counter;
  Row::Fields(probe, counter);
  const std::vector<TsvFile::Line>& lines = file.lines();
  if (lines.empty()) throw ContentError(file.name() + ": no header line naming the columns");
  const std::vector<std::string> header = TsvFile::Cells(lines.front().text);
  // From here on the header has exactly counter.count entries, which keeps the header lookups in
  // the messages below within range.
  if (header.size() != counter.count) {
    throw ContentError(file.Where(lines.front()) + ": the header names " + std::to_string(header.size()) +
                       " columns, the rows have " + std::to_string(counter.count));
  }
  std::vector<Row> rows;
  // The rows' texts view these cells until the rows are written; a deque never moves what it holds.
  std::deque<std::vector<std::string>> cellsOfRows;
  // Maps each id to the line it was first seen on, so a repeat can name both places.
  std::map<int32_t, int> lineOfId;
  // Starts at 1 because lines[0] is the header. The index is not the line number in the file, as
  // dropped comments and blank lines leave gaps; messages take line.number instead.
  for (size_t k = 1; k < lines.size(); ++k) {
    const TsvFile::Line& line = lines[k];
    const std::vector<std::string>& cells = cellsOfRows.emplace_back(TsvFile::Cells(line.text));
    // With 2 cells of 3 the first absent column is number 3, whose name is header[2]. A trailing
    // tab does count as a cell, so an empty last field needs its tab.
    if (cells.size() < counter.count) {
      throw ContentError(file.Where(line) + ": missing column " + std::to_string(cells.size() + 1) + " (" +
                         header[cells.size()] + "); the row has " + std::to_string(cells.size()) + " of " +
                         std::to_string(counter.count));
    }
    if (cells.size() > counter.count) {
      throw ContentError(file.Where(line) + ": " + std::to_string(cells.size()) + " columns, the table has " +
                         std::to_string(counter.count));
    }
    Row row;
    CellReader reader(file, line, header, cells);
    Row::Fields(row, reader);
    // The id is known only after Fields has filled the row. emplace leaves an existing entry
    // alone, so at->second is still the first line on a repeat.
    auto [at, added] = lineOfId.emplace(row.id, line.number);
    if (!added) {
      throw ContentError(file.Where(line) + ": duplicate id " + std::to_string(row.id) + " (first on line " +
                         std::to_string(at->second) + ")");
    }
    // An empty function means the table has no checks beyond the column count, the ints and the
    // ids.
    if (check) check(file, line, row);
    // Moving the row is fine for its texts, since they view the cells in the deque and not the row
    // itself.
    rows.push_back(std::move(row));
  }
  return TableWriter::DataTable(rows);
}

using Builder = std::function<std::string(const TsvFile&)>;

// Hides the row type behind one function signature so that tables of different types fit in one
// list. The check is captured by value because the builder outlives this call.
template <class Row>
Builder Rows(std::function<void(const TsvFile&, const TsvFile::Line&, const Row&)> check = nullptr) {
  return [check](const TsvFile& file) { return BuildRows<Row>(file, check); };
}

// The row type read from each table (the run-time types only add fields that are not in the file).
const std::vector<std::pair<std::string, Builder>>& Builders() {
  // To add a table, add a line here: TableNames, Knows and Build all read this list, and its order
  // is the order TableNames reports.
  static const std::vector<std::pair<std::string, Builder>> builders = {
      {"ui_data", Rows<UI_DATA>()},
      {"photo_card_data", Rows<PHOTO_CARD_DATA>()},
      {"achievement_data", Rows<ACHIEVEMENT_DATA>()},
      {"mission_data", Rows<MISSION_DATA>()},
      {"user_level_data", Rows<USER_LEVEL_DATA>()},
      {"world_level_data", Rows<WORLD_LEVEL_DATA>()},
      {"ai_image_data", Rows<AI_IMAGE_DATA>()},
      {"ai_image_exclude_data", Rows<AI_IMAGE_EXCLUDE_DATA>()},
      {"world_character_component_type", Rows<WORLD_CHARACTER_COMPONENT_TYPE>()},
      {"world_widget_data", Rows<WORLD_WIDGET_DATA>(CheckWidgetColours)},
  };
  return builders;
}

}  // namespace

// The names are copied out of the list once, on the first call, and later calls return the same
// vector.
const std::vector<std::string>& DataTableBuilder::TableNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& [name, builder] : Builders()) out.push_back(name);
    return out;
  }();
  return names;
}

bool DataTableBuilder::Knows(const std::string& tableName) {
  for (const auto& [name, builder] : Builders()) {
    if (name == tableName) return true;
  }
  return false;
}

std::string DataTableBuilder::Build(const std::string& tableName, const TsvFile& source) {
  for (const auto& [name, builder] : Builders()) {
    if (name == tableName) return builder(source);
  }
  // Reached before any source line is looked at, so the message carries the file name without a
  // line number.
  throw ContentError(source.name() + ": \"" + tableName + "\" is not a data table the client loads");
}

}  // namespace content
