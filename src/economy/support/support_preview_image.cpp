/*
 * Rents a picture asynchronously into a raw image, with a counter that tells the current request
 * from an older one.
 */
#include "economy/support/support_preview_image.h"

#include "app/pools/pool_units.h"
#include "platform/scene/widgets.h"
#include "services/world/globals.h"

namespace UI {

void SupportPreviewImage::Show(IWorldStorage* storage, platform::RawImage* image, const std::string& path,
                               platform::OwnerRef owner) {
  // Has to run before the new pointers are stored, so that the old unit goes back to the storage
  // it came from.
  Return();
  storage_ = storage;
  image_ = image;
  if (!image_ || !storage_ || path.empty()) return;
  const int rental = rental_;
  storage_->RentAsync(
      Common::Globals::ImageUrl() + path, owner,
      [this, rental](IWorldStorage::SpriteUnit unit) {
        if (!unit) return;
        // Two quick Shows take rental_ from 1 to 2, so the answer that captured 1 never reaches
        // the image.
        if (rental != rental_) {
          storage_->Return(unit);
          return;
        }
        unit_ = std::move(unit);
        image_->texture = unit_->texture;
      },
      kImageSize);
}

void SupportPreviewImage::Return() {
  ++rental_;
  if (image_) image_->texture.reset();
  if (unit_ && storage_) storage_->Return(unit_);
  unit_.reset();
}

}  // namespace UI
