#include "content/texts/txt_mgr.h"

#include <algorithm>
#include <cstring>

#include "platform/log/debug.h"
#include "platform/tables/table_reader.h"

namespace {

constexpr const char* kEmbeddedTable = "Embedded_Strings";
constexpr const char* kMainTable = "Strings";
constexpr const char* kFallbackCountry = "US";
// A real table holds a few thousand keys; past this many placeholder digits a text is broken, not long.
constexpr int kMaxPlaceholderIndex = 1'000'000;
constexpr std::string_view kEscapedBreak = "\\n";

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = TextTable::LowerChar(c);
  return out;
}

// The text with each written "\\n" made a line break, rewritten in place: it only shrinks.
std::string_view UnescapeLineBreaks(char* text, size_t n) {
  // Writing stays behind the reading: what is still to be searched is never overwritten.
  const std::string_view s(text, n);
  size_t at = s.find(kEscapedBreak);
  if (at == std::string_view::npos) return s;
  size_t to = at;
  size_t from = at;
  for (; at != std::string_view::npos; at = s.find(kEscapedBreak, from)) {
    std::memmove(text + to, text + from, at - from);
    to += at - from;
    text[to++] = '\n';
    from = at + 2;
  }
  std::memmove(text + to, text + from, n - from);
  return {text, to + (n - from)};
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
    if (i < n && f[i] == '{') {
      ++i;
      continue;
    }
    const size_t open = i - 1;
    auto bad = [&] { return "Input string was not in a correct format: placeholder at " + std::to_string(open); };
    if (i >= n || f[i] < '0' || f[i] > '9') return bad();
    long index = 0;
    while (i < n && f[i] >= '0' && f[i] <= '9') {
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
    if (static_cast<size_t>(index) >= argCount) {
      return "Index (zero based) must be greater than or equal to zero and less than the size of the argument "
             "list: {" +
             std::to_string(index) + "}";
    }
  }
  return {};
}

// Keys are ASCII identifiers ("World_Shortcut_Guide_F_Category").
bool LooksLikeKey(std::string_view key) {
  if (key.empty()) return false;
  for (char c : key) {
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!word) return false;
  }
  return true;
}

std::string LanguageName(TxtMgr::eLanguageCode code) {
  const auto i = static_cast<int>(code);
  return i >= 0 && i < TxtMgr::kLanguageCount ? TxtMgr::languageCode[i] : std::to_string(i);
}

}  // namespace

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

bool TxtMgr::LoadTable(const std::string& prefix, eLanguageCode code, Stage stage, const AssetSource& assets) {
  const auto i = static_cast<int>(code);
  if (i < 0 || i >= kLanguageCount) {
    Debug::LogError("Cannot find string for the language code:[" + LanguageName(code) + "], code length:[" +
                    std::to_string(kLanguageCount) + "]");
    return false;
  }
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
  // A key missed before this table may be in it; a miss after it is told again.
  Shared().told.clear();
  // One copy of the bytes in the table: the texts stay in it as views, their line breaks unescaped in place.
  char* copy = table.Retain(bytes);
  TableReader reader({copy, bytes.size()});
  const int32_t count = reader.ReadInt32();
  bool clean = reader.ok();
  // Each row takes at least two bytes, so a count past that cannot be true and must not size anything. Keys are
  // short beside their texts; a low guess of their bytes costs one more arena block.
  if (count > 0) table.Reserve(std::min<size_t>(count, reader.remaining() / 2), reader.remaining() / 4);
  // Reused across rows: they hold a text only when invalid bytes had to be replaced on the way in.
  std::string keyScratch, textScratch;
  for (int32_t row = 0; row < count && reader.ok(); ++row) {
    const std::string_view key = reader.ReadStringView(keyScratch);
    const std::string_view read = reader.ReadStringView(textScratch);
    if (!reader.ok()) break;
    // Both the copy and the scratch are ours to rewrite.
    char* at = read.data() == textScratch.data() ? textScratch.data() : copy + (read.data() - copy);
    const std::string_view text = UnescapeLineBreaks(at, read.size());
    if (!table.TryAdd(key, text)) {
      Debug::LogError(platform::text::Format(
          "Parsing {0} ERROR :: {1}", name,
          "the key [" + Lower(key) + "] is already in the table; row " + std::to_string(row) + " is skipped"));
      clean = false;
    }
  }
  if (!reader.ok()) {
    Debug::LogError(platform::text::Format("Parsing {0} ERROR :: {1}", name, reader.error()));
    clean = false;
  }
  return clean;
}

std::string TxtMgr::TextFault::Line() const {
  return (kind == Kind::Missing ? "text-missing " : "text-unformatted ") + text;
}

platform::Subject<TxtMgr::TextFault>& TxtMgr::OnFault() { return Shared().onFault; }

void TxtMgr::Tell(TextFault::Kind kind, std::string_view text) {
  // A few keys are the Korean words they show ("추천받기"): a missing one of those reads right as it is.
  if (kind == TextFault::Kind::Missing && !LooksLikeKey(text)) return;
  // While only the embedded table is read, the start-up builds views ahead whose keys come with the main table.
  if (kind == TextFault::Kind::Missing && Shared().stage == Stage::Embedded) return;
  TextFault fault{kind, std::string(text)};
  std::string line = fault.Line();
  if (!Shared().told.insert(line).second) return;
  Debug::LogError(line);
  Shared().onFault.OnNext(fault);
}

std::optional<std::string> TxtMgr::Find(std::string_view key) {
  const std::string_view* text = Shared().stringTable.Find(key);
  if (!text) return std::nullopt;
  return std::string(*text);
}

std::string TxtMgr::Get(std::string_view key) {
  const std::string_view* text = Shared().stringTable.Find(key);
  if (!text) {
    Tell(TextFault::Kind::Missing, key);
    return std::string(key);
  }
  // Most texts hold no brace at all: one scan for it, and the format is read only when there is one.
  if (text->find('{') != std::string_view::npos && !FormatProblem(*text, 0).empty()) {
    Tell(TextFault::Kind::Unformatted, *text);
  }
  return std::string(*text);
}

std::string TxtMgr::Get(std::string_view key, std::initializer_list<platform::text::FormatArg> args) {
  std::string lowered = Lower(key);
  const std::string_view* found = Shared().stringTable.Find(key);
  const std::string_view text = found ? *found : std::string_view(lowered);
  if (!found) Tell(TextFault::Kind::Missing, key);
  if (std::string problem = FormatProblem(text, args.size()); !problem.empty()) {
    Debug::LogError("The count of prameters is wrong!!!!! [" + lowered + "][" + problem + "]");
    if (found) Tell(TextFault::Kind::Unformatted, text);
    return lowered;
  }
  return platform::text::Format(text, args);
}

void TxtMgr::SetTable(std::map<std::string, std::string> table) {
  TextTable& texts = Shared().stringTable;
  texts.Clear();
  Shared().told.clear();
  size_t bytes = 0;
  for (const auto& [k, v] : table) bytes += k.size() + v.size();
  texts.Reserve(table.size(), bytes);
  // Keys that differ only in case meet as one; the last in order wins.
  for (const auto& [k, v] : table) texts.Set(k, v);
}

void TxtMgr::Clear() {
  Shared().stringTable.Clear();
  Shared().told.clear();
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
