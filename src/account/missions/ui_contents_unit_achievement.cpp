/*
 * Builds the row for one book and fills it as the list scrolls. BuildTemplate lays out the title,
 * the see-more button and one badge per entry of kSlots, giving each badge the mission_key by
 * which OnUpdateScroll later looks for its record. OnUpdateScroll hands the badge all the book's
 * records through Fill. OnClickBadge raises onClickBadge from the badge's data, so a tap on a
 * badge without data does nothing. A badge's index is also its index in kSlots, which
 * InitAfterCreation relies on for the default pictures.
 */
#include "account/missions/ui_contents_unit_achievement.h"

#include <string>

#include "app/host/i_game.h"
#include "app/views/card_parts.h"
#include "content/tables/data_manager.h"
#include "platform/log/debug.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kRowSize{1000, 320};
constexpr Vector2 kTitlePlace{-100, 110};
constexpr Vector2 kTitleSize{760, 50};
constexpr Vector2 kMorePlace{420, 110};
constexpr Vector2 kMoreSize{140, 50};
constexpr Vector2 kBadgeSize{200, 200};
constexpr float kBadgeY = -40;
constexpr float kBadgeGap = 300;
// Counted from the badge's own object, the label's parent, not from the row.
constexpr float kNameY = -100;

// The slots, left to right: the kind each shows, its label and its picture before any grade.
struct Slot {
  int32_t kind;
  const char* label;
  const char* defaultSprite;
};
constexpr Slot kSlots[] = {
    {8, "Achieve_Hits", "badge_view0"},
    {9, "Achieve_Like", "badge_like0"},
    {10, "Achieve_Vote", "badge_vote0"},
};

}  // namespace

void UI_ContentsUnit_Achievement::Awake() {
  LoopCellBase::Awake();
  // The handler keeps the slot index, not a record, so a tap reads whatever data the badge holds
  // at that time.
  for (size_t i = 0; i < badges.size(); ++i)
    if (badges[i].btnAction) badges[i].btnAction->onClick().Subscribe(lifetime(), [this, i] { OnClickBadge(i); });
  if (btnMore) btnMore->onClick().Subscribe(lifetime(), [this] { OnClickBadge(0); });
}

void UI_ContentsUnit_Achievement::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  for (size_t i = 0; i < badges.size() && i < std::size(kSlots); ++i)
    if (ui) badges[i].sprDefault = ui->GetSprite(kSlots[i].defaultSprite);
}

void UI_ContentsUnit_Achievement::OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) {
  index = idx;
  if (!iGameUI && iUI) InitAfterCreation(iUI);
  std::shared_ptr<std::vector<AchievementStructure>> records =
      data ? data->Data<std::vector<AchievementStructure>>() : nullptr;
  if (!records || records->empty()) {
    Debug::LogError("unit_data == null || unit_data.Count == 0");
    return;
  }
  if (txtTitle) txtTitle->text = records->front().book_nm;
  for (BadgeStructure& badge : badges) {
    // A badge is filled only if the records include its kind, so a kind without a grade needs a
    // placeholder record to pass; otherwise the miss is logged and the other badges still get
    // filled.
    const bool held = std::any_of(records->begin(), records->end(),
                                  [&](const AchievementStructure& r) { return r.mission_key == badge.mission_key; });
    if (!held) {
      Debug::LogErrorFormat("cannot find data! : mission_key ({0})", badge.mission_key);
      continue;
    }
    badge.Fill(*records, DataManager::Instance().AchievementData(), iGameUI);
  }
}

void UI_ContentsUnit_Achievement::OnClickBadge(size_t slot) {
  if (slot >= badges.size() || !badges[slot].data || !onClickBadge) return;
  // Copied so that the handler's record stays valid even if the badge is refilled while it runs.
  const AchievementStructure record = *badges[slot].data;
  onClickBadge(record);
}

std::unique_ptr<GameObject> UI_ContentsUnit_Achievement::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kRowSize;
  auto* cell = root->AddComponent<UI_ContentsUnit_Achievement>();
  GameObject* r = root.get();
  cell->txtTitle = parts::SizedLabel("TxtTitle", r, kTitlePlace, kTitleSize);
  platform::Text* more = nullptr;
  cell->btnMore = parts::TextButton("BtnMore", r, kMorePlace, kMoreSize, more);
  more->text = ">";
  for (size_t i = 0; i < std::size(kSlots); ++i) {
    // Centres the three slots on the row: i of 0, 1 and 2 gives x of -300, 0 and 300.
    const float x = (static_cast<float>(i) - 1) * kBadgeGap;
    BadgeStructure badge;
    badge.mission_key = kSlots[i].kind;
    badge.nameDefault = kSlots[i].label;
    const std::string name = "Badge_" + std::to_string(kSlots[i].kind);
    GameObject* slot = parts::Place(name.c_str(), r, {x, kBadgeY}, kBadgeSize);
    badge.imgBadge = slot->AddComponent<platform::Image>();
    badge.btnAction = slot->AddComponent<platform::Button>();
    badge.txtName = parts::SizedLabel("TxtName", slot, {0, kNameY}, {kBadgeSize.x, 40});
    cell->badges.push_back(std::move(badge));
  }
  return root;
}

}  // namespace UI
