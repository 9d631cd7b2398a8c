#include "backend/server/fault_table.h"

namespace backend {

void FaultTable::Set(const std::string& path, Fault fault, FaultMatch match) {
  std::lock_guard lock(mutex_);
  if (fault.times == 0) {
    faults_.erase(path);
  } else {
    faults_[path] = {std::move(fault), std::move(match)};
  }
}

void FaultTable::Clear() {
  std::lock_guard lock(mutex_);
  faults_.clear();
}

std::optional<Fault> FaultTable::Take(const RecordedRequest& request) {
  std::lock_guard lock(mutex_);
  auto it = faults_.find(request.path);
  if (it == faults_.end()) return std::nullopt;
  const FaultMatch& match = it->second.match;
  if (!match.field.empty() && request.Field(match.field).value_or("").find(match.holds) == std::string::npos)
    return std::nullopt;
  Fault fault = it->second.fault;
  if (fault.times > 0 && --it->second.fault.times == 0) faults_.erase(it);
  return fault;
}

}  // namespace backend
