#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "content/texts/string_arena.h"
#include "platform/tables/table_reader.h"

// Reads data rows over table bytes that outlive them: a text field becomes a view into those bytes, or into the
// arena when invalid bytes had to be replaced, so a row costs no allocation of its own.
class TableRowReader {
 public:
  TableRowReader(std::string_view bytes, StringArena& repaired) : reader_(bytes), repaired_(repaired) {}

  // Rows list their fields as calls: io(id); io(name); ...
  void operator()(int32_t& v) { v = reader_.ReadInt32(); }
  void operator()(std::string_view& s) {
    s = reader_.ReadStringView(scratch_);
    if (!s.empty() && s.data() == scratch_.data()) s = repaired_.Store(s);
  }

  TableReader& reader() { return reader_; }

 private:
  TableReader reader_;
  StringArena& repaired_;
  std::string scratch_;
};
