/*
 * Fills a board cell with one submitted page and keeps its portrait rented only while it is
 * needed. InitAfterCreation binds the picture slot and routes the card's taps to the board's
 * callbacks; each OnUpdateScroll then stores the row in Data and redraws from it. The portrait
 * follows Data through LoadPortrait, is given back on disable, recycling and destruction, and is
 * rented again on enable.
 */
#include "world/categories/ui_contents_unit_world_board.h"

#include "account/profile/state_other_user_info.h"
#include "app/host/i_game.h"
#include "app/views/card_parts.h"
#include "app/views/extension_methods.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/other_user_info_state_param.h"
#include "kit/world/ui_contents_unit_world_detail_info.h"
#include "platform/log/debug.h"
#include "platform/text/format.h"
#include "services/utilities/utilities.h"
#include "services/world/globals.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

using parts::Icon;
using parts::Place;
using parts::SizedLabel;
using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kSize{360, 640};
constexpr Vector2 kPortraitSize{80, 80};
constexpr Vector2 kGradeSize{30, 30};
constexpr Vector2 kLabelSize{200, 36};
constexpr Vector2 kMarkerSize{100, 36};
// Centre line of the portrait: 640 / 2 - 80 / 2 = 280, which puts its top edge at 320, the top of
// the board.
constexpr float kHeaderTop = kSize.y / 2 - kPortraitSize.y / 2;
constexpr int kAccepted = 1;
constexpr int kRejected = 2;

}  // namespace

void UI_ContentsUnit_World_Board::Awake() {
  LoopCellBase::Awake();
  // Remembers the template's picture before a portrait replaces it; LoadPortrait and
  // ReturnPortrait put it back from here.
  if (imgPortrait) defaultPortrait = imgPortrait->texture;
  if (btnPortrait)
    btnPortrait->onClick().Subscribe(lifetime(), [this] {
      // A profile is found by its name.
      if (!Data || ETCExtension::IsNullOrWhiteSpace(Data->nick_nm) || !iGame) return;
      auto param = std::make_shared<OtherUserInfoStateParam>();
      param->nickName = Data->nick_nm;
      PushOverCurrent<GameState::StateOtherUserInfo>(*iGame, param);
    });
}

void UI_ContentsUnit_World_Board::OnDestroy() {
  poolUnit.Return();
  LoopCellBase::OnDestroy();
}

void UI_ContentsUnit_World_Board::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  iWorldStorage = ui ? ui->GetWorld<IWorldStorage>() : nullptr;
  poolUnit.Bind(iWorldStorage, imgPortrait, fitterPortrait);
  if (!info) return;
  info->InitAfterCreation(ui);
  info->SetActiveManageInfo(false);
  // The approval button is how the owner decides from the board.
  info->SetActiveConfirm(true);
  // The card reports itself, while listeners expect the board, so both handlers pass this instead.
  // They look up the board's callback at tap time, so the list may set it after this call.
  info->onClickSeeMore = [this](UI_ContentsUnit_World_Detail_Info*) {
    if (onClickSeeMore) onClickSeeMore(this);
  };
  info->onClickConfirm = [this](UI_ContentsUnit_World_Detail_Info*) {
    if (onClickAction) onClickAction(this);
  };
}

void UI_ContentsUnit_World_Board::OnUpdateScroll(int idx, const CellRow& data, IGameUI*) {
  index = idx;
  auto record = data ? data->Data<WorldDetailStructure>() : nullptr;
  if (!record) {
    // With Data empty, a portrait tap does nothing and OnEnable has no portrait to rent.
    Data.reset();
    WorldListDetailKey = -1;
    Debug::LogErrorFormat("[{0}]: invalid data!", idx);
    return;
  }
  // Stored before LoadPortrait, which takes the address from Data and not from the row.
  Data = *record;
  WorldListDetailKey = record->world_list_detail_key;
  LoadPortrait();
  if (textCategory) textCategory->text = TxtMgr::Get("World_Category_title", record->title);
  if (imgGrade) imgGrade->sprite = iGameUI ? iGameUI->GetUserGradeSprite(record->lv) : nullptr;
  if (textNickName) textNickName->text = record->nick_nm;
  if (textTime)
    textTime->text = Utilities::GetPrevTimeFormat(record->isComplete ? record->allow_dt : record->create_dt);
  ShowState(record->allow_yn);
  if (info) info->SetData(*record);
}

