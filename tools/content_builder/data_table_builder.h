#pragma once

#include <string>
#include <vector>

#include "content_builder/tsv_file.h"

namespace content {

// Turns the readable source of a data table into the packed table the client loads under the same asset
// name. The source's first line names the columns (for people reading it); every further line is one row
// whose cells are the row type's file fields in order, ints in decimal, strings as written.
class DataTableBuilder {
 public:
  // The tables the client loads, in its load order.
  static const std::vector<std::string>& TableNames();
  static bool Knows(const std::string& tableName);

  // Throws ContentError for an unknown table, a header or row with the wrong number of columns, a cell
  // that is not an int32 where the row wants one, a repeated id, or a colour text that is not a colour.
  static std::string Build(const std::string& tableName, const TsvFile& source);
};

}  // namespace content
