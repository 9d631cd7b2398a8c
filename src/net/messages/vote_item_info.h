#pragma once

// One choice of a new vote, as the choice list of the vote creation sends it.

#include <cstdint>
#include <string>
#include <vector>

struct VoteItemInfo {
  std::string content;
  // The choice's place in the vote, 0 for the first.
  int32_t sort = 0;

  // A JSON array of {"content":...,"sort":...} objects in the given order.
  static std::string WriteList(const std::vector<VoteItemInfo>& items);
};
