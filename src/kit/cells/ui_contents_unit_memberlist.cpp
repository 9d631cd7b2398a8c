/*
 * Fills a reusable list row with one member and reports taps on it through callbacks.
 * OnUpdateScroll picks the record type and calls the matching SetData, which stores the member's
 * keys and nickname first and then draws through ShowMember and ShowRank. Because the same row
 * object shows one member after another, each draw also sets the values that undo the previous
 * one: alpha, default portrait, hidden medal, hidden menu. The portrait goes through poolUnit,
 * which is bound in InitAfterCreation and given back in ReturnCell and OnDestroy.
 */
#include "kit/cells/ui_contents_unit_memberlist.h"

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/host/i_game.h"
#include "app/views/card_parts.h"
#include "app/views/extension_methods.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"
#include "platform/text/format.h"
#include "services/world/globals.h"

namespace UI {

namespace {

using parts::Icon;
using parts::SizedLabel;
using parts::WebPicture;
using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kRowSize{1000, 160};
constexpr Vector2 kProfilePlace{-420, 0};
constexpr Vector2 kProfileSize{120, 120};
constexpr Vector2 kRolePlace{-200, 40};
constexpr Vector2 kLevelPlace{-60, 40};
constexpr Vector2 kBadgePlace{20, 40};
constexpr Vector2 kBadgeSize{40, 40};
constexpr Vector2 kNickNamePlace{-130, -20};
constexpr Vector2 kNickNameSize{300, 50};
constexpr Vector2 kPointPlace{200, 0};
constexpr Vector2 kRankPlace{330, 0};
constexpr Vector2 kMedalSize{60, 60};
constexpr Vector2 kMenuPlace{450, 0};
constexpr Vector2 kMenuSize{80, 80};
constexpr Vector2 kLabelSize{160, 40};

// Passes null through, so a part that was not built gives no object instead of a crash.
GameObject* Node(platform::Component* part) { return part ? &part->gameObject() : nullptr; }

void SetActive(platform::Component* part, bool active) {
  if (part) part->gameObject().SetActive(active);
}

}  // namespace

void UI_ContentsUnit_Memberlist::Awake() {
  LoopCellBase::Awake();
  // Taken before any picture is loaded; later the texture may belong to a member, and ShowMember
  // needs the original for members without a picture.
  if (imgProfile) defaultPortrait = imgProfile->texture;
  // Portrait and nickname share one handler, so the list sees the same click whichever is tapped.
  for (platform::Button* button : {btnProfile, btnNickName})
    if (button) button->onClick().Subscribe(lifetime(), [this] { RaiseClick(); });
  if (btnMenu) btnMenu->onClick().Subscribe(lifetime(), [this] { RaiseMenu(); });
}

void UI_ContentsUnit_Memberlist::OnDestroy() {
  // The picture is given back while the row's own parts and base class are still in place.
  poolUnit.Return();
  LoopCellBase::OnDestroy();
}

// A null ui leaves both interfaces null: the slot is then bound to no storage, and ShowRank treats
// no nickname as the user's own. The storage has to be fetched before Bind, which receives it
// together with the portrait and its fitter.
void UI_ContentsUnit_Memberlist::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  iWorldStorage = ui ? ui->GetWorld<IWorldStorage>() : nullptr;
  iUser = ui ? ui->GetWorld<IWorldUser>() : nullptr;
  poolUnit.Bind(iWorldStorage, imgProfile, fitterProfile);
}

void UI_ContentsUnit_Memberlist::OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) {
  index = idx;
  // A row that has not been given its UI yet is initialised here, before SetData needs the sprites
  // and the picture slot.
  if (!iGameUI && iUI) InitAfterCreation(iUI);
  if (std::shared_ptr<WorldMemberStructure> record = data ? data->Data<WorldMemberStructure>() : nullptr) {
    SetData(*record);
    return;
  }
  // Reached only when the row data is not a WorldMemberStructure; the two record types are tried
  // in turn and the first match wins.
  if (std::shared_ptr<WorldMemberRankStructure> rank = data ? data->Data<WorldMemberRankStructure>() : nullptr) {
    SetData(*rank);
    return;
  }
  // The identity is reset so that a tap on this row does not hand the list the keys of the member
  // shown before.
  worldUserKey_ = -1;
  userKey_ = 0;
  nickName_.clear();
  Debug::LogError(platform::text::Format("[{0}]: invalid data!", idx));
}

void UI_ContentsUnit_Memberlist::SetData(const WorldMemberStructure& data) {
  worldUserKey_ = data.world_user_key;
  userKey_ = data.user_key;
  // Must be set before ShowRank, which compares nickName_ with the signed-in user's to choose the
  // rank colour.
  nickName_ = data.nick_nm;
  ShowMember(data.nick_nm, data.user_block_type, data.profile_url, data.role, data.userlv, data.world_user_exp);
  ShowRank(data.rank_Mod, false);
  // Both conditions must hold: a manager viewing an Owner row gets no menu, and neither does a
  // viewer without isManage on any row.
  SetActive(btnMenu, data.isManage && static_cast<eWorldRole>(data.role) != eWorldRole::Owner);
}

void UI_ContentsUnit_Memberlist::SetData(const WorldMemberRankStructure& data) {
  // Rank records have no membership key, so -1 replaces whatever a reused row held; the menu is
  // switched off below for the same reason.
  worldUserKey_ = -1;
  userKey_ = data.user_key;
  nickName_ = data.nick_nm;
  ShowMember(data.nick_nm, data.user_block_type, data.profile_url, data.role, data.userlv, data.world_user_exp);
  ShowRank(data.rank_Mod, data.isShowNoneRank);
  SetActive(btnMenu, false);
}

