#pragma once

#include <vector>

namespace platform {

// Erases the entries `gone` says are over, but only when the list is full and would otherwise grow, and grows it
// twofold when that leaves it more than half full: a list that gains many entries at once is swept once per
// doubling, never once per entry.
template <class T, class Gone>
void PruneBeforeGrowth(std::vector<T>& list, Gone gone) {
  if (list.size() < list.capacity()) return;
  std::erase_if(list, gone);
  if (list.size() * 2 > list.capacity()) list.reserve(list.capacity() * 2);
}

}  // namespace platform
