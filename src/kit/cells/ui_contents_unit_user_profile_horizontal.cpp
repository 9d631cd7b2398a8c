/*
 * Shows one user as a narrow cell with portrait, shortened name, level and rank medal, and opens
 * that user's profile on a tap. OnUpdateScroll accepts author and voter records; a rank record
 * comes in through its own SetData. Two fields outlive a draw: nickName_, which the tap reads, and
 * img_url_, which lets OnEnable load the portrait again after OnDisable has given it back. A
 * picture is requested through ShowProfile, which first returns the one held, so the cell holds at
 * most one at a time.
 */
#include "kit/cells/ui_contents_unit_user_profile_horizontal.h"

#include "app/host/i_game.h"
#include "app/views/card_parts.h"
#include "app/views/extension_methods.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/other_user_info_state_param.h"
#include "platform/log/debug.h"
#include "platform/text/format.h"
#include "platform/text/utf16.h"
#include "services/world/globals.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

using parts::CoverButton;
using parts::Icon;
using parts::Place;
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
constexpr Vector2 kRankPlace{-60, 110};
constexpr Vector2 kRankSize{50, 50};
constexpr Vector2 kFablemoorPlace{60, 110};
constexpr const char* kEllipsis = "...";

// The first characters of a longer name, then "...".
std::string ShortName(const std::string& name, size_t units) {
  // Length is counted in UTF-16 units, so a character outside the basic plane counts as two. With
  // units 3, "abc" stays as it is and "abcd" becomes "abc...": the dots come on top of the limit.
  if (platform::text::Utf16Length(name) <= units) return name;
  return platform::text::CutToUtf16Units(name, units) + kEllipsis;
}

}  // namespace

void UI_ContentsUnit_UserProfile_Horizontal::Awake() {
  LoopCellBase::Awake();
  if (imgProfile) {
    // Remembered before any picture is loaded, since the texture is later overwritten;
    // ReturnPoolUnit falls back to this one.
    textureDefault = imgProfile->texture;
    portraitObject_ = &imgProfile->gameObject();
  }
  if (btnProfile)
    btnProfile->onClick().Subscribe(lifetime(), [this] {
      // nickName_ is read when the tap happens, not when the handler is subscribed, so a reused
      // cell opens the user it shows now. Without iGame the tap does nothing.
      if (iGame) OpenUserInfo(*iGame, nickName_);
    });
}

void UI_ContentsUnit_UserProfile_Horizontal::OnEnable() {
  // Loads only when no picture is held and an address is kept. A cell enabled before its first
  // SetData, or after ReturnCell, has a blank address and requests nothing.
  if (!poolUnit.unit() && !ETCExtension::IsNullOrWhiteSpace(img_url_)) LoadImage();
}

// Gives the picture back while the cell is hidden but keeps img_url_, which OnEnable needs to
// fetch it again.
void UI_ContentsUnit_UserProfile_Horizontal::OnDisable() { ReturnPoolUnit(); }

void UI_ContentsUnit_UserProfile_Horizontal::OnDestroy() {
  ReturnCell();
  LoopCellBase::OnDestroy();
}

void UI_ContentsUnit_UserProfile_Horizontal::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  iWorldStorage = ui ? ui->GetWorld<IWorldStorage>() : nullptr;
  // The slot has to be bound before the first ShowProfile, so OnUpdateScroll runs this
  // initialisation ahead of SetData when the cell has no UI yet.
  poolUnit.Bind(iWorldStorage, imgProfile, fitterProfile);
  if (objFablemoor) objFablemoor->SetActive(false);
}

void UI_ContentsUnit_UserProfile_Horizontal::OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) {
  index = idx;
  if (!iGameUI && iUI) InitAfterCreation(iUI);
  // The author type is tried first, then the voter type; data of any other type, or none, is only
  // logged with its index.
  if (std::shared_ptr<AuthorInfoStructure> author = data ? data->Data<AuthorInfoStructure>() : nullptr)
    SetData(*author);
  else if (std::shared_ptr<WorldVoteUserStructure> voter = data ? data->Data<WorldVoteUserStructure>() : nullptr)
    SetData(*voter);
  else
    Debug::LogErrorFormat("UI_ContentsUnit_UserProfile_Horizontal - invalid data:{0}", idx);
}

void UI_ContentsUnit_UserProfile_Horizontal::ShowUser(const std::string& nickName, const std::string& profileUrl,
                                                      bool blocked, int level) {
  // Holds the real name even for a blocked user, whose label shows a substitute; the tap needs the
  // real one to find the profile.
  nickName_ = nickName;
  img_url_ = profileUrl;
  // LoadImage reads img_url_ and takes no argument, so the address must be stored before this
  // call.
  LoadImage();
  if (txtNickName) {
    // The substitute text for a blocked user is shortened by the same limit as a name.
    txtNickName->text = ShortName(blocked ? TxtMgr::Get("Blocked_Nickname") : nickName, kNickNameUnits);
    txtNickName->color.a = blocked ? kBlockedAlpha : 1.f;
  }
  if (txtLevel) txtLevel->text = platform::text::Format("Lv.{0}", level);
  if (imgGrade) imgGrade->sprite = iGameUI ? iGameUI->GetUserGradeSprite(level) : nullptr;
}

void UI_ContentsUnit_UserProfile_Horizontal::SetData(const AuthorInfoStructure& data) {
  ShowUser(data.nick_nm, data.profile_url, data.user_block_type != 0, data.lv);
  // An author has no rank; passing nullopt hides a medal left by a rank record shown earlier in
  // the same cell.
  ShowRank(std::nullopt);
}

