/*
 * Builds journal records and appends them to a file as JSON lines. JournalEntry collects members
 * through chained Add calls, JournalText walks that tree into ordered JSON, and
 * EventJournal::Write masks the device identifier before appending. Masking works on the finished
 * line, so it reaches keys and nested values too.
 */
#include "platform/device/event_journal.h"

#include <nlohmann/json.hpp>

#include "platform/base/owner_only_files.h"
#include "platform/device/device.h"
#include "platform/runtime/runtime.h"

namespace platform {

// The identifier must be long enough that replacing it cannot mangle ordinary text.
constexpr size_t kShortestRedactedId = 8;

struct JournalText {
  static nlohmann::ordered_json ToJson(const JournalEntry& entry) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // A repeated key keeps its first position and takes the last value.
    for (const auto& [key, value] : entry.members_) out[key] = ToJson(value);
    return out;
  }
  static nlohmann::ordered_json ToJson(const JournalEntry::Value& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    if (const auto* n = std::get_if<int64_t>(&value)) return *n;
    if (const auto* b = std::get_if<bool>(&value)) return *b;
    if (const auto* o = std::get_if<std::shared_ptr<const JournalEntry>>(&value)) return ToJson(**o);
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    // The array is the one alternative left; a type added to Value needs its own branch above, or
    // std::get throws here.
    for (const JournalEntry& e : *std::get<std::shared_ptr<const std::vector<JournalEntry>>>(value))
      array.push_back(ToJson(e));
    return array;
  }
};

JournalEntry::JournalEntry(std::string_view event) { Add("event", event); }

JournalEntry& JournalEntry::Add(std::string_view key, std::string_view value) {
  members_.emplace_back(std::string(key), std::string(value));
  return *this;
}

JournalEntry& JournalEntry::Add(std::string_view key, bool value) {
  members_.emplace_back(std::string(key), value);
  return *this;
}

JournalEntry& JournalEntry::AddNumber(std::string_view key, int64_t value) {
  members_.emplace_back(std::string(key), value);
  return *this;
}

JournalEntry& JournalEntry::Add(std::string_view key, JournalEntry object) {
  // The pointer lets an entry contain entries although JournalEntry is still incomplete where
  // Value is declared. Copies of the parent share the child, which const keeps unchanged.
  members_.emplace_back(std::string(key), std::make_shared<const JournalEntry>(std::move(object)));
  return *this;
}

JournalEntry& JournalEntry::Add(std::string_view key, std::vector<JournalEntry> array) {
  members_.emplace_back(std::string(key), std::make_shared<const std::vector<JournalEntry>>(std::move(array)));
  return *this;
}

std::string JournalEntry::Text() const {
  // -1 asks for compact output, and dump escapes line breaks inside strings, so one entry stays
  // one line. The default error handler would throw on invalid UTF-8.
  return JournalText::ToJson(*this).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

EventJournal::EventJournal(std::filesystem::path file) : file_(std::move(file)) {}

EventJournal EventJournal::InDataFolder(std::string_view fileName) {
  const Runtime* runtime = Runtime::TryInstance();
  if (!runtime || runtime->persistentDataPath().empty()) return EventJournal();
  return EventJournal(runtime->persistentDataPath() / std::string(fileName));
}

void EventJournal::Write(const JournalEntry& entry) const {
  if (file_.empty()) return;
  std::string line = entry.Text();
  if (Runtime* runtime = Runtime::TryInstance()) {
    const std::string id = runtime->device().DeviceUniqueIdentifier();
    if (id.size() >= kShortestRedactedId) {
      const std::string_view marker = kDeviceIdMarker;
      // The search resumes behind the marker: an identifier such as "device-id" occurs in the
      // marker itself and would otherwise be found again without end.
      for (size_t at = line.find(id); at != std::string::npos; at = line.find(id, at + marker.size()))
        line.replace(at, id.size(), marker);
    }
  }
  // A journal that cannot be written loses the line, as it would on a full disk; the app goes on.
  static_cast<void>(OwnerOnlyFiles::Append(file_, line + '\n'));
}

}  // namespace platform
