/*
 * Keeps the widgets of one page of a world home, together with the page's background and the drop
 * zone they are placed on. Initialize comes first, since it supplies the services and the picture
 * storage that the other methods pass on. Widgets then enter through AddWidget, which gives each
 * its row, any stored record and a position before listing it. The list only borrows its widgets;
 * DestoryWidget is the way to both unlist and destroy one. The background comes from a stored
 * picture or from a catalogue asset, and shownBgName remembers which is up.
 */
#include "world/home/widgets/ui_widget_page.h"

#include <algorithm>

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "content/assets/asset_manager.h"
#include "content/tables/data_manager.h"
#include "content/tables/data_rows.h"
#include "kit/world/world_image_address.h"
#include "platform/scene/widgets.h"
#include "world/home/drop_zone.h"
#include "world/home/widgets/abstract_widget.h"

namespace UI {

namespace {
// True for an empty string and for one made only of ASCII spaces. The bytes are read as unsigned,
// so the bytes of UTF-8 text are above the tested range and count as content.
bool IsBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}
}  // namespace

void UI_Widget_Page::Initialize(IGame* game, IWorldHome* home) {
  uiService = dynamic_cast<IGameUI*>(game);
  storage = game ? game->GetWorld<IWorldStorage>() : nullptr;
  iWorldHome = home;
  bgPicture.Bind(storage, imgBg, fitterBg);
  // The background covers the scroller's viewport, the page's grandparent.
  platform::GameObject* parent = gameObject().parent();
  // If the page is not yet under a viewport, the background keeps the size its template gave it.
  platform::GameObject* viewport = parent ? parent->parent() : nullptr;
  if (imgBg && viewport) imgBg->transform().sizeDelta = viewport->transform().rect().size();
  if (fitterBg) fitterBg->Initialize(1);
}

void UI_Widget_Page::AddWidget(AbstractWidget* widget, std::shared_ptr<const WorldWidgetData> row, int x, int y) {
  if (!widget) return;
  widget->Initialize(uiService, iWorldHome);
  widget->SetData(std::move(row));
  widget->SetPage(this);
  // A widget whose place is refused is put off the grid at the same coordinates and still listed,
  // so it is not lost from the page.
  if (!widget->SetPosition(x, y, false, false)) widget->PlaceOffGrid(x, y);
  AddWidget(widget);
}

void UI_Widget_Page::AddWidget(AbstractWidget* widget, std::shared_ptr<const WorldWidgetData> row,
                               const WidgetSaveData& record) {
  if (!widget) return;
  widget->Initialize(uiService, iWorldHome);
  widget->SetData(std::move(row));
  // The record goes in after the row, because its stored values replace what the row has set.
  widget->SetData(record);
  widget->SetPage(this);
  if (!widget->SetPosition(record.position.x, record.position.y, false, false))
    widget->PlaceOffGrid(record.position.x, record.position.y);
  AddWidget(widget);
}

void UI_Widget_Page::AddWidget(AbstractWidget* widget) {
  if (widget && std::find(widgets.begin(), widgets.end(), widget) == widgets.end()) widgets.push_back(widget);
}

void UI_Widget_Page::RemoveWidget(AbstractWidget* widget) {
  auto it = std::find(widgets.begin(), widgets.end(), widget);
  if (it == widgets.end()) return;
  widgets.erase(it);
  // Only a widget that was on this page's list frees its cells. The object itself lives on, so it
  // can move elsewhere.
  if (dropZone) dropZone->ClearWidgetID(widget->ID());
}

void UI_Widget_Page::DestoryWidget(AbstractWidget* widget) {
  if (!widget) return;
  // Unlisted first, so the page never holds a pointer to a destroyed widget.
  RemoveWidget(widget);
  platform::GameObject::Destroy(&widget->gameObject());
}

bool UI_Widget_Page::HasWidget(int widgetType) const {
  return std::any_of(widgets.begin(), widgets.end(),
                     [&](AbstractWidget* w) { return w->TableData() && w->TableData()->type == widgetType; });
}

bool UI_Widget_Page::HasImmutableWidget() const {
  return std::any_of(widgets.begin(), widgets.end(), [](AbstractWidget* w) { return w->IsImmutable(); });
}

void UI_Widget_Page::CancelDrag_AllWidgets() {
  // Loops over a copy, so a widget that joins or leaves the page during the call cannot invalidate
  // the loop.
  const std::vector<AbstractWidget*> now = widgets;
  for (AbstractWidget* w : now) w->CancelDrag(w->IsDragging());
  PutZoneBehindWidgets();
}

