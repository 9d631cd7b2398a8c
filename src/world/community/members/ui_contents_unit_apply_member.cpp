#include "world/community/members/ui_contents_unit_apply_member.h"

#include "app/host/i_game.h"
#include "app/views/card_parts.h"
#include "app/views/extension_methods.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/ui_contents_unit_user_profile_horizontal.h"
#include "platform/log/debug.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/layout_element.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/layout_rebuilder.h"
#include "services/utilities/utilities.h"
#include "services/world/globals.h"

namespace UI {

namespace {

using parts::Place;
using parts::SizedLabel;
using platform::GameObject;
using platform::Vector2;

constexpr int kWaiting = 0;
constexpr int kAccepted = 1;
constexpr int kRefused = 2;

constexpr Vector2 kRowSize{1000, 260};
constexpr Vector2 kProfilePlace{-420, 40};
constexpr Vector2 kProfileSize{120, 120};
constexpr Vector2 kGradePlace{-320, 90};
constexpr Vector2 kGradeSize{40, 40};
constexpr Vector2 kNickNamePlace{-150, 90};
constexpr Vector2 kNickNameSize{300, 50};
constexpr Vector2 kTimePlace{350, 90};
constexpr Vector2 kTimeSize{200, 50};
constexpr Vector2 kMarkerPlace{350, 30};
constexpr Vector2 kMarkerSize{160, 50};
constexpr Vector2 kResizePlace{60, -10};
constexpr Vector2 kResizeSize{760, 200};
constexpr Vector2 kLineSize{760, 60};
constexpr Vector2 kButtonSize{200, 60};

void SetShown(GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

GameObject* Marker(const char* name, GameObject* parent, platform::Text*& label) {
  GameObject* marker = Place(name, parent, kMarkerPlace, kMarkerSize);
  label = SizedLabel("Text", marker, {}, kMarkerSize);
  return marker;
}

void SetLabel(platform::Text* label, const char* key) {
  if (label) label->text = TxtMgr::Get(key);
}

}  // namespace

void UI_ContentsUnit_Apply_Member::Awake() {
  LoopCellBase::Awake();
  SetLabel(txtReview, "On_Review");
  SetLabel(txtAccepted, "Apply_1");
  SetLabel(txtRefused, "Refuse");
  SetLabel(txtAccept, "Apply_1");
  SetLabel(txtRefuse, "Refuse");
  if (btnAccept)
    btnAccept->onClick().Subscribe(lifetime(), [this] {
      if (onClickAction) onClickAction(true, *this);
    });
  if (btnRefuse)
    btnRefuse->onClick().Subscribe(lifetime(), [this] {
      if (onClickAction) onClickAction(false, *this);
    });
  if (btnProfile) btnProfile->onClick().Subscribe(lifetime(), [this] { OnClickProfile(); });
}

void UI_ContentsUnit_Apply_Member::OnDestroy() {
  poolUnit.Return();
  LoopCellBase::OnDestroy();
}

void UI_ContentsUnit_Apply_Member::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  poolUnit.Bind(ui ? ui->GetWorld<IWorldStorage>() : nullptr, imgProfile, fitterProfile);
}

void UI_ContentsUnit_Apply_Member::OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) {
  index = idx;
  if (!iGameUI && iUI) InitAfterCreation(iUI);
  std::shared_ptr<WorldMemberProgressStructure> record = data ? data->Data<WorldMemberProgressStructure>() : nullptr;
  if (!record) {
    worldUserKey_ = -1;
    nickName_.clear();
    Debug::LogErrorFormat("[{0}]: invalid data!", idx);
    return;
  }
  SetData(*record);
}

void UI_ContentsUnit_Apply_Member::SetData(const WorldMemberProgressStructure& data) {
  worldUserKey_ = data.world_user_key;
  nickName_ = data.nick_nm;
  // The picture of the row shown before goes back first.
  poolUnit.Return();
  if (!ETCExtension::IsNullOrWhiteSpace(data.profile_url))
    poolUnit.Show(Common::Globals::ImageUrl() + data.profile_url, kProfileMaxSize, Common::Globals::IMG_LOADING_COLOR);
  if (imgGrade && iGameUI) imgGrade->sprite = iGameUI->GetUserGradeSprite(data.userlv);
  const bool blocked = data.user_block_type != 0;
  if (txtNickName) {
    txtNickName->text = blocked ? TxtMgr::Get("Blocked_Nickname") : data.nick_nm;
    txtNickName->color.a = blocked ? kBlockedAlpha : 1.f;
  }
  if (txtTime) txtTime->text = Utilities::GetPrevTimeFormat(data.create_dt);
  if (txtMessage) txtMessage->text = data.intro;
  ShowDecision(data.allow_yn);
  if (objResize) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(objResize->transform());
  isAdjustHeight_ = true;
}

