/*
 * Fills one recycled member row from a WorldMemberStructure and borrows its portrait through
 * poolUnit. OnUpdateScroll is the way in for a list: it notes the row number, sets the row up if
 * no UI has been given yet, and passes the record to SetData. InitAfterCreation has to bind the
 * slot before SetData asks it for a picture. The portrait is given back when the row is recycled,
 * destroyed or filled with a member who has none.
 */
#include "world/community/ui_contents_unit_memberlist.h"

#include "app/host/i_game.h"
#include "app/views/card_parts.h"
#include "app/views/extension_methods.h"
#include "core/texts/txt_mgr.h"
#include "core/world/globals.h"
#include "platform/text/format.h"

namespace UI {

namespace {

using parts::SizedLabel;
using parts::WebPicture;
using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kRowSize{1000, 160};
constexpr Vector2 kProfilePlace{-420, 0};
constexpr Vector2 kProfileSize{120, 120};
constexpr Vector2 kRolePlace{-200, 40};
constexpr Vector2 kLevelPlace{-60, 40};
constexpr Vector2 kNickNamePlace{-130, -20};
constexpr Vector2 kNickNameSize{300, 50};
constexpr Vector2 kPointPlace{200, 0};
constexpr Vector2 kRankPlace{400, 0};
constexpr Vector2 kLabelSize{160, 40};

GameObject* Node(platform::Component* part) { return part ? &part->gameObject() : nullptr; }

}  // namespace

void UI_ContentsUnit_Memberlist::Awake() {
  LoopCellBase::Awake();
  // Both buttons share one handler, so the listener can't tell a portrait tap from a nickname tap.
  for (platform::Button* button : {btnProfile, btnNickName})
    if (button) button->onClick().Subscribe(lifetime(), [this] { RaiseClick(); });
}

void UI_ContentsUnit_Memberlist::OnDestroy() {
  poolUnit.Return();
  LoopCellBase::OnDestroy();
}

void UI_ContentsUnit_Memberlist::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  poolUnit.Bind(ui ? ui->GetWorld<IWorldStorage>() : nullptr, imgProfile, fitterProfile);
}

void UI_ContentsUnit_Memberlist::OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) {
  index = idx;
  if (!iGameUI && iUI) InitAfterCreation(iUI);
  std::shared_ptr<WorldMemberStructure> record = data ? data->Data<WorldMemberStructure>() : nullptr;
  // A row without a WorldMemberStructure changes only index; texts, portrait and nickname stay as
  // they were.
  if (record) SetData(*record);
}

void UI_ContentsUnit_Memberlist::SetData(const WorldMemberStructure& data) {
  nickName_ = data.nick_nm;
  // Every block type other than 0 counts as blocked.
  const bool blocked = data.user_block_type != 0;
  if (txtNickName) {
    txtNickName->text = blocked ? TxtMgr::Get("Blocked_Nickname") : data.nick_nm;
    // The alpha is set in both cases, because a recycled row may have been dimmed for a blocked
    // member before.
    txtNickName->color.a = blocked ? kBlockedAlpha : 1.f;
  }
  if (txtRole) txtRole->text = Common::Globals::ToString(static_cast<eWorldRole>(data.role));
  if (txtLevel) txtLevel->text = platform::text::Format("Lv.{0}", data.userlv);
  if (txtPoint) txtPoint->text = TxtMgr::Get("Point_value", data.world_user_exp);
  // A rank of 3 shows "3"; 0 or less empties and hides the label. SetActive runs either way, so a
  // reused row gets its label back.
  if (txtRank) {
    txtRank->text = data.rank_Mod > 0 ? platform::text::Format("{0}", data.rank_Mod) : std::string();
    txtRank->gameObject().SetActive(data.rank_Mod > 0);
  }
  // A blank URL gives the old portrait back, otherwise a reused row would show the previous
  // member's face. The URL in the record is relative and is appended to ImageUrl().
  if (ETCExtension::IsNullOrWhiteSpace(data.profile_url))
    poolUnit.Return();
  else
    poolUnit.Show(Common::Globals::ImageUrl() + data.profile_url, kProfileMaxSize, Common::Globals::IMG_LOADING_COLOR);
}

void UI_ContentsUnit_Memberlist::ReturnCell() { poolUnit.Return(); }

void UI_ContentsUnit_Memberlist::RaiseClick() {
  if (onClickProfile) onClickProfile(*this);
}

std::unique_ptr<GameObject> UI_ContentsUnit_Memberlist::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kRowSize;
  auto* row = root->AddComponent<UI_ContentsUnit_Memberlist>();
  GameObject* r = root.get();
  row->imgProfile = WebPicture("ImgProfile", r, kProfilePlace, kProfileSize, row->fitterProfile);
  row->btnProfile = Node(row->imgProfile)->AddComponent<platform::Button>();
  row->txtRole = SizedLabel("TxtRole", r, kRolePlace, kLabelSize);
  row->txtLevel = SizedLabel("TxtLevel", r, kLevelPlace, kLabelSize);
  row->txtNickName = SizedLabel("TxtNickName", r, kNickNamePlace, kNickNameSize);
  row->btnNickName = Node(row->txtNickName)->AddComponent<platform::Button>();
  row->txtPoint = SizedLabel("TxtPoint", r, kPointPlace, kLabelSize);
  row->txtRank = SizedLabel("TxtRank", r, kRankPlace, kLabelSize);
  return root;
}

}  // namespace UI