void UI_ContentsUnit_UserProfile_Horizontal::SetData(const WorldVoteUserStructure& data) {
  nickName_ = data.nick_nm;
  // A voter's portrait is not kept for re-enabling; the address of the row shown before must not come back.
  img_url_.clear();
  // Calls ShowProfile directly, because LoadImage would read the address just cleared and leave
  // the portrait empty.
  ShowProfile(data.profile_url);
  if (txtNickName) {
    txtNickName->text = ShortName(data.nick_nm, kNickNameUnits);
    // Voters have no blocked state here, so full alpha is restored in case the previous user was
    // faded.
    txtNickName->color.a = 1.f;
  }
  // A voter's row carries no level: the cell shown before may have shown one.
  if (txtLevel) txtLevel->text.clear();
  if (imgGrade) imgGrade->sprite = nullptr;
  ShowRank(std::nullopt);
}

void UI_ContentsUnit_UserProfile_Horizontal::SetData(const WorldMemberRankStructure& data) {
  ShowUser(data.nick_nm, data.profile_url, data.user_block_type != 0, data.userlv);
  ShowRank(data.rank_Mod);
}

// No rank hides the medal and empties its number. A rank shows the medal, and the number is
// written only from 1 to kMaxNumberedRank: rank 1 reads "1", while rank 0 leaves the medal object
// active with an empty text.
void UI_ContentsUnit_UserProfile_Horizontal::ShowRank(std::optional<int> rank) {
  if (imgOutlineRank) {
    imgOutlineRank->gameObject().SetActive(rank.has_value());
    imgOutlineRank->sprite = rank && iGameUI ? iGameUI->GetUserRankSprite(*rank) : nullptr;
  }
  if (textOutlineRank)
    textOutlineRank->text =
        rank && *rank >= 1 && *rank <= kMaxNumberedRank ? platform::text::Format("{0}", *rank) : std::string();
}

void UI_ContentsUnit_UserProfile_Horizontal::LoadImage() {
  // A blank address leaves the empty portrait, never the one of the row shown before.
  if (ETCExtension::IsNullOrWhiteSpace(img_url_)) {
    ReturnPoolUnit();
    return;
  }
  ShowProfile(img_url_);
}

void UI_ContentsUnit_UserProfile_Horizontal::ShowProfile(const std::string& profileUrl) {
  // Comes before the blank check, so that a blank address also drops the previous user's picture
  // and ends on the default texture.
  ReturnPoolUnit();
  if (ETCExtension::IsNullOrWhiteSpace(profileUrl)) return;
  poolUnit.Show(Common::Globals::ImageUrl() + profileUrl, kProfileMaxSize);
  // The empty portrait shows until the picture arrives (a picture at hand has arrived already).
  if (platform::RawImage* portrait = Portrait(); portrait && !poolUnit.unit()) portrait->texture = textureDefault;
}

void UI_ContentsUnit_UserProfile_Horizontal::ReturnPoolUnit() {
  poolUnit.Return();
  // Once the picture is returned the portrait must stop showing it, so the default texture goes
  // back in. Portrait() can give null, hence the check.
  if (platform::RawImage* portrait = Portrait()) portrait->texture = textureDefault;
}

void UI_ContentsUnit_UserProfile_Horizontal::ReturnCell() {
  // Without this, enabling a returned cell would load the old user's picture again. This is the
  // difference from OnDisable, which keeps the address.
  img_url_.clear();
  ReturnPoolUnit();
}

// Reads no state of the cell: game and name both come in as arguments. A blank name pushes no
// screen.
void UI_ContentsUnit_UserProfile_Horizontal::OpenUserInfo(IGame& game, const std::string& nickName) {
  // A profile is found by its name.
  if (ETCExtension::IsNullOrWhiteSpace(nickName)) return;
  auto param = std::make_shared<OtherUserInfoStateParam>();
  param->nickName = nickName;
  PushOverCurrent(game, eScreenTarget::OtherUserInfo, param);
}

std::unique_ptr<GameObject> UI_ContentsUnit_UserProfile_Horizontal::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kCellSize;
  auto* cell = root->AddComponent<UI_ContentsUnit_UserProfile_Horizontal>();
  GameObject* r = root.get();
  // InitAfterCreation later binds this picture and its fitter to the picture slot.
  cell->imgProfile = WebPicture("ImgProfile", r, kProfilePlace, kProfileSize, cell->fitterProfile);
  cell->imgGrade = Icon("ImgGrade", r, kGradePlace, kGradeSize);
  cell->txtNickName = SizedLabel("TxtNickName", r, kNickNamePlace, kLabelSize);
  cell->txtLevel = SizedLabel("TxtLevel", r, kLevelPlace, kLabelSize);
  cell->imgOutlineRank = Icon("ImgOutlineRank", r, kRankPlace, kRankSize);
  // Placed under the medal icon, so ShowRank hides both by switching off the icon's object.
  cell->textOutlineRank = SizedLabel("TxtOutlineRank", &cell->imgOutlineRank->gameObject(), {}, kRankSize);
  // Starts hidden, so a cell that has not been given a rank shows no empty medal.
  cell->imgOutlineRank->gameObject().SetActive(false);
  cell->objFablemoor = Place("ObjFablemoor", r, kFablemoorPlace, kGradeSize);
  cell->btnProfile = CoverButton("BtnProfile", r);
  return root;
}

}  // namespace UI
