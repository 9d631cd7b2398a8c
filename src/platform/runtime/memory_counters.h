#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// The runtime's memory counters in bytes: what the process holds (reserved), what it uses of that
// (allocated) and the difference. Read from the process itself unless a test fixes the figures.
class MemoryCounters {
 public:
  int64_t TotalReservedBytes() const;
  int64_t TotalAllocatedBytes() const;
  int64_t UnusedReservedBytes() const { return TotalReservedBytes() - TotalAllocatedBytes(); }

  // Fixed figures for tests; nothing goes back to reading the process.
  void Fix(std::optional<int64_t> reservedBytes, std::optional<int64_t> allocatedBytes) {
    fixedReserved_ = reservedBytes;
    fixedAllocated_ = allocatedBytes;
  }

 private:
  std::optional<int64_t> fixedReserved_;
  std::optional<int64_t> fixedAllocated_;
};

}  // namespace platform
