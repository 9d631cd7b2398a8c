/*
 * Keeps at most one rented picture for an element. Show first calls Return, which lapses a rental
 * under way and empties the element, then asks the storage for the new picture; the callback keeps
 * the unit or hands it back. Image and Fitter check an ObjectRef before giving out the raw
 * pointer.
 */
#include "app/views/web_picture_slot.h"

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/pools/pool_units.h"

void WebPictureSlot::Bind(IWorldStorage* storage, platform::RawImage* image, ImageAspectRatioFitter* fitter) {
  storage_ = storage;
  image_ = image;
  imageObject_ = image ? &image->gameObject() : nullptr;
  fitter_ = fitter;
  fitterObject_ = fitter ? &fitter->gameObject() : nullptr;
}

platform::RawImage* WebPictureSlot::Image() const { return imageObject_ ? image_ : nullptr; }
ImageAspectRatioFitter* WebPictureSlot::Fitter() const { return fitterObject_ ? fitter_ : nullptr; }

void WebPictureSlot::Show(const std::string& address, int maxSize, std::optional<platform::Color> loadingTint,
                          std::function<void()> onShown) {
  Return();
  platform::RawImage* image = Image();
  if (!storage_ || !image) return;
  if (loadingTint) image->color = *loadingTint;
  storage_->RentAsync(
      address, pending_.Ref(),
      [this, onShown = std::move(onShown)](IWorldStorage::SpriteUnit unit) {
        platform::RawImage* shown = Image();
        // No unit means nothing was rented, so there is nothing to give back.
        if (!unit) return;
        if (!unit->texture || !shown) {
          storage_->Return(unit);
          return;
        }
        unit_ = std::move(unit);
        shown->texture = unit_->texture;
        shown->color = platform::Color::White();
        if (ImageAspectRatioFitter* fitter = Fitter()) fitter->SetAspectRatioFitter();
        if (onShown) onShown();
      },
      maxSize);
}

void WebPictureSlot::Return() {
  pending_.End();
  if (platform::RawImage* image = Image()) image->texture = nullptr;
  if (!unit_) return;
  // The member is emptied before the storage is called, so a second Return finds nothing and
  // cannot give the same unit back twice.
  IWorldStorage::SpriteUnit unit = std::move(unit_);
  unit_.reset();
  if (storage_) storage_->Return(unit);
}
