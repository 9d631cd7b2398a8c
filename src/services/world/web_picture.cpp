/*
 * Shows one rented picture at a time and uses a request number to tell the current load's answer
 * from an older one. Load always passes through Return, so the old picture is gone even when the
 * new path is blank.
 */
#include "services/world/web_picture.h"

#include <algorithm>

#include "app/pools/pool_units.h"
#include "platform/scene/widgets.h"
#include "services/world/globals.h"

namespace {

bool IsBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

void WebPicture::Load(platform::RawImage* image, const std::string& path, const platform::OwnerRef& owner, int maxSize,
                      std::function<void()> onShown) {
  Return(image);
  if (!storage_ || IsBlank(path)) return;
  // Taken after Return has counted up: if a first load holds 1 and a second 2, the first answer
  // finds 1 != 2 and goes back.
  const int request = request_;
  // The pool calls back only while the owner lives, and this object is the owner's member.
  storage_->RentAsync(
      Common::Globals::GlobalImageUrl(path), owner,
      [this, image, request, onShown = std::move(onShown)](IWorldStorage::SpriteUnit unit) {
        // Without a unit the loading colour stays and onShown does not run.
        if (!unit) return;
        if (request != request_ || unit_ || !image) {
          storage_->Return(unit);
          return;
        }
        unit_ = std::move(unit);
        image->texture = unit_->texture;
        image->color = platform::Color::White();
        if (onShown) onShown();
      },
      maxSize);
}

void WebPicture::Return(platform::RawImage* image) {
  // Counts even when nothing is held, which cancels a load still under way.
  ++request_;
  if (unit_ && storage_) storage_->Return(unit_);
  unit_.reset();
  if (!image) return;
  image->texture.reset();
  image->color = Common::Globals::IMG_LOADING_COLOR;
}
