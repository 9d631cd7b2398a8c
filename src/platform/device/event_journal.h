#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// One recorded event: a JSON object whose members keep the order they were added in.
class JournalEntry {
 public:
  JournalEntry() = default;
  // An entry whose first member is "event".
  explicit JournalEntry(std::string_view event);

  JournalEntry& Add(std::string_view key, std::string_view value);
  JournalEntry& Add(std::string_view key, const char* value) { return Add(key, std::string_view(value)); }
  JournalEntry& Add(std::string_view key, const std::string& value) { return Add(key, std::string_view(value)); }
  JournalEntry& Add(std::string_view key, bool value);
  template <std::integral I>
  requires(!std::same_as<I, bool> && !std::same_as<I, char>) JournalEntry& Add(std::string_view key, I value) {
    return AddNumber(key, static_cast<int64_t>(value));
  }
  JournalEntry& Add(std::string_view key, JournalEntry object);
  JournalEntry& Add(std::string_view key, std::vector<JournalEntry> array);

  // The object as one line of JSON (bytes that are not UTF-8 become U+FFFD).
  std::string Text() const;

 private:
  JournalEntry& AddNumber(std::string_view key, int64_t value);
  using Value = std::variant<std::string, int64_t, bool, std::shared_ptr<const JournalEntry>,
                             std::shared_ptr<const std::vector<JournalEntry>>>;
  friend struct JournalText;
  std::vector<std::pair<std::string, Value>> members_;
};

// Where a stand-in of a phone service writes what it receives: one JSON line per event, appended to a file in
// the app's data folder. Without a file it writes nothing (tests then read the stand-in's own records).
// The device identifier never reaches the file: wherever it occurs in a line it is replaced by a marker.
class EventJournal {
 public:
  static constexpr const char* kDeviceIdMarker = "<device-id>";

  EventJournal() = default;
  explicit EventJournal(std::filesystem::path file);
  // The file of that name in the running app's data folder; none when no data folder is set.
  static EventJournal InDataFolder(std::string_view fileName);

  void Write(const JournalEntry& entry) const;
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};

}  // namespace platform
