#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/device/event_journal.h"

namespace platform {

// The install-attribution service: started once, told who the user is, and given the app's own events.
class Attribution {
 public:
  virtual ~Attribution() = default;
  virtual void Initialize() = 0;
  // An empty id unsets it.
  virtual void SetCustomerUserId(const std::string& id) = 0;
  virtual void LogEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

// The attribution service of this machine: it records and journals what it is told.
class LocalAttribution final : public Attribution {
 public:
  explicit LocalAttribution(EventJournal journal = {});

  struct Event {
    std::string name;
    std::map<std::string, std::string> values;
  };
  int initializations = 0;
  std::string customerUserId;
  std::vector<Event> events;

  void Initialize() override;
  void SetCustomerUserId(const std::string& id) override;
  void LogEvent(const std::string& name, const std::map<std::string, std::string>& values) override;

 private:
  EventJournal journal_;
};

}  // namespace platform
