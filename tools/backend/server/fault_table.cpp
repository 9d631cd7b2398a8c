#include "backend/server/fault_table.h"

namespace backend {

void FaultTable::Set(const std::string& path, Fault fault) {
  std::lock_guard lock(mutex_);
  if (fault.times == 0) {
    faults_.erase(path);
  } else {
    faults_[path] = std::move(fault);
  }
}

void FaultTable::Clear() {
  std::lock_guard lock(mutex_);
  faults_.clear();
}

std::optional<Fault> FaultTable::Take(const std::string& path) {
  std::lock_guard lock(mutex_);
  auto it = faults_.find(path);
  if (it == faults_.end()) return std::nullopt;
  Fault fault = it->second;
  if (it->second.times > 0 && --it->second.times == 0) faults_.erase(it);
  return fault;
}

}  // namespace backend
