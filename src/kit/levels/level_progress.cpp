/*
 * Turns a level and its cumulative experience into the ratio, percentage and next-level text of a
 * bar. The user and world entry points differ only in the table they wrap as a threshold lookup;
 * one computation serves both and falls back to the default full result whenever there is nothing
 * to climb.
 */
#include "kit/levels/level_progress.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "content/tables/data_manager.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"
#include "platform/text/format.h"

namespace {

// The lookup refers to the table without copying it, so the table must outlive it.
template <class Row>
LevelThreshold ThresholdOf(const DataTable<Row>& table) {
  return [&table](int level) -> std::optional<int> {
    if (std::shared_ptr<Row> row = table.Get(level)) return row->exp;
    return std::nullopt;
  };
}

}  // namespace

LevelProgress ComputeLevelProgress(int level, int exp, const LevelThreshold& threshold) {
  LevelProgress full;
  const std::optional<int> current = threshold ? threshold(level) : std::nullopt;
  if (!current) {
    Debug::LogErrorFormat("cannot find current data! : {0}", level);
    return full;
  }
  // level + 1 would overflow here.
  if (level == std::numeric_limits<int>::max()) return full;
  const std::optional<int> next = threshold(level + 1);
  if (!next) {
    Debug::LogErrorFormat("cannot find next data! : {0}", level + 1);
    return full;
  }
  // 64 bits: thresholds and experience are the server's numbers and may lie far apart.
  const int64_t needed = int64_t{*next} - *current;
  if (needed <= 0) {
    // A table whose next level does not begin above this one has nothing to climb: shown as the last level.
    Debug::LogErrorFormat("level {0} ends where it begins; shown as the last level", level);
    return full;
  }
  int64_t gained = int64_t{exp} - *current;
  if (gained < 0) {
    Debug::LogError("invalid current exp!");
    gained = 0;
  }
  LevelProgress progress;
  // At 999 of 1000 the ratio is 0.999 and the text "99%", since the cast drops the fraction.
  progress.ratio = std::min(1.0f, static_cast<float>(gained) / static_cast<float>(needed));
  progress.percentText = platform::text::Format("{0}%", static_cast<int>(progress.ratio * 100.0f));
  // Only the ratio is capped: 5000 gained of 100 still reads 5000 here.
  progress.nextLevelText = TxtMgr::Get("Mission_Progress_0", static_cast<int64_t>(level) + 1, gained, needed);
  return progress;
}

LevelProgress UserLevelProgress(int level, int exp) {
  return ComputeLevelProgress(level, exp, ThresholdOf(DataManager::Instance().UserLevelData()));
}

LevelProgress WorldLevelProgress(int level, int exp) {
  return ComputeLevelProgress(level, exp, ThresholdOf(DataManager::Instance().WorldLevelData()));
}