void UI_ContentsUnit_Apply_Member::ShowDecision(int allow_yn) {
  SetShown(objReview, allow_yn == kWaiting);
  SetShown(objAccepted, allow_yn == kAccepted);
  SetShown(objRefused, allow_yn == kRefused);
  SetShown(objButtons, allow_yn == kWaiting);
  SetShown(objResult, allow_yn != kWaiting);
  if (allow_yn == kWaiting) return;
  if (allow_yn == kAccepted) {
    if (txtResult) txtResult->text = TxtMgr::Get("Apply");
  } else if (allow_yn == kRefused) {
    if (txtResult) txtResult->text = TxtMgr::Get("Reject");
  } else {
    Debug::LogErrorFormat("allow_yn:[{0}] is not managed value~!", allow_yn);
  }
}

void UI_ContentsUnit_Apply_Member::LateUpdate() {
  if (!isAdjustHeight_ || !objResize) return;
  isAdjustHeight_ = false;
  const float height = objResize->transform().sizeDelta.y + kHeightPadding;
  transform().sizeDelta.y = height;
  if (auto* layout = gameObject().GetComponent<platform::LayoutElement>()) layout->preferredHeight = height;
}

void UI_ContentsUnit_Apply_Member::ReturnCell() { poolUnit.Return(); }

void UI_ContentsUnit_Apply_Member::OnClickProfile() {
  // The real nickname, also for a blocked applicant whose row hides it.
  if (auto* game = dynamic_cast<IGame*>(iGameUI))
    UI_ContentsUnit_UserProfile_Horizontal::OpenUserInfo(*game, nickName_);
}

std::unique_ptr<GameObject> UI_ContentsUnit_Apply_Member::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kRowSize;
  auto* row = root->AddComponent<UI_ContentsUnit_Apply_Member>();
  root->AddComponent<platform::LayoutElement>()->preferredHeight = kRowSize.y;
  GameObject* r = root.get();
  row->imgProfile = parts::WebPicture("ImgProfile", r, kProfilePlace, kProfileSize, row->fitterProfile);
  row->btnProfile = row->imgProfile->gameObject().AddComponent<platform::Button>();
  row->imgGrade = parts::Icon("ImgGrade", r, kGradePlace, kGradeSize);
  row->txtNickName = SizedLabel("TxtNickName", r, kNickNamePlace, kNickNameSize);
  row->txtTime = SizedLabel("TxtTime", r, kTimePlace, kTimeSize);
  row->objReview = Marker("ObjReview", r, row->txtReview);
  row->objAccepted = Marker("ObjAccepted", r, row->txtAccepted);
  row->objRefused = Marker("ObjRefused", r, row->txtRefused);
  // The message and the line below it: the row grows with the message.
  row->objResize = Place("ObjResize", r, kResizePlace, kResizeSize);
  auto* group = row->objResize->AddComponent<platform::VerticalLayoutGroup>();
  group->childControlHeight = true;
  row->objResize->AddComponent<platform::ContentSizeFitter>()->verticalFit =
      platform::ContentSizeFitter::FitMode::PreferredSize;
  row->txtMessage = SizedLabel("TxtMessage", row->objResize, {}, kLineSize);
  row->objButtons = Place("ObjButtons", row->objResize, {}, kLineSize);
  row->btnAccept = parts::TextButton("BtnAccept", row->objButtons, {-110, 0}, kButtonSize, row->txtAccept);
  row->btnRefuse = parts::TextButton("BtnRefuse", row->objButtons, {110, 0}, kButtonSize, row->txtRefuse);
  row->objResult = Place("ObjResult", row->objResize, {}, kLineSize);
  row->txtResult = SizedLabel("TxtResult", row->objResult, {}, kLineSize);
  row->objResult->SetActive(false);
  return root;
}

}  // namespace UI
