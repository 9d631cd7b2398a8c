#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/device/event_journal.h"

namespace platform {

// An event's parameters, names with their values, kept in the order the app gives them.
using AttributionValues = std::vector<std::pair<std::string, std::string>>;

// The install-attribution service: started once, told who the user is, and given the app's own events.
class Attribution {
 public:
  virtual ~Attribution() = default;
  virtual void Initialize() = 0;
  // An empty id unsets it.
  virtual void SetCustomerUserId(const std::string& id) = 0;
  virtual void LogEvent(const std::string& name, const AttributionValues& values) = 0;
};

// The attribution service of this machine: it records and journals what it is told.
class LocalAttribution final : public Attribution {
 public:
  explicit LocalAttribution(EventJournal journal = {});

  struct Event {
    std::string name;
    AttributionValues values;
    // The value of the first parameter of that name; empty when there is none.
    std::string Value(const std::string& key) const;
  };
  int initializations = 0;
  std::string customerUserId;
  std::vector<Event> events;

  void Initialize() override;
  void SetCustomerUserId(const std::string& id) override;
  void LogEvent(const std::string& name, const AttributionValues& values) override;

 private:
  EventJournal journal_;
};

}  // namespace platform
