/*
 * Fills one reused row of a review list with a submitted page: its sender, a time, a mark and a
 * detail card. BuildTemplate makes the object tree, Awake sets the fixed texts and forwards the
 * card's clicks, and InitAfterCreation hands the UI to the picture slot and the card.
 * OnUpdateScroll then passes a record to SetData, which keeps a copy, so a click handler needs
 * only the row to find the key and data. Row data without a record clears the row instead.
 */
#include "world/community/members/ui_contents_unit_apply_world.h"

#include "app/host/i_game.h"
#include "app/views/card_parts.h"
#include "app/views/extension_methods.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/ui_contents_unit_user_profile_horizontal.h"
#include "kit/world/ui_contents_unit_world_detail_info.h"
#include "platform/log/debug.h"
#include "platform/text/format.h"
#include "services/utilities/utilities.h"
#include "services/world/globals.h"

namespace UI {

namespace {

using parts::Icon;
using parts::Place;
using parts::SizedLabel;
using parts::WebPicture;
using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kRowSize{1000, 640};
constexpr Vector2 kProfilePlace{-420, 250};
constexpr Vector2 kProfileSize{100, 100};
constexpr Vector2 kGradePlace{-340, 220};
constexpr Vector2 kGradeSize{36, 36};
constexpr Vector2 kCategoryPlace{-150, 280};
constexpr Vector2 kNickNamePlace{-150, 230};
constexpr Vector2 kTimePlace{330, 280};
// The three marks share this place, since SetData shows at most one of them.
constexpr Vector2 kMarkPlace{330, 230};
constexpr Vector2 kLabelSize{300, 44};
constexpr Vector2 kCardPlace{0, -40};

// The allow_yn values SetData tests for; a record with a value outside them shows no mark.
constexpr int32_t kWaiting = 0;
constexpr int32_t kApproved = 1;
constexpr int32_t kRefused = 2;

GameObject* Node(platform::Component* part) { return part ? &part->gameObject() : nullptr; }

}  // namespace

void UI_ContentsUnit_Apply_World::Awake() {
  LoopCellBase::Awake();
  if (txtReview) txtReview->text = TxtMgr::Get("On_Review");
  if (txtApproved) txtApproved->text = TxtMgr::Get("Apply_1");
  if (txtRefused) txtRefused->text = TxtMgr::Get("Refuse");
  if (btnProfile)
    btnProfile->onClick().Subscribe(lifetime(), [this] {
      // The name is read at the tap, not when the handler is wired, so a reused row opens the
      // member of its latest record.
      if (iGameUI && !nickName_.empty()) UI_ContentsUnit_UserProfile_Horizontal::OpenUserInfo(*iGameUI, nickName_);
    });
  if (unitCard) {
    // The review shows the card's confirm area and neither likes nor comments.
    unitCard->SetActiveConfirm(true);
    unitCard->SetActiveManageInfo(false);
    // The row's own callbacks are looked up at the click, so the page may set them after Awake;
    // while one is unset, its click does nothing.
    unitCard->onClickConfirm =
        platform::BindToOwner<UI_ContentsUnit_World_Detail_Info*>(Ref(), [this](UI_ContentsUnit_World_Detail_Info*) {
          if (onClickConfirm) onClickConfirm(*this);
        });
    unitCard->onClickSeeMore =
        platform::BindToOwner<UI_ContentsUnit_World_Detail_Info*>(Ref(), [this](UI_ContentsUnit_World_Detail_Info*) {
          if (onClickSeeMore) onClickSeeMore(*this);
        });
  }
}

void UI_ContentsUnit_Apply_World::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  poolUnit.Bind(ui ? ui->GetWorld<IWorldStorage>() : nullptr, imgProfile, fitterProfile);
  if (unitCard) unitCard->InitAfterCreation(ui);
}

void UI_ContentsUnit_Apply_World::OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) {
  index = idx;
  // A row that has no UI yet takes the list's here, before SetData needs it for the grade sprite.
  if (!iGameUI && iUI) InitAfterCreation(iUI);
  std::shared_ptr<WorldDetailStructure> record = data ? data->Data<WorldDetailStructure>() : nullptr;
  if (!record) {
    Clear();
    Debug::LogError(platform::text::Format("[{0}]: invalid data!", idx));
    return;
  }
  SetData(*record);
}

