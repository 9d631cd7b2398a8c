// Every text key the client names is in the Korean text tables: the keys its code hands to the text table (as
// literals, through constants, or through a function of the same file that passes its parameter on), and the key
// columns of the data tables. A key the tables lack shows itself on the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kGet = "TxtMgr::Get(";
// Data tables whose column holds a text key, by file and column name.
const std::pair<const char*, const char*> kKeyColumns[] = {
    {"mission_data.tsv", "name"},
    {"world_widget_data.tsv", "name"},
    {"world_character_component_type.tsv", "title"},
};

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The keys of a text table source: "key<TAB>text" lines, '#' comments and blank lines skipped.
std::set<std::string> TableKeys(const std::string& text) {
  std::set<std::string> keys;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t');
    if (tab != std::string::npos && tab > 0) keys.insert(Lower(line.substr(0, tab)));
  }
  return keys;
}

struct NamedKey {
  std::string key;
  std::string where;  // file:line
};

// The end of the argument starting at `at`: the top-level ',' or the closing ')'.
size_t ArgumentEnd(const std::string& s, size_t at) {
  int depth = 0;
  for (size_t i = at; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') {
      for (++i; i < s.size() && s[i] != '"'; ++i)
        if (s[i] == '\\') ++i;
    } else if (c == '(' || c == '[' || c == '{') {
      ++depth;
    } else if (c == ')' || c == ']' || c == '}') {
      if (depth == 0) return i;
      --depth;
    } else if (c == ',' && depth == 0) {
      return i;
    }
  }
  return s.size();
}

// The arguments of the call whose '(' is at `open`.
std::vector<std::string> Arguments(const std::string& s, size_t open) {
  std::vector<std::string> args;
  size_t at = open + 1;
  while (at < s.size()) {
    const size_t end = ArgumentEnd(s, at);
    args.push_back(s.substr(at, end - at));
    if (end >= s.size() || s[end] == ')') break;
    at = end + 1;
  }
  return args;
}

char NeighbourBefore(const std::string& s, size_t at) {
  while (at > 0 && (std::isspace(static_cast<unsigned char>(s[at - 1])) || s[at - 1] == '(')) --at;
  return at > 0 ? s[at - 1] : '\0';
}

char NeighbourAfter(const std::string& s, size_t at) {
  while (at < s.size() && (std::isspace(static_cast<unsigned char>(s[at])) || s[at] == ')')) ++at;
  return at < s.size() ? s[at] : '\0';
}

// The whole keys written as literals in an expression: a literal joined to others by '+' is part of a key made
// at run time, and so is one a format makes; neither can be checked here.
std::vector<std::string> WholeLiterals(const std::string& expression) {
  std::vector<std::string> keys;
  if (expression.find("Format(") != std::string::npos) return keys;
  static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
  static const std::regex key("[A-Za-z][A-Za-z0-9_]*");
  for (std::sregex_iterator it(expression.begin(), expression.end(), literal), end; it != end; ++it) {
    const size_t from = static_cast<size_t>(it->position());
    const size_t to = from + static_cast<size_t>(it->length());
    const std::string text = (*it)[1].str();
    // Only identifiers are keys; a few calls name a Korean word that is its own text.
    if (!std::regex_match(text, key)) continue;
    if (NeighbourBefore(expression, from) == '+' || NeighbourAfter(expression, to) == '+') continue;
    if (NeighbourAfter(expression, to) == '"') continue;
    keys.push_back(text);
  }
  return keys;
}

int LineOf(const std::string& s, size_t at) {
  return 1 + static_cast<int>(std::count(s.begin(), s.begin() + at, '\n'));
}

// The text keys one source file names.
std::vector<NamedKey> KeysNamedIn(const std::string& name, const std::string& s) {
  std::vector<NamedKey> named;
  auto add = [&](const std::string& expression, size_t at) {
    for (std::string& key : WholeLiterals(expression))
      named.push_back({key, name + ":" + std::to_string(LineOf(s, at))});
  };
  std::set<std::string> identifiers;
  for (size_t at = s.find(kGet); at != std::string::npos; at = s.find(kGet, at + 1)) {
    const size_t open = at + kGet.size() - 1;
    const std::vector<std::string> args = Arguments(s, open);
    if (args.empty()) continue;
    add(args[0], at);
    // A key made at run time from a constant prefix cannot be checked here.
    if (args[0].find('+') != std::string::npos || args[0].find("Format(") != std::string::npos) continue;
    static const std::regex identifier(R"(\b[A-Za-z_]\w*\b)");
    for (std::sregex_iterator it(args[0].begin(), args[0].end(), identifier), end; it != end; ++it)
      identifiers.insert(it->str());
  }
  for (const std::string& id : identifiers) {
    // A constant of this file: its literals.
    if (id.size() > 1 && id[0] == 'k' && std::isupper(static_cast<unsigned char>(id[1]))) {
      const std::regex definition("\\b" + id + "\\b(\\[[^\\]]*\\])*\\s*=\\s*(\\{[^;]*\\}|\"[^\"]*\")");
      std::smatch m;
      if (std::regex_search(s, m, definition)) add(m[2].str(), static_cast<size_t>(m.position()));
      continue;
    }
    // A function of this file that hands its parameter on: the literals its calls pass in that place.
    const std::regex function(R"re(\b(\w+)\(([^()]*\b))re" + id + R"re(\b[^()]*\)\s*(const)?\s*\{)re");
    for (std::sregex_iterator it(s.begin(), s.end(), function), end; it != end; ++it) {
      const std::string fn = (*it)[1].str();
      const size_t index = static_cast<size_t>(std::count((*it)[2].first, (*it)[2].second, ','));
      const std::regex call("\\b" + fn + "\\(");
      for (std::sregex_iterator c(s.begin(), s.end(), call); c != end; ++c) {
        const size_t open = static_cast<size_t>(c->position() + c->length() - 1);
        const std::vector<std::string> args = Arguments(s, open);
        if (index < args.size()) add(args[index], open);
      }
    }
  }
  return named;
}

