/*
 * Shows one user in a small recycled cell, filled from any of three record types. OnUpdateScroll
 * takes author and voter records from a list, while a ranked member is turned into an author
 * record so that both share one path. Filling stores the nickname, which a tap later hands to
 * onClick or OpenUserInfo, and ends in ShowProfile, which requests the new picture or gives the
 * old one back. InitAfterCreation has to come first, since it binds the picture slot and supplies
 * the UI used for the grade and the default tap.
 */
#include "world/community/ui_contents_unit_user_profile_horizontal.h"

#include "account/other_user_info_state_param.h"
#include "account/state_other_user_info.h"
#include "app/host/i_game.h"
#include "app/views/card_parts.h"
#include "app/views/extension_methods.h"
#include "core/texts/txt_mgr.h"
#include "core/world/globals.h"
#include "core/world/screen_routes.h"
#include "platform/text/format.h"
#include "platform/text/utf16.h"

namespace UI {

namespace {

using parts::CoverButton;
using parts::Icon;
using parts::SizedLabel;
using parts::WebPicture;
using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kCellSize{200, 280};
constexpr Vector2 kProfilePlace{0, 50};
constexpr Vector2 kProfileSize{140, 140};
constexpr Vector2 kGradePlace{-60, -50};
constexpr Vector2 kGradeSize{36, 36};
constexpr Vector2 kNickNamePlace{20, -50};
constexpr Vector2 kLevelPlace{0, -100};
constexpr Vector2 kLabelSize{160, 40};
constexpr const char* kEllipsis = "...";

// The first characters of a longer name, then "...".
std::string ShortName(const std::string& name, size_t units) {
  // Length is counted in UTF-16 units, so a Hangul syllable counts one and most emoji two. With a
  // limit of 4, "Mina" stays whole and "Minah" becomes "Mina...".
  if (platform::text::Utf16Length(name) <= units) return name;
  return platform::text::CutToUtf16Units(name, units) + kEllipsis;
}

}  // namespace

void UI_ContentsUnit_UserProfile_Horizontal::Awake() {
  LoopCellBase::Awake();
  if (btnProfile)
    btnProfile->onClick().Subscribe(lifetime(), [this] {
      // Both onClick and nickName_ are read at the moment of the tap. The list may therefore set
      // onClick after Awake, and a reused cell reports the user it shows now.
      if (onClick)
        onClick(nickName_);
      else if (iGameUI)
        OpenUserInfo(*iGameUI, nickName_);
    });
}

void UI_ContentsUnit_UserProfile_Horizontal::OnDestroy() {
  poolUnit.Return();
  LoopCellBase::OnDestroy();
}

void UI_ContentsUnit_UserProfile_Horizontal::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  iWorldStorage = ui ? ui->GetWorld<IWorldStorage>() : nullptr;
  poolUnit.Bind(iWorldStorage, imgProfile, fitterProfile);
}

void UI_ContentsUnit_UserProfile_Horizontal::OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) {
  index = idx;
  if (!iGameUI && iUI) InitAfterCreation(iUI);
  // Without row data only index has changed; the cell keeps its earlier content.
  if (!data) return;
  // The record's type picks the overload. A WorldMemberRankStructure is not looked for here, so
  // ranked members have to come through a direct SetData call.
  if (std::shared_ptr<AuthorInfoStructure> author = data->Data<AuthorInfoStructure>())
    SetData(*author);
  else if (std::shared_ptr<WorldVoteUserStructure> voter = data->Data<WorldVoteUserStructure>())
    SetData(*voter);
}

void UI_ContentsUnit_UserProfile_Horizontal::SetData(const AuthorInfoStructure& data) {
  nickName_ = data.nick_nm;
  const bool blocked = data.user_block_type != 0;
  if (txtNickName) {
    // The text shown for a blocked user goes through ShortName too, so it is cut to the same four
    // units. nickName_ keeps the real name for the tap.
    txtNickName->text = ShortName(blocked ? TxtMgr::Get("Blocked_Nickname") : data.nick_nm, kNickNameUnits);
    txtNickName->color.a = blocked ? kBlockedAlpha : 1.f;
  }
  if (txtLevel) txtLevel->text = platform::text::Format("Lv.{0}", data.lv);
  // The grade picture is looked up from the level, and stays unchanged while the cell has no UI.
  if (imgGrade && iGameUI) imgGrade->sprite = iGameUI->GetUserGradeSprite(data.lv);
  ShowProfile(data.profile_url);
}

