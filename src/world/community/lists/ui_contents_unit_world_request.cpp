/*
 * Shows one join request in a list cell. BuildTemplate makes the widgets and stores them in the
 * view's fields; Awake sets the texts that don't depend on the row and hooks up the tap.
 * InitAfterCreation supplies the storage that the picture load uses, so it has to run before rows
 * arrive. OnUpdateScroll then writes each row over the last one and keeps its world key for the
 * tap.
 */
#include "world/community/lists/ui_contents_unit_world_request.h"

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"
#include "services/utilities/utilities.h"
#include "services/world/globals.h"
#include "world/community/lists/world_home_route.h"

namespace UI {

namespace {
constexpr platform::Vector2 kSize{1000, 200};
constexpr float kPictureSide = 160;
constexpr platform::Vector2 kMarkerSize{140, 50};
}  // namespace

void UI_ContentsUnit_WorldRequest::Awake() {
  LoopCellBase::Awake();
  if (imgThumbnail) imgThumbnail->color = Common::Globals::IMG_LOADING_COLOR;
  if (btnWorld) btnWorld->onClick().Subscribe(lifetime(), [this] { OnClickWorld(); });
  if (textReview) textReview->text = TxtMgr::Get("On_Review");
  if (textAccept) textAccept->text = TxtMgr::Get("Apply_1");
  if (textReject) textReject->text = TxtMgr::Get("Refuse");
}

void UI_ContentsUnit_WorldRequest::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  if (ui) iWorldStorage = ui->GetWorld<IWorldStorage>();
}

void UI_ContentsUnit_WorldRequest::OnUpdateScroll(int idx, const CellRow& data, IGameUI*) {
  index = idx;
  // An empty row gives null here just as a row of another type does, and the return below comes
  // before any widget is touched.
  auto record = data ? data->Data<MyWorldMemberHistoryStructure>() : nullptr;
  if (!record) {
    Debug::LogErrorFormat("UI_ContentsUnit_WorldRequest - invalid data:{0}", idx);
    return;
  }
  WorldKey = record->world_key;
  poolUnit.Load(iWorldStorage, imgThumbnail, record->img_url, kMaxImageSize);
  if (textTitle) textTitle->text = record->title;
  if (textTime) textTime->text = Utilities::GetPrevTimeFormat(record->create_dt);
  if (textDetail) textDetail->text = record->intro;
  // At most one marker shows: 0 is review, 1 accepted, 2 refused, and any other value hides all
  // three. Each is set on every fill, so a reused cell drops its last row's marker.
  if (objReview) objReview->SetActive(record->allow_yn == 0);
  if (objAccept) objAccept->SetActive(record->allow_yn == 1);
  if (objReject) objReject->SetActive(record->allow_yn == 2);
}

void UI_ContentsUnit_WorldRequest::OnClickWorld() { WorldHomeRoute::Open(iGame, WorldKey); }

void UI_ContentsUnit_WorldRequest::OnDestroy() { poolUnit.Return(); }

std::unique_ptr<platform::GameObject> UI_ContentsUnit_WorldRequest::BuildTemplate() {
  using parts::Label;
  using parts::Place;
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_ContentsUnit_WorldRequest>();
  // The cell is 1000 wide, so left is -500 and the picture's centre lies at -500 + 80 + 20 = -400.
  const float left = -kSize.x / 2;
  view->imgThumbnail =
      Place("ImgThumbnail", root.get(), {left + kPictureSide / 2 + 20, 0}, {kPictureSide, kPictureSide})
          ->AddComponent<platform::RawImage>();
  const float textX = left + kPictureSide + 240;
  view->textTitle = Label("TxtTitle", root.get(), {textX, 50});
  view->textTime = Label("TxtTime", root.get(), {textX, 0});
  view->textDetail = Label("TxtDetail", root.get(), {textX, -50});
  view->btnWorld = Place("BtnWorld", root.get(), {}, kSize)->AddComponent<platform::Button>();
  // 500 - 70 - 20 = 410. The three markers share this spot, so two active at once would overlap.
  const platform::Vector2 markerAt{-left - kMarkerSize.x / 2 - 20, 0};
  view->objReview = Place("ObjReview", root.get(), markerAt, kMarkerSize);
  view->textReview = Label("TxtReview", view->objReview);
  view->objAccept = Place("ObjAccept", root.get(), markerAt, kMarkerSize);
  view->textAccept = Label("TxtAccept", view->objAccept);
  view->objReject = Place("ObjReject", root.get(), markerAt, kMarkerSize);
  view->textReject = Label("TxtReject", view->objReject);
  for (platform::GameObject* marker : {view->objReview, view->objAccept, view->objReject}) marker->SetActive(false);
  return root;
}

}  // namespace UI
