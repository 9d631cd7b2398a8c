/*
 * Drives a cover tile that puts off its picture request until it overlaps the page. Set stores the
 * data and starts a routine, which polls LiesOverPage and then loads through unit; OnDestroy gives
 * the image back. The selection mark runs apart from loading: Activate and Deactivate switch it,
 * and IsReady reads its state.
 */
#include "writing/editor/legacy/ui_contents_upload_cover_unit.h"

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/extension_methods.h"
#include "app/views/template_parts.h"
#include "platform/scene/aspect_ratio_fitter.h"
#include "services/utilities/utilities.h"

namespace {

constexpr platform::Vector2 kTileSize{200, 300};
constexpr platform::Vector2 kMarkSize{48, 48};

}  // namespace

namespace UI {

using platform::GameObject;

void UI_Contents_Upload_Cover_Unit::Awake() {
  Base::Awake();
  if (goSlct) goSlct->SetActive(false);
  if (imgCover) rtCover = &imgCover->transform();
}

void UI_Contents_Upload_Cover_Unit::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (ui) iStorage = ui->GetWorld<IWorldStorage>();
}

// Stopping the earlier routine first leaves one waiter at a time, so two calls made before the
// tile shows lead to one request, for the newer Data.
void UI_Contents_Upload_Cover_Unit::Set(const IllustUrlStructure& data) {
  Data = data;
  loading_.Stop();
  loading_ = StartRoutine(LoadWhenShown());
}

// Without a page or a cover rect the answer is false, so LoadWhenShown goes on waiting instead of
// failing.
bool UI_Contents_Upload_Cover_Unit::LiesOverPage() const {
  if (!iGameUI || !rtCover) return false;
  return RectTransformExtensions::Overlaps(*rtCover, iGameUI->PageRectTransform());
}

platform::Routine UI_Contents_Upload_Cover_Unit::LoadWhenShown() {
  // Tiles beside the page wait: a strip loads its pictures as they scroll in. A tile just added has its place
  // once the layout is rebuilt at the end of the frame.
  co_await platform::NextFrame();
  auto shown = [this] { return LiesOverPage(); };
  co_await platform::Until(shown);
  if (unit.IsHeld() || !imgCover) co_return;
  // Read after the wait, when layout has given the tile its height, and captured by value for the
  // callback.
  const float tileHeight = transform().rect().height;
  unit.Load(iStorage, imgCover, Data.img_url, kMaxSize, false, [this, tileHeight](platform::RawImage& image) {
    Utilities::SetAspectRatioFitter(&image, platform::AspectRatioFitter::AspectMode::HeightControlsWidth, tileHeight);
    if (rtCover) rtCover->sizeDelta.y = tileHeight;
  });
}

void UI_Contents_Upload_Cover_Unit::Activate() {
  if (goSlct) goSlct->SetActive(true);
}

void UI_Contents_Upload_Cover_Unit::Deactivate() {
  if (goSlct) goSlct->SetActive(false);
}

void UI_Contents_Upload_Cover_Unit::OnDestroy() {
  unit.Return();
  Base::OnDestroy();
}

std::unique_ptr<GameObject> UI_Contents_Upload_Cover_Unit::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kTileSize;
  root->AddComponent<platform::Image>();
  auto* button = root->AddComponent<platform::Button>();
  GameObject* cover = parts::Place("ImgCover", root.get(), {}, kTileSize);
  auto* image = cover->AddComponent<platform::RawImage>();
  GameObject* mark = parts::Place("GoSlct", root.get(), {kTileSize.x / 2 - 30, kTileSize.y / 2 - 30}, kMarkSize);
  mark->AddComponent<platform::Image>();
  // The mark starts hidden, as Awake also leaves it, so IsReady is false until Activate is called.
  mark->SetActive(false);
  auto* view = root->AddComponent<UI_Contents_Upload_Cover_Unit>();
  view->btnSlct = button;
  view->goSlct = mark;
  view->imgCover = image;
  view->rtCover = &cover->transform();
  return root;
}

}  // namespace UI
