/*
 * Fills one row of an achievement ladder from a table grade and builds the widget tree behind it.
 * BuildTemplate creates the object and stores the widget pointers; SetData then writes the badge,
 * reward and goal through them, skipping a pointer that is null.
 */
#include "account/missions/ui_contents_unit_achievement_detail.h"

#include <string>

#include "app/host/i_game.h"
#include "app/views/card_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/text/format.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kRowSize{1000, 180};
constexpr Vector2 kBadgePlace{-400, 0};
constexpr Vector2 kBadgeSize{140, 140};
constexpr Vector2 kTitlePlace{80, 30};
constexpr Vector2 kTitleSize{760, 50};
constexpr Vector2 kRewardPlace{80, -30};
constexpr Vector2 kRewardSize{760, 40};

}  // namespace

void UI_ContentsUnit_Achievement_Detail::SetData(const ACHIEVEMENT_DATA& data, int32_t achievedKey) {
  gradeKey_ = data.id;
  if (imgBadge && iGameUI) imgBadge->sprite = iGameUI->GetSprite(std::string(data.icon));
  if (txtReward)
    txtReward->text = TxtMgr::Get(std::string(data.reward_desc), platform::text::Format("{0:N0}", data.exp));
  // Ids are compared in order: with achievedKey 2, ids 1 and 2 are opaque and id 3 gets
  // kFadedAlpha; with 0, ids from 1 up are faded.
  const bool reached = data.id <= achievedKey;
  if (group) group->alpha = reached ? 1 : kFadedAlpha;
  // A reached grade takes a second wording, stored under the same key with "_A" added.
  const std::string key = std::string(data.target_desc) + (reached ? "_A" : "");
  if (txtTitle) txtTitle->text = TxtMgr::Get(key, platform::text::Format("{0:N0}", data.target_value));
}

std::unique_ptr<GameObject> UI_ContentsUnit_Achievement_Detail::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kRowSize;
  auto* row = root->AddComponent<UI_ContentsUnit_Achievement_Detail>();
  // The group sits on the root, so one alpha fades the badge and both texts together.
  row->group = root->AddComponent<platform::CanvasGroup>();
  GameObject* r = root.get();
  row->imgBadge = parts::Icon("ImgBadge", r, kBadgePlace, kBadgeSize);
  row->txtTitle = parts::SizedLabel("TxtTitle", r, kTitlePlace, kTitleSize);
  row->txtReward = parts::SizedLabel("TxtReward", r, kRewardPlace, kRewardSize);
  return root;
}

}  // namespace UI
