/*
 * Answers a start request at once with an already finished task, recording and journaling the
 * environment whether or not the start succeeds.
 */
#include "platform/device/online_services.h"

namespace platform {

LocalOnlineServices::LocalOnlineServices(EventJournal journal) : journal_(std::move(journal)) {}

Task<bool> LocalOnlineServices::Initialize(const std::string& environment) {
  environments.push_back(environment);
  journal_.Write(JournalEntry("initialize").Add("environment", environment).Add("ok", !failInitialize));
  return Task<bool>::FromResult(!failInitialize);
}

}  // namespace platform
