#include "platform/runtime/memory_counters.h"

#include <unistd.h>

#include <fstream>

namespace platform {

namespace {

// Pages of the whole mapping and of its resident part, from the kernel's view of this process.
bool ReadStatm(int64_t& sizePages, int64_t& residentPages) {
  std::ifstream statm("/proc/self/statm");
  return static_cast<bool>(statm >> sizePages >> residentPages);
}

int64_t PageBytes() {
  const long page = sysconf(_SC_PAGESIZE);
  return page > 0 ? page : 4096;
}

}  // namespace

int64_t MemoryCounters::TotalReservedBytes() const {
  if (fixedReserved_) return *fixedReserved_;
  int64_t size = 0, resident = 0;
  return ReadStatm(size, resident) ? size * PageBytes() : 0;
}

int64_t MemoryCounters::TotalAllocatedBytes() const {
  if (fixedAllocated_) return *fixedAllocated_;
  int64_t size = 0, resident = 0;
  return ReadStatm(size, resident) ? resident * PageBytes() : 0;
}

}  // namespace platform