void UI_ContentsUnit_UserProfile_Horizontal::SetData(const WorldVoteUserStructure& data) {
  nickName_ = data.nick_nm;
  if (txtNickName) {
    txtNickName->text = ShortName(data.nick_nm, kNickNameUnits);
    // A voter is never dimmed, but the cell may last have shown a blocked author, so full alpha is
    // restored.
    txtNickName->color.a = 1.f;
  }
  // A voter's row carries no level: the cell shown before may have shown one.
  if (txtLevel) txtLevel->text.clear();
  // The grade is cleared for the same reason as the level.
  if (imgGrade) imgGrade->sprite = nullptr;
  ShowProfile(data.profile_url);
}

// Copies the four fields the author overload reads. Leaving out user_block_type would show a
// blocked member's name in full strength.
void UI_ContentsUnit_UserProfile_Horizontal::SetData(const WorldMemberRankStructure& data) {
  AuthorInfoStructure author;
  author.nick_nm = data.nick_nm;
  author.lv = data.userlv;
  author.profile_url = data.profile_url;
  author.user_block_type = data.user_block_type;
  SetData(author);
}

// Shared by the author and voter overloads. A blank URL returns the held picture, so that a reused
// cell doesn't keep the previous user's; any other is a path appended to ImageUrl().
void UI_ContentsUnit_UserProfile_Horizontal::ShowProfile(const std::string& profileUrl) {
  if (ETCExtension::IsNullOrWhiteSpace(profileUrl))
    poolUnit.Return();
  else
    poolUnit.Show(Common::Globals::ImageUrl() + profileUrl, kProfileMaxSize, Common::Globals::IMG_LOADING_COLOR);
}

void UI_ContentsUnit_UserProfile_Horizontal::ReturnCell() { poolUnit.Return(); }

void UI_ContentsUnit_UserProfile_Horizontal::OpenUserInfo(IGame& game, const std::string& nickName) {
  // A profile is found by its name.
  if (ETCExtension::IsNullOrWhiteSpace(nickName)) return;
  auto param = std::make_shared<OtherUserInfoStateParam>();
  param->nickName = nickName;
  PushOverCurrent<GameState::StateOtherUserInfo>(game, param);
}

std::unique_ptr<GameObject> UI_ContentsUnit_UserProfile_Horizontal::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kCellSize;
  auto* cell = root->AddComponent<UI_ContentsUnit_UserProfile_Horizontal>();
  GameObject* r = root.get();
  cell->imgProfile = WebPicture("ImgProfile", r, kProfilePlace, kProfileSize, cell->fitterProfile);
  cell->imgGrade = Icon("ImgGrade", r, kGradePlace, kGradeSize);
  cell->txtNickName = SizedLabel("TxtNickName", r, kNickNamePlace, kLabelSize);
  cell->txtLevel = SizedLabel("TxtLevel", r, kLevelPlace, kLabelSize);
  // Added after the pictures and labels, so that the button lies over them and takes the tap for
  // the whole cell.
  cell->btnProfile = CoverButton("BtnProfile", r);
  return root;
}

}  // namespace UI

namespace UI {

void UI_ContentsUnit_UserProfile_Horizontal::LoadImage() {}

void UI_ContentsUnit_UserProfile_Horizontal::ReturnPoolUnit() { poolUnit.Return(); }

void UI_ContentsUnit_UserProfile_Horizontal::OnEnable() {}

void UI_ContentsUnit_UserProfile_Horizontal::OnDisable() {}

void UI_ContentsUnit_UserProfile_Horizontal::ShowRank(int) {}

}  // namespace UI
