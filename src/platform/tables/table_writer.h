#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Writes the packed table forms that TableReader reads, so fixtures and tests can be kept as readable data and
// turned into table bytes when they are needed.
class TableWriter {
 public:
  void WriteInt32(int32_t v);
  // The byte length as a 7-bit varint, then the bytes as they are.
  void WriteString(std::string_view s);
  void WriteVarint(uint32_t v);
  // Raw bytes, for tests that need a broken table.
  void WriteBytes(std::string_view bytes) { out_.append(bytes); }

  // Rows list their fields as calls: io(id); io(name); ...
  void operator()(const int32_t& v) { WriteInt32(v); }
  void operator()(const std::string& s) { WriteString(s); }
  void operator()(const std::string_view& s) { WriteString(s); }

  const std::string& bytes() const { return out_; }
  std::string Take() { return std::move(out_); }

  // A whole text table: the count, then each key and value. Values are written as given: a line break the reader
  // should produce is written as the two characters backslash and n.
  static std::string TextTable(const std::vector<std::pair<std::string, std::string>>& rows);

  // A whole data table of one row type: the count, then each row's fields in file order.
  template <class Row>
  static std::string DataTable(const std::vector<Row>& rows) {
    TableWriter w;
    w.WriteInt32(static_cast<int32_t>(rows.size()));
    for (const Row& row : rows) row.Save(w);
    return w.Take();
  }

 private:
  std::string out_;
};