void UI_ContentsUnit_World_Board::LoadPortrait() {
  // Gives the previous writer's portrait back first, so a reused cell doesn't keep showing it for
  // the new row.
  ReturnPortrait();
  if (Data && !ETCExtension::IsNullOrWhiteSpace(Data->profile_url))
    poolUnit.Show(Common::Globals::ImageUrl() + Data->profile_url, kPortraitMaxSize);
  // The default picture shows until the portrait arrives (a portrait at hand has arrived already).
  if (imgPortrait && !poolUnit.unit()) imgPortrait->texture = defaultPortrait;
}

void UI_ContentsUnit_World_Board::ReturnPortrait() {
  poolUnit.Return();
  if (imgPortrait) imgPortrait->texture = defaultPortrait;
}

void UI_ContentsUnit_World_Board::OnEnable() {
  // OnDisable emptied the slot but left Data, so the same portrait can be rented again. A slot
  // that still holds a unit is left alone.
  if (!poolUnit.unit()) LoadPortrait();
}

void UI_ContentsUnit_World_Board::OnDisable() { poolUnit.Return(); }

void UI_ContentsUnit_World_Board::ShowState(int allowYn) {
  // Every value other than 1 and 2 counts as under review, so exactly one of the three markers is
  // on.
  if (objReview) objReview->SetActive(allowYn != kAccepted && allowYn != kRejected);
  if (objAccept) objAccept->SetActive(allowYn == kAccepted);
  if (objReject) objReject->SetActive(allowYn == kRejected);
}

// Changes the view alone: allow_yn in Data keeps its value, and the next OnUpdateScroll shows
// whatever its row says. SetDecide(false) shows state 2, rejected.
void UI_ContentsUnit_World_Board::SetDecide(bool isAccept) {
  ShowState(isAccept ? kAccepted : kRejected);
  if (info) info->SetDecide(isAccept);
}

void UI_ContentsUnit_World_Board::ReturnCell() {
  ReturnPortrait();
  if (info) info->ReturnCell();
}

std::unique_ptr<GameObject> UI_ContentsUnit_World_Board::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_ContentsUnit_World_Board>();
  GameObject* r = root.get();
  // -180 + 40 = -140, so the portrait spans -180 to -100 and touches the left edge.
  const float left = -kSize.x / 2 + kPortraitSize.x / 2;
  view->imgPortrait = parts::WebPicture("ImgPortrait", r, {left, kHeaderTop}, kPortraitSize, view->fitterPortrait);
  view->btnPortrait = parts::CoverButton("BtnPortrait", &view->imgPortrait->gameObject());
  view->imgGrade = Icon("ImgGrade", r, {left + kPortraitSize.x, kHeaderTop + 20}, kGradeSize);
  view->textNickName = SizedLabel("TxtNickName", r, {40, kHeaderTop + 20}, kLabelSize);
  view->textTime = SizedLabel("TxtTime", r, {40, kHeaderTop - 20}, kLabelSize);
  // The three markers share one place at the right edge, centred at 180 - 50 = 130. The template
  // starts with review showing.
  view->objReview = Place("ObjReview", r, {kSize.x / 2 - kMarkerSize.x / 2, kHeaderTop}, kMarkerSize);
  view->objAccept = Place("ObjAccept", r, {kSize.x / 2 - kMarkerSize.x / 2, kHeaderTop}, kMarkerSize);
  view->objReject = Place("ObjReject", r, {kSize.x / 2 - kMarkerSize.x / 2, kHeaderTop}, kMarkerSize);
  view->objAccept->SetActive(false);
  view->objReject->SetActive(false);
  view->textCategory = SizedLabel("TxtCategory", r, {0, kHeaderTop - kPortraitSize.y / 2 - 30}, kLabelSize);
  view->info = UI_ContentsUnit_World_Detail_Info::BuildUnder(r, "Info");
  // Half the card's height above the bottom edge at -320, so the card sits flush with the bottom
  // of the board.
  view->info->transform().anchoredPosition = {0, -kSize.y / 2 + UI_ContentsUnit_World_Detail_Info::kSize.y / 2};
  return root;
}

}  // namespace UI
