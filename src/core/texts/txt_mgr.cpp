/*
 * Keeps one shared table of texts and looks them up by lower-cased key, filling in arguments when
 * some are given. The load methods end in LoadTable, which picks the asset for a language, gets
 * its bytes from the caller's AssetSource and lets AddFromBytes merge the rows into what is
 * already there. Table, language and stage sit together in one static State. Problems are logged
 * and reported as false, or as the bare key in a lookup.
 */
#include "core/texts/txt_mgr.h"

#include <algorithm>

#include "platform/log/debug.h"
#include "platform/tables/table_reader.h"

namespace {

constexpr const char* kEmbeddedTable = "Embedded_Strings";
constexpr const char* kMainTable = "Strings";
constexpr const char* kFallbackCountry = "US";
// A real table holds a few thousand keys; past this many placeholder digits a text is broken, not long.
constexpr int kMaxPlaceholderIndex = 1'000'000;

// Keys are ASCII identifiers; other bytes are kept so that a Korean key still finds itself.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    // Comparing against the ASCII range keeps the result independent of the locale and leaves the
    // bytes of multi-byte UTF-8 characters alone.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Turns each backslash followed by an n into one line break: ab, backslash, n, cd has six
// characters and becomes five. A text without that pair is returned as it came.
std::string UnescapeLineBreaks(std::string s) {
  size_t at = s.find("\\n");
  if (at == std::string::npos) return s;
  std::string out;
  out.reserve(s.size());
  size_t from = 0;
  for (; at != std::string::npos; at = s.find("\\n", from)) {
    out.append(s, from, at - from);
    out.push_back('\n');
    from = at + 2;
  }
  out.append(s, from);
  return out;
}

// Checks a composite format the way the original runtime's formatter rejects it: a lone brace, a placeholder
// that does not close, an index that is not a number, or an index with no argument. Empty when it is fine.
std::string FormatProblem(std::string_view f, size_t argCount) {
  const size_t n = f.size();
  size_t i = 0;
  auto skipSpaces = [&] {
    while (i < n && f[i] == ' ') ++i;
  };
  while (i < n) {
    const char c = f[i++];
    if (c == '}') {
      if (i < n && f[i] == '}') {
        ++i;
        continue;
      }
      return "Input string was not in a correct format: '}' at " + std::to_string(i - 1);
    }
    if (c != '{') continue;
    // A doubled brace is a literal one and needs no argument.
    if (i < n && f[i] == '{') {
      ++i;
      continue;
    }
    const size_t open = i - 1;
    auto bad = [&] { return "Input string was not in a correct format: placeholder at " + std::to_string(open); };
    // For {0,-5:N2} the steps below read index 0, then the width -5, then pass over N2 up to the
    // closing brace.
    if (i >= n || f[i] < '0' || f[i] > '9') return bad();
    long index = 0;
    while (i < n && f[i] >= '0' && f[i] <= '9') {
      // The limit is checked after every digit, so index is below 1,000,000 before each step and
      // cannot pass 9,999,999. That keeps the long from overflowing.
      index = index * 10 + (f[i++] - '0');
      if (index >= kMaxPlaceholderIndex) return bad();
    }
    skipSpaces();
    if (i < n && f[i] == ',') {
      ++i;
      skipSpaces();
      if (i < n && f[i] == '-') ++i;
      if (i >= n || f[i] < '0' || f[i] > '9') return bad();
      while (i < n && f[i] >= '0' && f[i] <= '9') ++i;
      skipSpaces();
    }
    if (i < n && f[i] == ':') {
      ++i;
      while (i < n && f[i] != '}') {
        if (f[i] == '{') return bad();
        ++i;
      }
    }
    if (i >= n || f[i] != '}') return bad();
    ++i;
    // Indices count from zero: with one argument, {0} passes and {1} is refused.
    if (static_cast<size_t>(index) >= argCount) {
      return "Index (zero based) must be greater than or equal to zero and less than the size of the argument "
             "list: {" +
             std::to_string(index) + "}";
    }
  }
  return {};
}

// Falls back to the number, so a code outside the array can still be named in a log line.
std::string LanguageName(TxtMgr::eLanguageCode code) {
  const auto i = static_cast<int>(code);
  return i >= 0 && i < TxtMgr::kLanguageCount ? TxtMgr::languageCode[i] : std::to_string(i);
}

}  // namespace

// Created on first use, so it exists whenever another method asks for it.
TxtMgr::State& TxtMgr::Shared() {
  static State state;
  return state;
}

bool TxtMgr::LoadEmbedded(eLanguageCode code, const AssetSource& assets) {
  return LoadEmbedded(kEmbeddedTable, code, assets);
}

bool TxtMgr::LoadEmbedded(const std::string& path, eLanguageCode code, const AssetSource& assets) {
  return LoadTable(path, code, Stage::Embedded, assets);
}

bool TxtMgr::Load(eLanguageCode code, const AssetSource& assets) {
  return LoadTable(kMainTable, code, Stage::Full, assets);
}

