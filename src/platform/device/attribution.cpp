/*
 * Records each call in public fields for inspection and writes the same call to the journal.
 */
#include "platform/device/attribution.h"

namespace platform {

LocalAttribution::LocalAttribution(EventJournal journal) : journal_(std::move(journal)) {}

void LocalAttribution::Initialize() {
  ++initializations;
  journal_.Write(JournalEntry("initialize"));
}

void LocalAttribution::SetCustomerUserId(const std::string& id) {
  customerUserId = id;
  journal_.Write(JournalEntry("customer_user_id").Add("id", id));
}

std::string LocalAttribution::Event::Value(const std::string& key) const {
  // A linear search, so the first of several equal names wins; a parameter with an empty value
  // looks the same as a missing one.
  for (const auto& [k, v] : values)
    if (k == key) return v;
  return {};
}

void LocalAttribution::LogEvent(const std::string& name, const AttributionValues& values) {
  JournalEntry object;
  for (const auto& [key, value] : values) object.Add(key, value);
  journal_.Write(JournalEntry("log_event").Add("name", name).Add("values", std::move(object)));
  events.push_back({name, values});
}

}  // namespace platform