void UI_Widget_Page::SetEditMode(bool isEditMode, bool isResetPosition) {
  const std::vector<AbstractWidget*> now = widgets;
  for (AbstractWidget* w : now) w->SetEditMode(isEditMode, isResetPosition);
  PutZoneBehindWidgets();
}

void UI_Widget_Page::SetSelected(AbstractWidget* widget) {
  // Passing null deselects every widget.
  for (AbstractWidget* w : widgets) w->SetSelected(w == widget);
}

void UI_Widget_Page::SetDebug(bool isShow) {
  if (dropZone) dropZone->SetDebug(isShow);
}

// Puts the zone just after the background, or first when there is none directly under the page, so
// widgets stay in front of it.
void UI_Widget_Page::PutZoneBehindWidgets() {
  if (!dropZone) return;
  const int behind =
      imgBg && imgBg->gameObject().parent() == &gameObject() ? imgBg->gameObject().GetSiblingIndex() + 1 : 0;
  dropZone->gameObject().SetSiblingIndex(behind);
}

void UI_Widget_Page::SetBg(const std::string& url, int tableKey) {
  SetBgInfo(url, tableKey);
  // Without a stored picture the catalogue row for tableKey is used. A key of 0 or less, or one
  // with no row, falls back to the default background.
  if (url.empty() || IsBlank(url)) {
    const auto& table = DataManager::Instance().WorldWidgetData();
    std::shared_ptr<const WorldWidgetData> row = tableKey > 0 ? table.Get(tableKey) : nullptr;
    if (!row) row = table.Get(kDefaultBgTableKey);
    SetBgFromAsset(row);
    return;
  }
  shownBgName.clear();
  SetActiveBg(true, false);
  // A stored path that is not a plain relative path is kept as the page's own but never fetched.
  if (auto address = WorldImageAddress::Of(url)) {
    bgPicture.Show(*address, kBgMaxSize);
    shownBgName = url;
  } else {
    bgPicture.Return();
  }
}

void UI_Widget_Page::SetBgFromAsset(std::shared_ptr<const WorldWidgetData> row) {
  if (!row) return;
  const std::string image(row->image);
  // The same asset is not loaded twice while its texture is still up.
  if (!shownBgName.empty() && shownBgName == image && TextureBG()) return;
  bgPicture.Return();
  std::shared_ptr<platform::Texture> texture = AssetManager::Instance().LoadTexture(image);
  if (!texture) return;
  shownBgName = image;
  SetBg(std::move(texture));
}

void UI_Widget_Page::SetBg(std::shared_ptr<platform::Texture> texture) {
  SetActiveBg(true, false);
  if (!imgBg) return;
  imgBg->texture = std::move(texture);
  imgBg->color = platform::Color::White();
  // Runs after the texture is set, because the aspect ratio depends on it.
  if (fitterBg) fitterBg->SetAspectRatioFitter();
}

void UI_Widget_Page::SetBgInfo(const std::string& url, int tableKey) {
  bgImageUrl = url;
  bgTableKey = tableKey;
}

void UI_Widget_Page::SetActiveBg(bool isActive, bool isClearBg) {
  if (!imgBg) return;
  imgBg->gameObject().SetActive(isActive);
  // Hiding without isClearBg keeps the picture for the next time. Clearing also forgets its name,
  // so SetBgFromAsset loads it again.
  if (!isActive && isClearBg) {
    bgPicture.Return();
    imgBg->texture = nullptr;
    shownBgName.clear();
  }
}

std::shared_ptr<platform::Texture> UI_Widget_Page::TextureBG() const { return imgBg ? imgBg->texture : nullptr; }

void UI_Widget_Page::OnDestroy() {
  // Gives the rented picture back before the base class tears the page down.
  bgPicture.Return();
  Base::OnDestroy();
}

// The caller owns the returned tree; the view's pointers into it are only borrowed. The background
// is created before the drop zone.
std::unique_ptr<platform::GameObject> UI_Widget_Page::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kPageSize;
  auto* view = root->AddComponent<UI_Widget_Page>();
  platform::GameObject* bg = platform::GameObject::Create("ImgBg", root.get());
  bg->transform().sizeDelta = kPageSize;
  view->imgBg = bg->AddComponent<platform::RawImage>();
  view->fitterBg = bg->AddComponent<ImageAspectRatioFitter>();
  view->dropZone = DropZone::BuildUnder(root.get());
  return root;
}

}  // namespace UI
