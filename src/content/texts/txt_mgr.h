#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "content/texts/text_table.h"
#include "platform/rx/subject.h"
#include "platform/text/format.h"

// The text table: every visible text is a key, looked up lower-cased; a missing key shows itself.
// Texts come in two stages: the small embedded table that start-up needs before any bundle is loaded, then the
// main table from the bundles. Both fill the one table; keys are unique across them.
class TxtMgr {
 public:
  enum class eLanguageCode { ko = 0, en = 1, ja = 2 };
  static constexpr int kLanguageCount = 3;
  // Table name suffixes and country codes, by language.
  static constexpr std::array<const char*, kLanguageCount> languageCode{"ko", "en", "ja"};
  static constexpr std::array<const char*, kLanguageCount> countryCode{"KR", "US", "JP"};

  // Which tables have been read since the last Clear.
  enum class Stage { None, Embedded, Full };

  // The bytes of a named asset, or nothing when there is no such asset.
  using AssetSource = std::function<std::optional<std::string>(const std::string& assetName)>;

  // "Embedded_Strings-ko" and so on: the table start-up reads before the bundles.
  static bool LoadEmbedded(eLanguageCode code, const AssetSource& assets);
  static bool LoadEmbedded(const std::string& path, eLanguageCode code, const AssetSource& assets);
  // "Strings-ko" and so on: the main table from the bundles.
  static bool Load(eLanguageCode code, const AssetSource& assets);
  // Reads one named table asset into the table.
  static bool Add(const std::string& name, const AssetSource& assets);
  // Reads table bytes into the table. A duplicate key is logged and skipped, the first text staying; a table
  // that ends early keeps the rows read whole. False when anything was skipped or missing.
  static bool AddFromBytes(std::string_view name, std::string_view bytes);

  // A text that would reach the screen not ready for the eye: a key the tables lack (shown as itself), or a text
  // left with a placeholder no argument fills. Each is logged as an error once per table and told to OnFault.
  struct TextFault {
    enum class Kind { Missing, Unformatted };
    Kind kind;
    std::string text;  // the key, or the text as it was asked for
    // "text-missing <key>" or "text-unformatted <text>", the line logs and traces print.
    std::string Line() const;
  };
  static platform::Subject<TextFault>& OnFault();

  // The text; a missing key shows itself, and a text with placeholders needs the form with arguments.
  static std::string Get(std::string_view key);
  // The text formatted with the arguments; a text whose placeholders the arguments cannot fill is logged and
  // the lower-cased key is shown instead.
  static std::string Get(std::string_view key, std::initializer_list<platform::text::FormatArg> args);
  template <class... A>
  requires(sizeof...(A) > 0) static std::string Get(std::string_view key, const A&... args) {
    return Get(key, {platform::text::FormatArg(args)...});
  }

  // The text of a key, or none when the tables lack it; for settings that a text entry may override, so a missing
  // entry is no fault.
  static std::optional<std::string> Find(std::string_view key);

  // Replaces the table with these rows (keys lower-cased, texts as given).
  static void SetTable(std::map<std::string, std::string> table);
  static void Clear();

  static std::string GetCountryCode();
  static eLanguageCode CurrentLanguage();
  static Stage CurrentStage();

 private:
  struct State {
    TextTable stringTable;
    eLanguageCode currentLanguage = eLanguageCode::ko;
    Stage stage = Stage::None;
    // Faults told since the last Clear, so that a list re-binding its cells tells each once.
    std::unordered_set<std::string> told;
    platform::Subject<TextFault> onFault;
  };
  static State& Shared();
  static void Tell(TextFault::Kind kind, std::string_view text);
  static std::optional<std::string> Fetch(const std::string& name, const AssetSource& assets);
  static bool LoadTable(const std::string& prefix, eLanguageCode code, Stage stage, const AssetSource& assets);
};
