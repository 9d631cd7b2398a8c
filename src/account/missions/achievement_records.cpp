/*
 * Completes a list of achievement records by adding a placeholder for each table kind that the
 * list lacks.
 */
#include "account/missions/achievement_records.h"

#include <algorithm>

#include "content/tables/data_manager.h"

void AddMissingAchievementKinds(std::vector<AchievementStructure>& records, int32_t bookKey, std::string bookName) {
  for (int32_t kind : DataManager::Instance().AchievementKeys()) {
    // Only the kind is compared, not the book, so the records passed in must all belong to
    // bookKey; a record of another book would suppress the placeholder.
    const bool held = std::any_of(records.begin(), records.end(),
                                  [kind](const AchievementStructure& r) { return r.mission_key == kind; });
    if (held) continue;
    AchievementStructure placeholder;
    placeholder.book_key = bookKey;
    placeholder.book_nm = bookName;
    placeholder.mission_key = kind;
    records.push_back(std::move(placeholder));
  }
}
