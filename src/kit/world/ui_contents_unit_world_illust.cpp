/*
 * Fills one picture tile either by renting from an image store or with a texture handed in, and
 * forwards taps on it. Both ways of filling store the new address and handler, then give back any
 * earlier rental before touching the image. A rented picture arrives later through a callback that
 * keeps the rental in unit_, and ReturnRented is the single place that gives it back. The click
 * subscription made in Awake reads the members at tap time, so refilling the tile needs no new
 * subscription.
 */
#include "kit/world/ui_contents_unit_world_illust.h"

#include "app/pools/pool_units.h"
#include "app/views/template_parts.h"
#include "platform/scene/aspect_ratio_fitter.h"
#include "services/utilities/utilities.h"
#include "services/world/globals.h"

namespace {

constexpr platform::Vector2 kTileSize{220, 220};
constexpr platform::Vector2 kMarkSize{60, 60};
// Placed from the centre, the 60-wide mark spans 40 to 100 on each axis, 10 short of the tile's
// edge at 110.
constexpr platform::Vector2 kMarkPos{70, 70};

}  // namespace

namespace UI {

using platform::GameObject;

void UI_ContentsUnit_World_Illust::Awake() {
  Base::Awake();
  if (btnIllust)
    btnIllust->onClick().Subscribe(lifetime(), [this] {
      if (onClick_) onClick_(url_, imgIllust ? imgIllust->texture : nullptr);
    });
}

void UI_ContentsUnit_World_Illust::SetUnit(const std::string& url, IWorldStorage* store, std::function<void()> onLoaded,
                                           OnClick onClick) {
  url_ = url;
  onClick_ = std::move(onClick);
  // Must run while store_ still names the store the old picture was rented from; assigning store_
  // first would return it to the wrong one.
  ReturnRented();
  store_ = store;
  if (imgIllust) imgIllust->texture = nullptr;
  if (!store || !imgIllust) return;
  imgIllust->color = Common::Globals::IMG_LOADING_COLOR;
  // The tile is the target: a tile gone before its picture arrives gives the picture straight back.
  store->RentAsync(
      Common::Globals::ImageUrl() + url, Ref(),
      [this, onLoaded = std::move(onLoaded)](IWorldStorage::SpriteUnit unit) {
        // Without a picture the image keeps its loading colour and an empty texture.
        if (unit) {
          unit_ = std::move(unit);
          imgIllust->texture = unit_->texture;
          imgIllust->color = platform::Color::White();
          Utilities::SetAspectRatioFitter(imgIllust, platform::AspectRatioFitter::AspectMode::EnvelopeParent, 1,
                                          imageFitter);
        }
        if (onLoaded) onLoaded();
      },
      kMaxSize);
}

void UI_ContentsUnit_World_Illust::SetUnit(std::shared_ptr<platform::Texture> texture, const std::string& url,
                                           OnClick onClick) {
  url_ = url;
  onClick_ = std::move(onClick);
  ReturnRented();
  if (!imgIllust) return;
  imgIllust->texture = std::move(texture);
  imgIllust->color = platform::Color::White();
  if (imgIllust->texture)
    Utilities::SetAspectRatioFitter(imgIllust, platform::AspectRatioFitter::AspectMode::EnvelopeParent, 1, imageFitter);
}

void UI_ContentsUnit_World_Illust::InvokeOnClick() {
  if (btnIllust) btnIllust->OnPointerClick();
}

void UI_ContentsUnit_World_Illust::ReturnRented() {
  // The comparison leaves a texture that did not come from the rental in place; a rented one
  // leaves the image before it goes back.
  if (imgIllust && unit_ && imgIllust->texture == unit_->texture) imgIllust->texture = nullptr;
  if (store_ && unit_) store_->Return(unit_);
  unit_ = nullptr;
}

void UI_ContentsUnit_World_Illust::SetActiveSelect(bool active) {
  if (objSelect) objSelect->SetActive(active);
}

bool UI_ContentsUnit_World_Illust::IsSelected() const { return objSelect && objSelect->activeSelf(); }

void UI_ContentsUnit_World_Illust::OnDestroy() {
  // Drops a handed-in texture too, which ReturnRented would leave on the image.
  if (imgIllust) imgIllust->texture = nullptr;
  ReturnRented();
  Base::OnDestroy();
}

std::unique_ptr<GameObject> UI_ContentsUnit_World_Illust::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kTileSize;
  auto* button = root->AddComponent<platform::Button>();
  GameObject* picture = parts::Place("ImgIllust", root.get(), {}, kTileSize);
  auto* image = picture->AddComponent<platform::RawImage>();
  auto* fitter = picture->AddComponent<platform::AspectRatioFitter>();
  GameObject* mark = parts::Place("ObjSelect", root.get(), kMarkPos, kMarkSize);
  mark->AddComponent<platform::Image>();
  // IsSelected reads this object's active flag, so a new tile starts unselected.
  mark->SetActive(false);
  auto* view = root->AddComponent<UI_ContentsUnit_World_Illust>();
  // Awake subscribes only to a button that is already set, so these pointers must be in place
  // before it runs.
  view->btnIllust = button;
  view->imgIllust = image;
  view->imageFitter = fitter;
  view->objSelect = mark;
  return root;
}

}  // namespace UI
