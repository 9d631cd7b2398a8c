#include "platform/base/prune_before_growth.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

TEST(PruneBeforeGrowthTest, SweepsOnlyAFullListAndSweepsItOncePerDoubling) {
  std::vector<int> list;
  list.reserve(4);
  list.assign({1, -1, 2, -1});
  auto gone = [](int v) { return v < 0; };
  list.pop_back();
  PruneBeforeGrowth(list, gone);
  EXPECT_EQ(list, (std::vector<int>{1, -1, 2})) << "room left: nothing swept";

  list.push_back(-1);
  PruneBeforeGrowth(list, gone);
  EXPECT_EQ(list, (std::vector<int>{1, 2})) << "full: the ones that are over go";

  // Entries that never end: a sweep finds nothing, and the list doubles so that the next sweep waits as long.
  std::vector<int> live;
  int sweeps = 0;
  auto counted = [&sweeps](int) {
    ++sweeps;
    return false;
  };
  for (int i = 0; i < 10000; ++i) {
    PruneBeforeGrowth(live, counted);
    live.push_back(i);
  }
  EXPECT_EQ(live.size(), 10000u);
  EXPECT_LT(sweeps, 4 * 10000) << "the entries were looked at a bounded number of times each";
}

}  // namespace
}  // namespace platform
