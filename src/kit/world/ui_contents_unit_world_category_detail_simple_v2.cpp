/*
 * Fills a reused list cell from either of two record types and keeps the rented cover picture in
 * step with the row. OnUpdateScroll stores the record, has Clear give the former picture back and
 * then has LoadImage ask for the new one through the storage taken from the UI. The choice is
 * written to the shared row as well as to the marker, so it outlasts the cell's reuse. Dispose,
 * and through it OnDestroy, gives the picture back by the same Clear.
 */
#include "kit/world/ui_contents_unit_world_category_detail_simple_v2.h"

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "platform/scene/game_object.h"
#include "services/world/globals.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr platform::Vector2 kImageSize{300, 300};
constexpr platform::Vector2 kChoiceSize{50, 50};

}  // namespace

void UI_ContentsUnit_World_CategoryDetail_Simple_V2::Awake() {
  LoopCellBase::Awake();
  if (btnDetail)
    btnDetail->onClick().Subscribe(lifetime(), [this] {
      if (onClickDetail) onClickDetail(this);
    });
}

void UI_ContentsUnit_World_CategoryDetail_Simple_V2::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  if (ui) iWorldStorage = ui->GetWorld<IWorldStorage>();
}

bool UI_ContentsUnit_World_CategoryDetail_Simple_V2::IsChoice() const { return goChoice && goChoice->activeSelf(); }

void UI_ContentsUnit_World_CategoryDetail_Simple_V2::OnUpdateScroll(int, const CellRow& data, IGameUI* iUI) {
  // If InitAfterCreation ran without a UI, the first row that brings one supplies the storage.
  if (!iWorldStorage && iUI) iWorldStorage = iUI->GetWorld<IWorldStorage>();
  if (!data) return;
  if (auto entry = data->Data<StudioWorldBuildingData>()) {
    scrlData = *entry;
    // CellData has to change before Select, which writes the flag through it. In the other order
    // the former row would receive this row's flag.
    CellData = data;
    Select(data->isSelected);
    Clear();
    LoadImage(entry->img_url);
    if (textTitle) textTitle->text = entry->title;
  } else if (auto detail = data->Data<HomeModuleWorldDetailStructure>()) {
    WorldDetailData = *detail;
    Clear();
    LoadImage(detail->img_url);
    if (textTitle) textTitle->text = detail->title;
  }
}

void UI_ContentsUnit_World_CategoryDetail_Simple_V2::LoadImage(const std::string& img_url) {
  if (img_url.empty()) return;
  // The fitter pointer is captured by value, so the callback does not go through the cell when the
  // picture arrives.
  poolUnit.Load(iWorldStorage, texCoverImage, img_url, kMaxImageSize, false,
                [fitter = ratioFitter](platform::RawImage&) {
                  if (fitter) fitter->SetAspectRatioFitter();
                });
}

void UI_ContentsUnit_World_CategoryDetail_Simple_V2::Select(bool isChoice) {
  if (CellData) CellData->isSelected = isChoice;
  if (goChoice) goChoice->SetActive(isChoice);
}

void UI_ContentsUnit_World_CategoryDetail_Simple_V2::Clear() {
  // Read before Return, which ends the hold. The tint is set only when a picture was held.
  const bool held = poolUnit.IsHeld();
  // Also when nothing is held yet: a picture still on its way for the row before goes back when it comes.
  poolUnit.Return();
  if (held && texCoverImage) texCoverImage->color = Common::Globals::IMG_LOADING_COLOR;
}

void UI_ContentsUnit_World_CategoryDetail_Simple_V2::Dispose(bool disposing) {
  // A second call, such as the one from OnDestroy after an explicit Dispose, ends here.
  if (Disposed()) return;
  if (disposing) Clear();
  LoopCellBase::Dispose(disposing);
}

void UI_ContentsUnit_World_CategoryDetail_Simple_V2::OnDestroy() { Dispose(true); }

std::unique_ptr<GameObject> UI_ContentsUnit_World_CategoryDetail_Simple_V2::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* cell = root->AddComponent<UI_ContentsUnit_World_CategoryDetail_Simple_V2>();
  GameObject* button = parts::Place("BtnDetail", root.get(), {}, kSize);
  button->AddComponent<platform::Image>();
  cell->btnDetail = button->AddComponent<platform::Button>();
  // The center lies at 360 / 2 - 300 / 2 = 30, which leaves a band 60 high below the picture; the
  // title at -150 is in its middle.
  GameObject* cover = parts::Place("TexCoverImage", root.get(), {0, kSize.y / 2 - kImageSize.y / 2}, kImageSize);
  cell->texCoverImage = cover->AddComponent<platform::RawImage>();
  cell->texCoverImage->color = Common::Globals::IMG_LOADING_COLOR;
  cell->ratioFitter = cover->AddComponent<ImageAspectRatioFitter>();
  cell->textTitle = parts::Label("TextTitle", root.get(), {0, -kSize.y / 2 + 30});
  cell->goChoice = parts::Place("GoChoice", root.get(), {kSize.x / 2 - 35, kSize.y / 2 - 35}, kChoiceSize);
  cell->goChoice->AddComponent<platform::Image>();
  cell->goChoice->SetActive(false);
  return root;
}

}  // namespace UI