// The keys a data table's column holds, one per row.
std::vector<NamedKey> KeysOfColumn(const std::string& name, const std::string& text, const std::string& column) {
  std::vector<NamedKey> named;
  std::istringstream in(text);
  int line = 0;
  int index = -1;
  for (std::string row; std::getline(in, row);) {
    ++line;
    if (row.empty() || row[0] == '#') continue;
    std::vector<std::string> cells;
    std::istringstream cellsIn(row);
    for (std::string cell; std::getline(cellsIn, cell, '\t');) cells.push_back(cell);
    if (index < 0) {
      index = static_cast<int>(std::find(cells.begin(), cells.end(), column) - cells.begin());
      continue;
    }
    if (index < static_cast<int>(cells.size()) && !cells[index].empty())
      named.push_back({cells[index], name + ":" + std::to_string(line)});
  }
  return named;
}

// Each named key the tables lack, as "key (where)".
std::vector<std::string> Missing(const std::vector<NamedKey>& named, const std::set<std::string>& table) {
  std::vector<std::string> missing;
  for (const NamedKey& k : named)
    if (!table.count(Lower(k.key))) missing.push_back(k.key + " (" + k.where + ")");
  return missing;
}

std::set<std::string> KoreanTables() {
  std::set<std::string> keys;
  for (const char* table : {"texts/Embedded_Strings-ko.tsv", "texts/Strings-ko.tsv"}) {
    std::set<std::string> some = TableKeys(Read(fs::path(LUMENDECK_CONTENT_SOURCE_DIR) / table));
    EXPECT_FALSE(some.empty()) << table;
    keys.insert(some.begin(), some.end());
  }
  return keys;
}

TEST(TextKeysTest, TheScanFindsEveryWayTheCodeNamesAKey) {
  const std::string source = R"(
constexpr const char* kTitleKey = "Planted_Constant";
constexpr const char* kTabs[] = {"Planted_Tab_A", "Planted_Tab_B"};
void ShowPopup(IGameUI* ui, const char* titleKey, const char* textKey) {
  ui->OpenPopupNormal(TxtMgr::Get(titleKey), TxtMgr::Get(textKey));
}
void F() {
  label->text = TxtMgr::Get("Planted_Literal", count);
  other->text = TxtMgr::Get(on ? "Planted_On" : "Planted_Off");
  ShowPopup(ui, "Planted_Title", "Planted_Text");
  made->text = TxtMgr::Get(std::string("Planted_Prefix_") + std::to_string(n));
  formatted->text = TxtMgr::Get(platform::text::Format("Planted_{0}", n));
  TxtMgr::Get(kTitleKey);
  TxtMgr::Get(kTabs[i]);
}
)";
  std::set<std::string> keys;
  for (const NamedKey& k : KeysNamedIn("planted.cpp", source)) keys.insert(k.key);
  EXPECT_EQ(keys, (std::set<std::string>{"Planted_Constant", "Planted_Tab_A", "Planted_Tab_B", "Planted_Literal",
                                         "Planted_On", "Planted_Off", "Planted_Title", "Planted_Text"}));
}

TEST(TextKeysTest, AKeyTheTablesLackIsNamedWithWhereTheCodeNamesIt) {
  const std::set<std::string> table = TableKeys("# 주석\nPlanted_Known\t있음\n");
  const std::vector<NamedKey> named =
      KeysNamedIn("planted.cpp", "\nx = TxtMgr::Get(\"planted_known\");\ny = TxtMgr::Get(\"Planted_Unknown\");\n");
  EXPECT_EQ(Missing(named, table), std::vector<std::string>{"Planted_Unknown (planted.cpp:3)"});
  const std::vector<NamedKey> column = KeysOfColumn("t.tsv", "id\tname\n1\tPlanted_Known\n2\tPlanted_Row\n", "name");
  EXPECT_EQ(Missing(column, table), std::vector<std::string>{"Planted_Row (t.tsv:3)"});
}

TEST(TextKeysTest, EveryKeyTheClientNamesIsInTheKoreanTables) {
  const std::set<std::string> table = KoreanTables();
  std::vector<NamedKey> named;
  size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(LUMENDECK_CLIENT_SOURCE_DIR)) {
    const fs::path& path = entry.path();
    const std::string file = path.filename().string();
    if (!entry.is_regular_file() || file.ends_with("_test.cpp")) continue;
    if (path.extension() != ".cpp" && path.extension() != ".h") continue;
    const std::string relative = fs::relative(path, LUMENDECK_CLIENT_SOURCE_DIR).string();
    if (relative.starts_with("testing/") || relative.starts_with("platform/")) continue;
    std::vector<NamedKey> some = KeysNamedIn(relative, Read(path));
    named.insert(named.end(), some.begin(), some.end());
    ++files;
  }
  EXPECT_GT(files, 100u);
  EXPECT_GT(named.size(), 500u) << "the scan still finds the keys";
  for (const auto& [file, column] : kKeyColumns) {
    std::vector<NamedKey> some =
        KeysOfColumn(file, Read(fs::path(LUMENDECK_CONTENT_SOURCE_DIR) / "tables" / file), column);
    EXPECT_FALSE(some.empty()) << file;
    named.insert(named.end(), some.begin(), some.end());
  }
  for (const std::string& missing : Missing(named, table)) ADD_FAILURE() << "no Korean text for " << missing;
}

}  // namespace
