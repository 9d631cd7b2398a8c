#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/device/event_journal.h"

namespace platform {

// One parameter of an analytics event: a text or an integer.
struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, int64_t> value;
};

// The analytics service: events with parameters, collected once collection is switched on.
class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

// The analytics service of this machine: it keeps and journals the events it collects; events logged while
// collection is off are dropped, as the service does.
class LocalAnalytics final : public Analytics {
 public:
  explicit LocalAnalytics(EventJournal journal = {});

  struct Event {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
  };
  std::vector<Event> events;
  bool collectionEnabled() const { return collectionEnabled_; }

  void SetAnalyticsCollectionEnabled(bool enabled) override;
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

 private:
  EventJournal journal_;
  bool collectionEnabled_ = false;
};

}  // namespace platform
