/*
 * Checks the level rule against small tables made in memory, so no game data is loaded. One test
 * walks the edges of a table, the other uses numbers at the limits of int.
 */
#include "kit/levels/level_progress.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/texts/txt_mgr.h"

namespace {

// A level table from level to the experience it begins at.
LevelThreshold Table(std::map<int, int> rows) {
  // The lookup owns its rows, so it stays valid after the map passed in is gone.
  return [rows = std::move(rows)](int level) -> std::optional<int> {
    auto it = rows.find(level);
    if (it == rows.end()) return std::nullopt;
    return it->second;
  };
}

TEST(LevelProgressTest, TheRuleAnswersEveryEdgeOfTheTable) {
  TxtMgr::SetTable({{"Mission_Progress_0", "Lv.{0} {1}/{2}"}});
  // Level 5 is missing, which also makes 4 a last level; 6 and 7 both begin at 3000, and 8 begins
  // below 7.
  const LevelThreshold table = Table({{1, 0}, {2, 100}, {3, 1100}, {4, 2100}, {6, 3000}, {7, 3000}, {8, 2000}});
  struct Case {
    const char* name;
    int level;
    int exp;
    float ratio;
    const char* percent;
    const char* next;
  };
  const Case cases[] = {
      {"at the level's threshold", 2, 100, 0.0f, "0%", "Lv.3 0/1000"},
      {"one short of the next level", 2, 1099, 0.999f, "99%", "Lv.3 999/1000"},
      {"half way", 1, 50, 0.5f, "50%", "Lv.2 50/100"},
      {"below the threshold: stale experience counts as none", 3, 500, 0.0f, "0%", "Lv.4 0/1000"},
      {"past the next level: capped", 1, 5000, 1.0f, "100%", "Lv.2 5000/100"},
      {"the last level: no next row", 4, 2500, 1.0f, "100%", ""},
      {"a level the table lacks", 5, 2500, 1.0f, "100%", ""},
      {"a next level that begins where this one does", 6, 3000, 1.0f, "100%", ""},
      {"a next level that begins below this one", 7, 3000, 1.0f, "100%", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LevelProgress p = ComputeLevelProgress(c.level, c.exp, table);
    EXPECT_FLOAT_EQ(p.ratio, c.ratio);
    EXPECT_EQ(p.percentText, c.percent);
    EXPECT_EQ(p.nextLevelText, c.next);
  }
  // The text table is shared, so it is emptied for later tests.
  TxtMgr::Clear();
}

TEST(LevelProgressTest, FarApartNumbersNeitherOverflowNorWrapAround) {
  // The span is 4,000,000,000, more than 32 bits can hold signed.
  const LevelThreshold table = Table({{1, -2'000'000'000}, {2, 2'000'000'000}});
  const LevelProgress p = ComputeLevelProgress(1, 2'000'000'000, table);
  EXPECT_FLOAT_EQ(p.ratio, 1.0f);
  EXPECT_EQ(p.percentText, "100%");
  EXPECT_EQ(ComputeLevelProgress(INT32_MAX, 0, Table({{INT32_MAX, 0}})).percentText, "100%");
  // An empty function counts as a table without the current level.
  EXPECT_EQ(ComputeLevelProgress(1, 0, nullptr).percentText, "100%");
}

}  // namespace
