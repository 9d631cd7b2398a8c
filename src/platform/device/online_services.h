#pragma once

#include <string>
#include <vector>

#include "platform/device/event_journal.h"
#include "platform/runtime/task.h"

namespace platform {

// The platform's online services, started once per app run for an environment.
class OnlineServices {
 public:
  virtual ~OnlineServices() = default;
  // True once they are running.
  virtual Task<bool> Initialize(const std::string& environment) = 0;
};

// The online services of this machine: they record and journal the environment they were started for.
class LocalOnlineServices final : public OnlineServices {
 public:
  explicit LocalOnlineServices(EventJournal journal = {});

  bool failInitialize = false;
  std::vector<std::string> environments;

  Task<bool> Initialize(const std::string& environment) override;

 private:
  EventJournal journal_;
};

}  // namespace platform
