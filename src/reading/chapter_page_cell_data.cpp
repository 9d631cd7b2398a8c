#include "reading/chapter_page_cell_data.h"

#include <vector>

#include "platform/text/utf16.h"

namespace UI {

std::string ChapterPageCellData::DateOf(std::string_view create_dt) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t dash = create_dt.find('-', start);
    parts.push_back(create_dt.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start));
    if (dash == std::string_view::npos) break;
    start = dash + 1;
  }
  if (parts.size() <= 2 || platform::text::Utf16Length(parts[0]) != 4 || platform::text::Utf16Length(parts[2]) <= 1)
    return "-";
  // Counted and cut in 16-bit units, so that odd bytes never split a character on screen.
  const std::u16string year = platform::text::ToUtf16(parts[0]);
  return platform::text::ToUtf8(year.substr(2)) + "." + std::string(parts[1]) + "." +
         platform::text::CutToUtf16Units(parts[2], 2);
}

}  // namespace UI
