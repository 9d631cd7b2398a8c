/*
 * Gates events on the collection switch, then journals them and keeps them in memory.
 */
#include "platform/device/analytics.h"

namespace platform {

LocalAnalytics::LocalAnalytics(EventJournal journal) : journal_(std::move(journal)) {}

void LocalAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
  collectionEnabled_ = enabled;
  journal_.Write(JournalEntry("collection").Add("enabled", enabled));
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  // The switch starts off, and a dropped event is not replayed when collection is turned on later.
  if (!collectionEnabled_) return;
  JournalEntry values;
  for (const AnalyticsParameter& p : parameters) {
    // The variant has two alternatives, so whatever is not text must be an integer.
    if (const auto* text = std::get_if<std::string>(&p.value))
      values.Add(p.name, *text);
    else
      values.Add(p.name, std::get<int64_t>(p.value));
  }
  journal_.Write(JournalEntry("log_event").Add("name", name).Add("parameters", std::move(values)));
  events.push_back({name, parameters});
}

}  // namespace platform
