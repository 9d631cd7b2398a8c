#pragma once

#include <functional>
#include <optional>
#include <string>

// How far a user or a world has come from the start of its level to the next one: the one rule behind every
// experience bar.
struct LevelProgress {
  // 0 to 1; full when the table has no next level.
  float ratio = 1;
  // "{0}%" of the ratio, truncated.
  std::string percentText = "100%";
  // The next level with the experience gained and needed; empty when there is no next level.
  std::string nextLevelText;
};

// The cumulative experience at which a level begins; nothing when the table has no row for it.
using LevelThreshold = std::function<std::optional<int>(int level)>;

// Level and cumulative experience against a table. A missing row, or a next level that does not begin above this
// one, counts as no next level; experience below the level's start counts as none gained. Both are logged.
LevelProgress ComputeLevelProgress(int level, int exp, const LevelThreshold& threshold);
// The same against the user level table and the world level table.
LevelProgress UserLevelProgress(int level, int exp);
LevelProgress WorldLevelProgress(int level, int exp);
