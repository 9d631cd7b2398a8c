#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "backend/server/fault.h"
#include "backend/server/recorded_request.h"

namespace backend {

// The faults switched on per decoded path.
class FaultTable {
 public:
  void Set(const std::string& path, Fault fault, FaultMatch match = {});
  void Clear();
  // The fault for this request, if any; counts the request against the fault's `times`.
  std::optional<Fault> Take(const RecordedRequest& request);

 private:
  std::mutex mutex_;
  struct Entry {
    Fault fault;
    FaultMatch match;
  };
  std::map<std::string, Entry> faults_;
};

}  // namespace backend
