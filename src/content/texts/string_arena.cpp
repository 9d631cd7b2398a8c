/*
 * Hands out bytes from the front of the newest block and opens another when the rest is too short.
 * Older blocks are left where they are, which keeps views into them valid until Clear.
 */
#include "content/texts/string_arena.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t kMinBlockBytes = 16 * 1024;

}  // namespace

void StringArena::Reserve(size_t bytes) {
  if (capacity_ - used_ < bytes) AddBlock(bytes);
}

std::string_view StringArena::Store(std::string_view s) {
  if (s.empty()) return {};
  char* at = Allocate(s.size());
  std::memcpy(at, s.data(), s.size());
  return {at, s.size()};
}

void StringArena::Clear() {
  blocks_.clear();
  used_ = 0;
  capacity_ = 0;
}

char* StringArena::Allocate(size_t n) {
  if (n == 0) return nullptr;
  if (capacity_ - used_ < n) AddBlock(n);
  char* at = blocks_.back().get() + used_;
  used_ += n;
  return at;
}

void StringArena::AddBlock(size_t atLeast) {
  const size_t size = std::max(atLeast, kMinBlockBytes);
  blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
  // Both counters describe the newest block alone; the unused end of the one before is given up.
  used_ = 0;
  capacity_ = size;
}
