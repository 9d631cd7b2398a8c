/*
 * Shows the signed-in user's profile block and opens the screens behind its buttons. Awake sets
 * the labels and tap handlers, Initialize connects the block to the host, and SetData and
 * SetLevelData then fill it from server replies. Two sources feed it: names, grade, level text and
 * restriction come from the replies, while the portrait and the experience bar are read from the
 * session. Initialize has to come before the data, because without the session the portrait stays
 * at its default and the bar does not move.
 */
#include "kit/main/ui_contents_my_info.h"

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/states/game_state_param.h"
#include "app/views/card_parts.h"
#include "app/views/template_parts.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "kit/levels/level_progress.h"
#include "kit/world/world_restriction_help.h"
#include "platform/text/format.h"
#include "services/world/globals.h"
#include "services/world/screen_routes.h"

namespace UI {

using platform::GameObject;
using platform::Vector2;

namespace {
constexpr float kWidth = 1000;
constexpr Vector2 kEditButtonSize{80, 80};
constexpr Vector2 kPortraitSize{160, 160};
constexpr Vector2 kLabelSize{560, 40};
constexpr Vector2 kBadgeSize{40, 40};
constexpr Vector2 kSliderSize{520, 24};
constexpr Vector2 kButtonSize{230, 40};
constexpr Vector2 kRestrictButtonSize{300, 40};

// What the restriction notice says for each kind of restriction.
struct RestrictionTexts {
  // Title and description are keys into the text table, looked up when the notice is shown.
  const char* title;
  const char* description;
  bool showsReason;
};
constexpr RestrictionTexts kAutomaticRestriction{"Title_Block_Auto_Single_Line", "Desc_Block_Auto_1", false};
constexpr RestrictionTexts kAdministratorRestriction{"Desc_Block_Admin", "Title_Block_Reason_Popup_Desc", true};

// Lets the callers fill a block whose tree lacks some of the labels.
void SetText(platform::Text* text, const std::string& value) {
  if (text) text->text = value;
}
}  // namespace

void UI_Contents_My_Info::Awake() {
  LoopCellBase::Awake();
  isLoopCell = false;
  SetText(textLevelInfoBtn, TxtMgr::Get("Btn_Level"));
  SetText(textMissionBtn, TxtMgr::Get("Btn_Mission_Achieve"));
  SetText(textEquipItemBtn, TxtMgr::Get("Btn_My_Item"));
  SetText(textSupportListBtn, TxtMgr::Get("Btn_Support_History"));
  SetText(textBalanceBtn, TxtMgr::Get("Btn_Balance_History"));
  SetText(textRestrictReasonBtn, TxtMgr::Get("Btn_Block_Reason"));
  SetText(textInquiryBtn, TxtMgr::Get("Btn_Block_Ask"));
  // Until the first SetData the block looks like that of an unrestricted account without a
  // picture.
  if (objRestrict) objRestrict->SetActive(false);
  if (objDefaultProfile) objDefaultProfile->SetActive(true);
  // onClickEdit is read at the tap, so the owner may set or change it after Awake.
  if (btnEdit)
    btnEdit->onClick().Subscribe(lifetime(), [this] {
      if (onClickEdit) onClickEdit();
    });
  // The handlers look up iGame_ at the tap because Initialize may come after Awake; a tap before
  // it does nothing. Each subscription is tied to the block's lifetime and needs no removal.
  if (btnEquipItem)
    btnEquipItem->onClick().Subscribe(lifetime(), [this] {
      if (iGame_) PushOverCurrent(*iGame_, eScreenTarget::MyItems, std::make_shared<LoadStateParam>());
    });
  if (btnSupportList)
    btnSupportList->onClick().Subscribe(lifetime(), [this] { OpenRoute(EGameState::SupportHistory); });
  // The missions screen opens on its first tab: a plain parameter, not the mission screen's own.
  if (btnMission)
    btnMission->onClick().Subscribe(lifetime(), [this] {
      if (iGame_) PushOverCurrent(*iGame_, eScreenTarget::Mission, std::make_shared<LoadStateParam>());
    });
  if (btnLevelSlider) btnLevelSlider->onClick().Subscribe(lifetime(), [this] { OnClickLevelInfo(); });
  if (btnLevelInfo) btnLevelInfo->onClick().Subscribe(lifetime(), [this] { OnClickLevelInfo(); });
  if (btnBalance) btnBalance->onClick().Subscribe(lifetime(), [this] { OpenRoute(EGameState::Balance); });
  if (btnRestrictReason) btnRestrictReason->onClick().Subscribe(lifetime(), [this] { OnClickRestrictReason(); });
  if (btnInquiry)
    btnInquiry->onClick().Subscribe(
        lifetime(), [this] { WorldRestrictionHelp::OpenInquiry(dynamic_cast<IGameApplication*>(iGame_)); });
}

void UI_Contents_My_Info::OnDestroy() {
  // The rented portrait goes back before the base class takes the cell down.
  poolUnit.Return();
  LoopCellBase::OnDestroy();
}

void UI_Contents_My_Info::Initialize(IGame* game) {
  // A null game does not use up the one initialization; a later call with a real one still works.
  if (isInitialize || !game) return;
  isInitialize = true;
  // Only a host with a user interface gets here. Without it there is no grade sprite.
  if (auto* ui = dynamic_cast<IGameUI*>(game)) InitAfterCreation(ui);
  iGame_ = game;
  iUser = game->GetWorld<IWorldUser>();
  iWorldStorage = game->GetWorld<IWorldStorage>();
  // The slot needs its storage and target before SetProfileImage asks it for a picture.
  poolUnit.Bind(iWorldStorage, texProfile, ratioFitter);
  // The value passed along is ignored: the bar also depends on the session's level, so both are
  // read again.
  if (iUser) iUser->ObservableExp().Subscribe(lifetime(), [this](const int&) { OnExpChanged(); });
}

void UI_Contents_My_Info::OpenRoute(EGameState id) {
  if (IWorldRouting* routing = iGame_ ? iGame_->GetWorld<IWorldRouting>() : nullptr)
    routing->Routes().OpenRoute(id, *routing, {});
}

void UI_Contents_My_Info::OnClickLevelInfo() {
  if (iGame_) PushOverCurrent(*iGame_, eScreenTarget::LevelDetail, std::make_shared<LoadStateParam>());
}

void UI_Contents_My_Info::OnClickRestrictReason() {
  // While an earlier hold is alive a new one comes back empty and the tap is dropped. The hold is
  // handed on with the request, so the latch is not freed merely because this method returns.
  TapLatch::Hold hold = reasonLatch_.TryHold();
  if (!hold) return;
  WorldRestrictionHelp::ShowReason(iGameUI, Ref(), eReportType::User, userKey, hold);
}

void UI_Contents_My_Info::SetData(const MyUserInfo_Ack& info) {
  // Kept for the restriction reason, which is asked for by this key.
  userKey = info.user_key;
  // Takes the picture from the session, not from this reply, so the session has to be up to date
  // before SetData runs.
  SetProfileImage();
  SetText(txtNickName, info.nick_nm);
  SetText(txtDescription, info.intro);
  if (imgGrade) imgGrade->sprite = iGameUI ? iGameUI->GetUserGradeSprite(info.lv) : nullptr;

  // 1 and 2 are the restricted kinds; 0 or any other value shows the normal profile.
  const RestrictionTexts* restriction = info.block_type == 1   ? &kAutomaticRestriction
                                        : info.block_type == 2 ? &kAdministratorRestriction
                                                               : nullptr;
  if (objProfile) objProfile->SetActive(!restriction);
  if (objRestrict) objRestrict->SetActive(restriction != nullptr);
  // An unrestricted account leaves the notice as it was: hidden with it.
  if (!restriction) return;
  SetText(textRestrictTitle, TxtMgr::Get(restriction->title));
  SetText(textRestrictDesc, TxtMgr::Get(restriction->description));
  // The block is reused, so this is set both ways: an automatic restriction after an
  // administrator's has to hide the button again.
  if (btnRestrictReason) btnRestrictReason->gameObject().SetActive(restriction->showsReason);
  if (btnInquiry) btnInquiry->gameObject().SetActive(true);
}

void UI_Contents_My_Info::SetLevelData(const UserLevelStructure& level) {
  SetText(txtLevel, platform::text::Format("Lv.{0}", level.lv));
  // The text above is the reply's level, while the bar uses the session's, so the two can differ
  // until the session catches up.
  OnExpChanged();
}

void UI_Contents_My_Info::RefreshUi() {
  SetProfileImage();
  if (iUser) SetText(txtDescription, iUser->UserDescription());
}

void UI_Contents_My_Info::SetProfileImage() {
  // The old picture goes back first, so that a user who now has none does not keep showing it.
  poolUnit.Return();
  const UserPrefs* user = iUser ? iUser->User() : nullptr;
  const std::string path = user ? user->profileUrl : std::string();
  // The default portrait covers the time until the picture is there; the callback below hides it.
  // With an empty path it simply stays.
  if (objDefaultProfile) objDefaultProfile->SetActive(true);
  if (path.empty()) return;
  poolUnit.Show(Common::Globals::ImageUrl() + path, kProfileMaxSize, std::nullopt, [this] {
    if (objDefaultProfile) objDefaultProfile->SetActive(false);
  });
}

void UI_Contents_My_Info::OnExpChanged() {
  // The bar follows the session, whatever the last reply said.
  const UserPrefs* user = iUser ? iUser->User() : nullptr;
  if (!user) return;
  // With level 3 running from 250 to 500, an experience of 375 gives a ratio of 0.5 and "50%". A
  // level without a next row fills the bar.
  const LevelProgress progress = UserLevelProgress(user->level, iUser->Exp());
  if (sliderExp) sliderExp->SetValue(progress.ratio);
  SetText(textExp, progress.percentText);
}

// The view's pointers lead into the tree that is returned, so they are good only as long as that
// tree lives. Awake sets the button labels through them, so they must be in place before it runs.
std::unique_ptr<GameObject> UI_Contents_My_Info::BuildTemplate() {
  using parts::Icon;
  using parts::Place;
  using parts::SizedLabel;
  using parts::TextButton;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {kWidth, kHeight};
  auto* view = root->AddComponent<UI_Contents_My_Info>();
  GameObject* r = root.get();

  GameObject* profile = Place("ObjProfile", r, {0, 80}, {kWidth, 240});
  view->objProfile = profile;
  view->texProfile = parts::WebPicture("TexProfile", profile, {-380, 20}, kPortraitSize, view->ratioFitter);
  view->objDefaultProfile = Place("ObjDefaultProfile", profile, {-380, 20}, kPortraitSize);
  // The placeholder is only a picture and takes no taps.
  view->objDefaultProfile->AddComponent<platform::Image>()->raycastTarget = false;
  view->txtNickName = SizedLabel("TxtNickName", profile, {0, 90}, kLabelSize);
  view->imgGrade = Icon("ImgGrade", profile, {-230, 40}, kBadgeSize);
  view->txtLevel = SizedLabel("TxtLevel", profile, {-120, 40}, {160, 40});
  GameObject* bar = Place("BtnLevelSlider", profile, {120, 40}, kSliderSize);
  bar->AddComponent<platform::Image>();
  view->btnLevelSlider = bar->AddComponent<platform::Button>();
  view->sliderExp = Place("SliderExp", bar, {}, kSliderSize)->AddComponent<platform::Slider>();
  view->textExp = SizedLabel("TextExp", profile, {420, 40}, {120, 40});
  view->txtDescription = SizedLabel("TxtDescription", profile, {0, -20}, {700, 80});
  // With a width of 1000 and a button of 80 this puts x at 420.
  GameObject* edit = Place("BtnEdit", profile, {kWidth / 2 - kEditButtonSize.x, 90}, kEditButtonSize);
  edit->AddComponent<platform::Image>();
  view->btnEdit = edit->AddComponent<platform::Button>();
  view->btnLevelInfo = TextButton("BtnLevelInfo", profile, {0, -90}, kButtonSize, view->textLevelInfoBtn);

  // It has the same place and size as the profile part, as SetData shows one or the other.
  GameObject* restrict = Place("ObjRestrict", r, {0, 80}, {kWidth, 240});
  view->objRestrict = restrict;
  view->textRestrictTitle = SizedLabel("TextRestrictTitle", restrict, {0, 70}, {900, 40});
  view->textRestrictDesc = SizedLabel("TextRestrictDesc", restrict, {0, 10}, {900, 80});
  view->btnRestrictReason =
      TextButton("BtnRestrictReason", restrict, {-170, -80}, kRestrictButtonSize, view->textRestrictReasonBtn);
  view->btnInquiry = TextButton("BtnInquiry", restrict, {170, -80}, kRestrictButtonSize, view->textInquiryBtn);

  // These four hang from the root and not from the profile part, so a restricted account keeps
  // them. Their centres are 250 apart and each is 230 wide, which leaves gaps of 20.
  view->btnMission = TextButton("BtnMission", r, {-375, -130}, kButtonSize, view->textMissionBtn);
  view->btnEquipItem = TextButton("BtnEquipItem", r, {-125, -130}, kButtonSize, view->textEquipItemBtn);
  view->btnSupportList = TextButton("BtnSupportList", r, {125, -130}, kButtonSize, view->textSupportListBtn);
  view->btnBalance = TextButton("BtnBalance", r, {375, -130}, kButtonSize, view->textBalanceBtn);
  return root;
}

// The parent owns the new block; the pointer returned is only for use. Without a parent nothing is
// built.
UI_Contents_My_Info* UI_Contents_My_Info::BuildUnder(GameObject* parent, std::string name) {
  if (!parent) return nullptr;
  std::unique_ptr<GameObject> tree = BuildTemplate();
  tree->SetName(std::move(name));
  return parent->Adopt(std::move(tree))->GetComponent<UI_Contents_My_Info>();
}

}  // namespace UI
