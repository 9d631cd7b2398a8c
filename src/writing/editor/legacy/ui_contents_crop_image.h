#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/widgets.h"

namespace UI {

enum class eTextureRatio { x11 = 0, x23 = 1, x32 = 2, x34 = 3 };

// A crop rectangle over a picture, resized by its corner handles, and a crop button that cuts the picture to it
// and shows the result in a preview. The rectangle is stretched over the picture's rect and placed by its insets.
class UI_Contents_Crop_Image : public platform::Component {
 public:
  eTextureRatio TextureRatio = eTextureRatio::x11;
  platform::RectTransform* rtCropArea = nullptr;
  platform::RawImage* texOrgImage = nullptr;
  platform::RawImage* textCropImage = nullptr;
  platform::Button* btnCrop = nullptr;
  // From the template; only the size is read, for a buffer nothing uses.
  int xPos = 0;
  int yPos = 0;
  int xWidth = 0;
  int yHeight = 0;

  // The rectangle's first size for a ratio, and the smallest the handles let it become.
  static platform::Vector2 InitialSize(eTextureRatio ratio);
  static platform::Vector2 SmallestSize(eTextureRatio ratio);

  // Cuts the picture to the part of the rectangle that lies on it and shows the cut in the preview; a picture
  // whose pixels cannot be read, or a rectangle wholly beside it, leaves the preview as it was.
  void DoCrop();
  // The rectangle's size as a share of the picture's.
  platform::Vector2 GetCropAreaRatio() const;
  // The rectangle's bottom-left corner inside the picture's rect.
  platform::Vector2 GetLeftBottomPos() const;

  // A widget of the given ratio over a picture rect of this size, with its four handles.
  static UI_Contents_Crop_Image* BuildUnder(platform::GameObject* parent, eTextureRatio ratio,
                                            platform::Vector2 pictureSize);

 protected:
  void Start() override;
};

}  // namespace UI