// Returns false for an unknown language, a missing asset or a table with a bad row. In the last
// case the good rows are kept and the stage is still raised; std::max keeps a later embedded load
// from lowering Full.
bool TxtMgr::LoadTable(const std::string& prefix, eLanguageCode code, Stage stage, const AssetSource& assets) {
  const auto i = static_cast<int>(code);
  if (i < 0 || i >= kLanguageCount) {
    Debug::LogError("Cannot find string for the language code:[" + LanguageName(code) + "], code length:[" +
                    std::to_string(kLanguageCount) + "]");
    return false;
  }
  // Set before the fetch, so the language changes even when its table is missing.
  Shared().currentLanguage = code;
  const std::string name = prefix + "-" + languageCode[i];
  std::optional<std::string> bytes = Fetch(name, assets);
  if (!bytes) return false;
  const bool clean = AddFromBytes(name, *bytes);
  // A table that was found counts as read even when some rows were skipped: its texts are there.
  Shared().stage = std::max(Shared().stage, stage);
  return clean;
}

std::optional<std::string> TxtMgr::Fetch(const std::string& name, const AssetSource& assets) {
  // An unset AssetSource is treated as a missing asset instead of being called.
  std::optional<std::string> bytes = assets ? assets(name) : std::nullopt;
  if (!bytes) Debug::LogError(platform::text::Format("Parsing {0} ERROR :: {1}", name, "no such asset"));
  return bytes;
}

bool TxtMgr::Add(const std::string& name, const AssetSource& assets) {
  std::optional<std::string> bytes = Fetch(name, assets);
  return bytes && AddFromBytes(name, *bytes);
}

bool TxtMgr::AddFromBytes(std::string_view name, std::string_view bytes) {
  auto& table = Shared().stringTable;
  TableReader reader(bytes);
  // A count of 1000 with 100 bytes left reserves room for 50 more rows; zero or less adds none.
  const int32_t count = reader.ReadInt32();
  bool clean = reader.ok();
  // Each row takes at least two bytes, so a count past that cannot be true and must not size anything.
  if (count > 0) table.reserve(table.size() + std::min<size_t>(count, reader.remaining() / 2));
  for (int32_t row = 0; row < count && reader.ok(); ++row) {
    std::string key = Lower(reader.ReadString());
    std::string value = reader.ReadString();
    // Checked before the insert, so a row cut off in its value leaves no key behind.
    if (!reader.ok()) break;
    // The first text of a key wins, also over tables loaded later, and keys that differ only in
    // case are the same key.
    auto [it, added] = table.try_emplace(std::move(key));
    if (!added) {
      Debug::LogError(platform::text::Format(
          "Parsing {0} ERROR :: {1}", name,
          "the key [" + it->first + "] is already in the table; row " + std::to_string(row) + " is skipped"));
      clean = false;
      continue;
    }
    it->second = UnescapeLineBreaks(std::move(value));
  }
  if (!reader.ok()) {
    Debug::LogError(platform::text::Format("Parsing {0} ERROR :: {1}", name, reader.error()));
    clean = false;
  }
  return clean;
}

std::string TxtMgr::Get(std::string_view key) {
  const auto& table = Shared().stringTable;
  auto it = table.find(Lower(key));
  // A missing key comes back as the caller spelled it, while the overload with arguments returns
  // it lower-cased.
  return it == table.end() ? std::string(key) : it->second;
}

std::string TxtMgr::Get(std::string_view key, std::initializer_list<platform::text::FormatArg> args) {
  std::string lowered = Lower(key);
  const auto& table = Shared().stringTable;
  auto it = table.find(lowered);
  const std::string& text = it == table.end() ? lowered : it->second;
  // Checked before formatting, so a text that does not fit its arguments yields the key and a log
  // line.
  if (std::string problem = FormatProblem(text, args.size()); !problem.empty()) {
    Debug::LogError("The count of prameters is wrong!!!!! [" + lowered + "][" + problem + "]");
    return lowered;
  }
  return platform::text::Format(text, args);
}

void TxtMgr::SetTable(std::map<std::string, std::string> table) {
  std::unordered_map<std::string, std::string> lowered;
  // The source map is walked in key order, so of "Ok" and "ok" the latter is stored last and wins.
  for (auto& [k, v] : table) lowered[Lower(k)] = std::move(v);
  Shared().stringTable = std::move(lowered);
}

// The language is kept, so a later Load can pass CurrentLanguage again.
void TxtMgr::Clear() {
  Shared().stringTable.clear();
  Shared().stage = Stage::None;
}

std::string TxtMgr::GetCountryCode() {
  const auto i = static_cast<int>(Shared().currentLanguage);
  if (i < 0 || i >= kLanguageCount) {
    Debug::LogError(platform::text::Format("out of countryCode index!!!!! [{0}]", i));
    return kFallbackCountry;
  }
  return countryCode[i];
}

TxtMgr::eLanguageCode TxtMgr::CurrentLanguage() { return Shared().currentLanguage; }

TxtMgr::Stage TxtMgr::CurrentStage() { return Shared().stage; }
