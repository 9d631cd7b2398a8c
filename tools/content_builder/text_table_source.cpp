/*
 * Splits each kept line at its first tab into key and text, refusing keys that are empty, contain
 * blanks or repeat. Rows stay in file order with keys spelled as written; the lowered form is used
 * just to find repeats.
 */
#include "content_builder/text_table_source.h"

#include <map>

#include "content_builder/content_error.h"

namespace content {

// Changes A to Z alone and ignores the locale, so the bytes of other UTF-8 letters pass through
// unchanged.
std::string TextTableSource::LookupKey(std::string key) {
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

TextTableSource::Rows TextTableSource::Read(const TsvFile& file) {
  Rows rows;
  std::map<std::string, int> lineOfKey;
  for (const TsvFile::Line& line : file.lines()) {
    const size_t tab = line.text.find('\t');
    if (tab == std::string::npos) throw ContentError(file.Where(line) + ": no tab between the key and its text");
    std::string key = line.text.substr(0, tab);
    if (key.empty()) throw ContentError(file.Where(line) + ": the key is empty");
    if (key.find_first_of(" \t\v\f") != std::string::npos) {
      throw ContentError(file.Where(line) + ": the key \"" + key + "\" has a blank in it");
    }
    auto [at, added] = lineOfKey.emplace(LookupKey(key), line.number);
    if (!added) {
      throw ContentError(file.Where(line) + ": duplicate key \"" + key + "\" (first on line " +
                         std::to_string(at->second) + ")");
    }
    // Comes last because it moves the key away, which the messages above still need. For "Empty"
    // and a tab, tab + 1 equals the line's length and substr gives an empty text.
    rows.emplace_back(std::move(key), line.text.substr(tab + 1));
  }
  return rows;
}

}  // namespace content
