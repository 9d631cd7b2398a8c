#include "platform/tables/table_writer.h"

void TableWriter::WriteInt32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int k = 0; k < 4; ++k) out_.push_back(static_cast<char>((u >> (8 * k)) & 0xFF));
}

void TableWriter::WriteVarint(uint32_t v) {
  while (v >= 0x80) {
    out_.push_back(static_cast<char>((v & 0x7F) | 0x80));
    v >>= 7;
  }
  out_.push_back(static_cast<char>(v));
}

void TableWriter::WriteString(std::string_view s) {
  WriteVarint(static_cast<uint32_t>(s.size()));
  out_.append(s);
}

std::string TableWriter::TextTable(const std::vector<std::pair<std::string, std::string>>& rows) {
  TableWriter w;
  w.WriteInt32(static_cast<int32_t>(rows.size()));
  for (const auto& [key, value] : rows) {
    w.WriteString(key);
    w.WriteString(value);
  }
  return w.Take();
}
