#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "backend/server/fault.h"

namespace backend {

// The faults switched on per decoded path.
class FaultTable {
 public:
  void Set(const std::string& path, Fault fault);
  void Clear();
  // The fault for this request, if any; counts the request against the fault's `times`.
  std::optional<Fault> Take(const std::string& path);

 private:
  std::mutex mutex_;
  std::map<std::string, Fault> faults_;
};

}  // namespace backend
