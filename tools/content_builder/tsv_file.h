#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

// A tab-separated source file as lines worth reading: comment lines ('#' first) and blank lines are
// dropped, a byte-order mark and Windows line ends are taken off, and every kept line remembers its
// number for messages. Cells are kept exactly as written (no quoting, no trimming).
class TsvFile {
 public:
  struct Line {
    int number = 0;
    std::string text;
  };

  // Throws ContentError when the text is not UTF-8; `name` is the file's name in messages.
  static TsvFile Parse(std::string_view text, std::string name);

  const std::string& name() const { return name_; }
  const std::vector<Line>& lines() const { return lines_; }
  // "name:line", the prefix of every message about that line.
  std::string Where(const Line& line) const;

  // Every tab separates two cells, so "a\t\tb" has an empty middle cell.
  static std::vector<std::string> Cells(std::string_view text);

 private:
  std::string name_;
  std::vector<Line> lines_;
};

}  // namespace content
