#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content_builder/tsv_file.h"

namespace content {

// A text table written as "key<TAB>text" lines. The text is everything after the first tab, kept exactly:
// a backslash and an n stay two characters, the client turns them into a line break when it reads the table.
class TextTableSource {
 public:
  using Rows = std::vector<std::pair<std::string, std::string>>;

  // Throws ContentError for a line without a tab, an empty key or one with blanks in it, and for a key
  // written twice (keys are looked up without regard to ASCII case, so Retry and RETRY are one key).
  static Rows Read(const TsvFile& file);

  // The form in which the client looks keys up.
  static std::string LookupKey(std::string key);
};

}  // namespace content