// Draws everything except rank and menu. For a blocked member the nickname is replaced by a fixed
// text at alpha 0.3 and the level text is emptied, while role, badge, points and portrait are
// drawn as usual.
void UI_ContentsUnit_Memberlist::ShowMember(const std::string& nickName, int32_t blockType,
                                            const std::string& profileUrl, int32_t role, int32_t level,
                                            int32_t points) {
  const bool blocked = blockType != 0;
  if (txtNickName) {
    txtNickName->text = blocked ? TxtMgr::Get("Blocked_Nickname") : nickName;
    // Set in both cases, because a reused row may still be faded from a blocked member.
    txtNickName->color.a = blocked ? kBlockedAlpha : 1.f;
  }
  if (txtLevel) txtLevel->text = blocked ? std::string() : platform::text::Format("Lv.{0}", level);
  if (txtRole) txtRole->text = Common::Globals::ToString(static_cast<eWorldRole>(role));
  if (imgUserLevel) imgUserLevel->sprite = iGameUI ? iGameUI->GetUserGradeSprite(level) : nullptr;
  if (txtPoint) txtPoint->text = TxtMgr::Get("Point_value", points);
  if (ETCExtension::IsNullOrWhiteSpace(profileUrl)) {
    // The portrait the template starts with.
    poolUnit.Return();
    if (imgProfile) {
      imgProfile->texture = defaultPortrait;
      imgProfile->color = platform::Color::White();
    }
    if (fitterProfile) fitterProfile->SetDefaultRatio();
  } else {
    // profileUrl is relative: the image host's address is put in front of it. The blank check
    // above keeps the bare host address from being requested.
    poolUnit.Show(Common::Globals::ImageUrl() + profileUrl, kProfileMaxSize, Common::Globals::IMG_LOADING_COLOR);
  }
}

// Rank 2 gives the text "2" and a medal that also reads "2"; rank 5 gives "5" without a medal.
// Rank 0 or below counts as unranked: "-" when showNoneRank is set, otherwise the text object is
// hidden.
void UI_ContentsUnit_Memberlist::ShowRank(int32_t rank, bool showNoneRank) {
  const bool ranked = rank > 0;
  if (txtRank) {
    const bool shown = ranked || showNoneRank;
    txtRank->text = ranked ? platform::text::Format("{0}", rank) : (shown ? std::string("-") : std::string());
    // Without iUser the default colour is used; && binds tighter than the conditional, so the null
    // check guards the call.
    txtRank->color = iUser && iUser->IsMyNickName(nickName_) ? COLOR_MY_RANK : COLOR_RANK_DEFAULT;
    txtRank->gameObject().SetActive(shown);
  }
  const bool medal = ranked && rank <= kMedalRanks;
  if (imgOutlineRank) {
    imgOutlineRank->sprite = medal && iGameUI ? iGameUI->GetUserRankSprite(rank) : nullptr;
    imgOutlineRank->gameObject().SetActive(medal);
  }
  if (textOutlineRank) textOutlineRank->text = medal ? platform::text::Format("{0}", rank) : std::string();
}

void UI_ContentsUnit_Memberlist::ReturnCell() { poolUnit.Return(); }

void UI_ContentsUnit_Memberlist::RaiseClick() {
  if (onClickProfile) onClickProfile(*this);
}

void UI_ContentsUnit_Memberlist::RaiseMenu() {
  // The list gets the button's anchored position, which is relative to its parent, the row, and
  // not a screen position.
  if (onClickMenu && btnMenu) onClickMenu(*this, btnMenu->transform().anchoredPosition);
}

std::unique_ptr<GameObject> UI_ContentsUnit_Memberlist::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kRowSize;
  auto* row = root->AddComponent<UI_ContentsUnit_Memberlist>();
  GameObject* r = root.get();
  row->imgProfile = WebPicture("ImgProfile", r, kProfilePlace, kProfileSize, row->fitterProfile);
  // The button sits on the picture's own object, so the portrait itself is the tap target; the
  // nickname below is built the same way.
  row->btnProfile = Node(row->imgProfile)->AddComponent<platform::Button>();
  row->txtRole = SizedLabel("TxtRole", r, kRolePlace, kLabelSize);
  row->txtLevel = SizedLabel("TxtLevel", r, kLevelPlace, kLabelSize);
  row->imgUserLevel = Icon("ImgUserLevel", r, kBadgePlace, kBadgeSize);
  row->txtNickName = SizedLabel("TxtNickName", r, kNickNamePlace, kNickNameSize);
  row->btnNickName = Node(row->txtNickName)->AddComponent<platform::Button>();
  row->txtPoint = SizedLabel("TxtPoint", r, kPointPlace, kLabelSize);
  row->txtRank = SizedLabel("TxtRank", r, kRankPlace, kLabelSize);
  row->imgOutlineRank = Icon("ImgOutlineRank", r, kRankPlace, kMedalSize);
  // A child of the medal icon, so hiding the medal in ShowRank hides its number too.
  row->textOutlineRank = SizedLabel("TextOutlineRank", Node(row->imgOutlineRank), {}, kLabelSize);
  row->imgOutlineRank->gameObject().SetActive(false);
  row->btnMenu = parts::Place("BtnMenu", r, kMenuPlace, kMenuSize)->AddComponent<platform::Button>();
  // Hidden until SetData finds a row that the viewer may manage.
  row->btnMenu->gameObject().SetActive(false);
  return root;
}

}  // namespace UI
