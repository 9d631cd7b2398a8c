/*
 * Fills an image with a picture from the storage's pool. Rent and Return both raise a rental
 * number, and the asynchronous answer shows its picture when the number it captured is still the
 * current one.
 */
#include "kit/shop/rented_picture.h"

#include <utility>

#include "app/pools/pool_units.h"
#include "platform/scene/widgets.h"

void RentedPicture::Rent(IWorldStorage* storage, const platform::OwnerRef& owner, platform::RawImage* image,
                         const std::string& url, int maxSize, std::function<void(const platform::Texture&)> onShown) {
  Return();
  storage_ = storage;
  image_ = image;
  if (image_) image_->color = loadingColor;
  if (!storage_ || !image_ || url.empty()) return;
  const int rental = ++rental_;
  // The owner's lifetime ends the answer with the view that holds this picture.
  storage_->RentAsync(
      url, owner,
      [this, rental, onShown = std::move(onShown)](IWorldStorage::SpriteUnit unit) {
        if (!unit) return;
        // A first Rent captures 2, since its Return call has already made it 1; a second moves on
        // to 4, so the first answer is handed back.
        if (rental != rental_) {
          storage_->Return(unit);
          return;
        }
        unit_ = std::move(unit);
        image_->texture = unit_->texture;
        image_->color = platform::Color::White();
        if (onShown && unit_->texture) onShown(*unit_->texture);
      },
      maxSize);
}

void RentedPicture::Return() {
  ++rental_;
  if (image_) {
    image_->texture.reset();
    image_->color = loadingColor;
  }
  if (unit_ && storage_) storage_->Return(unit_);
  unit_.reset();
}