void UI_ContentsUnit_Apply_World::SetData(const WorldDetailStructure& data) {
  data_ = data;
  worldListDetailKey_ = data.world_list_detail_key;
  // Keeps the real name even for a blocked member: only the label below is replaced, so the
  // portrait tap still has a name to open.
  nickName_ = data.nick_nm;
  // The portrait of the row's last record goes back before the new one is asked for.
  poolUnit.Return();
  if (!ETCExtension::IsNullOrWhiteSpace(data.profile_url))
    poolUnit.Show(Common::Globals::ImageUrl() + data.profile_url, kProfileMaxSize, Common::Globals::IMG_LOADING_COLOR);
  if (txtCategory) txtCategory->text = TxtMgr::Get("World_Category_title", data.title);
  if (imgGrade) imgGrade->sprite = iGameUI ? iGameUI->GetUserGradeSprite(data.lv) : nullptr;
  const bool blocked = data.user_block_type != 0;
  if (txtNickName) {
    txtNickName->text = blocked ? TxtMgr::Get("Blocked_Nickname") : data.nick_nm;
    // Set in both cases because rows are reused: the 1 undoes the 0.3 left by a blocked member
    // shown here before.
    txtNickName->color.a = blocked ? kBlockedAlpha : 1.f;
  }
  // The page sets isComplete on the records of its decided list; those show the time of the
  // decision, the others their creation time.
  if (txtTime) txtTime->text = Utilities::GetPrevTimeFormat(data.isComplete ? data.allow_dt : data.create_dt);
  if (objReview) objReview->SetActive(data.allow_yn == kWaiting);
  if (objApproved) objApproved->SetActive(data.allow_yn == kApproved);
  if (objRefused) objRefused->SetActive(data.allow_yn == kRefused);
  // The card shows the page and its confirm, enabled only while the page waits.
  if (unitCard) unitCard->SetData(data);
}

// Leaves the page nothing to act on: it ignores a confirm from a row with a negative key and a
// see-more from a row without data.
void UI_ContentsUnit_Apply_World::Clear() {
  data_.reset();
  worldListDetailKey_ = -1;
}

void UI_ContentsUnit_Apply_World::ReturnCell() {
  poolUnit.Return();
  if (unitCard) unitCard->ReturnCell();
}

void UI_ContentsUnit_Apply_World::OnDestroy() {
  // Return has to cope with a slot that shows nothing: this call may follow ReturnCell, and
  // SetData makes one before the first picture.
  poolUnit.Return();
  LoopCellBase::OnDestroy();
}

std::unique_ptr<GameObject> UI_ContentsUnit_Apply_World::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kRowSize;
  auto* row = root->AddComponent<UI_ContentsUnit_Apply_World>();
  GameObject* r = root.get();
  row->imgProfile = WebPicture("ImgProfile", r, kProfilePlace, kProfileSize, row->fitterProfile);
  row->btnProfile = Node(row->imgProfile)->AddComponent<platform::Button>();
  row->imgGrade = Icon("ImgGrade", r, kGradePlace, kGradeSize);
  row->txtCategory = SizedLabel("TxtCategory", r, kCategoryPlace, kLabelSize);
  row->txtNickName = SizedLabel("TxtNickName", r, kNickNamePlace, kLabelSize);
  row->txtTime = SizedLabel("TxtTime", r, kTimePlace, kLabelSize);
  row->objReview = Place("ObjReview", r, kMarkPlace, kLabelSize);
  row->txtReview = parts::Label("TxtReview", row->objReview);
  row->objApproved = Place("ObjApproved", r, kMarkPlace, kLabelSize);
  row->txtApproved = parts::Label("TxtApproved", row->objApproved);
  row->objRefused = Place("ObjRefused", r, kMarkPlace, kLabelSize);
  row->txtRefused = parts::Label("TxtRefused", row->objRefused);
  row->unitCard = UI_ContentsUnit_World_Detail_Info::BuildUnder(r, "UnitCard");
  row->unitCard->transform().anchoredPosition = kCardPlace;
  return root;
}

}  // namespace UI
