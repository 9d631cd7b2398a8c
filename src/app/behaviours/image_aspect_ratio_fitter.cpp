/*
 * Turns a picture's pixel size into a ratio and hands it to an aspect ratio fitter, which derives
 * the side that is not set here. Every operation first makes sure the box has been measured, and
 * each fitting then goes through ShowAtNativeSize, which stops it before any change when there is
 * no usable picture. The box is measured once and not after each fit, so repeated fits do not
 * drift.
 */
#include "app/behaviours/image_aspect_ratio_fitter.h"

#include "platform/scene/aspect_ratio_fitter.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/scene/widgets.h"

using platform::AspectRatioFitter;
using Axis = platform::RectTransform::Axis;

void ImageAspectRatioFitter::EnsureInitialized() {
  if (!isInitialized) Initialize(1);
}

// Measures the element as it is now, so a call after a fit takes the fitted size as the new box. A
// 200 × 200 element with 0.5 gives a box of 100 × 100 and leaves the element at 200.
void ImageAspectRatioFitter::Initialize(float reducedSize) {
  if (!fitter) fitter = gameObject().GetOrAddComponent<AspectRatioFitter>();
  if (!img) {
    if (auto* sprite = gameObject().GetComponent<platform::Image>())
      img = sprite;
    else
      img = gameObject().GetComponent<platform::RawImage>();
  }
  // Null for a raw image, which is how ShowAtNativeSize tells the two kinds apart.
  image = dynamic_cast<platform::Image*>(img);
  originSize = transform().rect().size() * reducedSize;
  // A box without height is no ratio: every picture counts as wider than it.
  originRatio = originSize.y > 0 ? originSize.x / originSize.y : 0;
  isInitialized = true;
}

bool ImageAspectRatioFitter::ShowAtNativeSize(Picture& picture) {
  if (image) {
    if (!image->sprite) return false;
    picture = {image->sprite->rect.width, image->sprite->rect.height};
    // Checked before the element is resized, so a refusal leaves it as it was; a height of 0 would
    // also break the division in the callers.
    if (!(picture.width > 0 && picture.height > 0)) return false;
    image->SetNativeSize();
    return true;
  }
  auto* raw = dynamic_cast<platform::RawImage*>(img);
  if (!raw || !raw->texture) return false;
  picture = {static_cast<float>(raw->texture->width), static_cast<float>(raw->texture->height)};
  if (!(picture.width > 0 && picture.height > 0)) return false;
  raw->SetNativeSize();
  return true;
}

void ImageAspectRatioFitter::SetDefaultRatio() {
  EnsureInitialized();
  // Switched off first, so that the fitter no longer derives one side from the other while both
  // are set.
  fitter->SetAspectMode(AspectRatioFitter::AspectMode::None);
  transform().SetSizeWithCurrentAnchors(Axis::Horizontal, originSize.x);
  transform().SetSizeWithCurrentAnchors(Axis::Vertical, originSize.y);
}

void ImageAspectRatioFitter::SetAspectRatioFitter() {
  EnsureInitialized();
  Picture picture;
  if (!ShowAtNativeSize(picture)) return;
  const float ratio = picture.width / picture.height;
  // The side that would fall short is the one left to grow. In a 200 × 200 box a 1000 × 500
  // picture has ratio 2 against 1, so the height stays 200 and the width becomes 400. Equal ratios
  // take the other branch and fill the box exactly.
  if (ratio > originRatio) {
    fitter->SetAspectMode(AspectRatioFitter::AspectMode::HeightControlsWidth);
    transform().SetSizeWithCurrentAnchors(Axis::Vertical, originSize.y);
  } else {
    fitter->SetAspectMode(AspectRatioFitter::AspectMode::WidthControlsHeight);
    transform().SetSizeWithCurrentAnchors(Axis::Horizontal, originSize.x);
  }
  fitter->SetAspectRatio(ratio);
  platform::LayoutRebuilder::MarkLayoutForRebuild(transform());
}

void ImageAspectRatioFitter::SetAspectRatioFitter_HeightControlsWidth() {
  EnsureInitialized();
  Picture picture;
  if (!ShowAtNativeSize(picture)) return;
  fitter->SetAspectMode(AspectRatioFitter::AspectMode::HeightControlsWidth);
  transform().SetSizeWithCurrentAnchors(Axis::Vertical, originSize.y);
  fitter->SetAspectRatio(picture.width / picture.height);
  platform::LayoutRebuilder::MarkLayoutForRebuild(transform());
}

void ImageAspectRatioFitter::SetAspectRatioFitter_FitInParent() {
  EnsureInitialized();
  Picture picture;
  if (!ShowAtNativeSize(picture)) return;
  // The box plays no part here; the parent's size sets the limit.
  fitter->SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
  fitter->SetAspectRatio(picture.width / picture.height);
  platform::LayoutRebuilder::MarkLayoutForRebuild(transform());
}
