/*
 * Fills one badge slot in three independent steps: the label from the text table, the record by
 * mission key, and the picture from the record's grade. The picture starts as the default and is
 * replaced only if every lookup succeeds.
 */
#include "app/controls/badge_structure.h"

#include <algorithm>

#include "app/host/i_game.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"

void BadgeStructure::Fill(const std::vector<AchievementStructure>& records, const DataTable<ACHIEVEMENT_DATA>& grades,
                          IGameUI* ui) {
  if (txtName) txtName->text = TxtMgr::Get(nameDefault);
  auto it = std::find_if(records.begin(), records.end(),
                         [this](const AchievementStructure& r) { return r.mission_key == mission_key; });
  // Assigned on a miss too, so a reused slot does not keep its previous record.
  data = it == records.end() ? std::nullopt : std::optional<AchievementStructure>(*it);

  std::shared_ptr<platform::Sprite> sprite = sprDefault;
  // Grades below 1 mean none reached: no lookup and no error log.
  if (data && data->mission_grade_key >= 1) {
    const std::shared_ptr<ACHIEVEMENT_DATA>* grade = grades.Find(data->mission_grade_key);
    if (!grade || !*grade) {
      Debug::LogErrorFormat("cannot find data! - mission_grade_key:{0}", data->mission_grade_key);
    } else if (ui) {
      // A grade whose picture is missing keeps the default one rather than showing nothing.
      if (std::shared_ptr<platform::Sprite> earned = ui->GetSprite(std::string((*grade)->icon))) sprite = earned;
    }
  }
  if (imgBadge) imgBadge->sprite = sprite;
}
