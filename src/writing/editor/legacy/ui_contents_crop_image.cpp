/*
 * Lays a crop rectangle over a picture and copies the pixels under it into a preview when the
 * button is clicked. Start centres the rectangle by writing its insets, and the corner handles
 * change those same insets. DoCrop reads them back as shares of the picture's rect and scales the
 * shares to the texture, so the picture may be shown at a size other than its texture's. The cut
 * is a new texture; the source is only read.
 */
#include "writing/editor/legacy/ui_contents_crop_image.h"

#include <cmath>
#include <vector>

#include "platform/image/texture_pixels.h"
#include "platform/scene/game_object.h"
#include "writing/editor/legacy/crop_area_handle.h"

namespace UI {
namespace {

constexpr platform::Vector2 kHandleSize{60, 60};
constexpr platform::Vector2 kButtonSize{200, 80};

}  // namespace

platform::Vector2 UI_Contents_Crop_Image::InitialSize(eTextureRatio ratio) {
  switch (ratio) {
    case eTextureRatio::x23:
      return {100, 150};
    case eTextureRatio::x32:
      return {150, 100};
    case eTextureRatio::x34:
      return {100, 175};
    // Leaves the switch for the return below, which also answers a value outside the enum.
    case eTextureRatio::x11:
      break;
  }
  return {100, 100};
}

// Equal to the first size, so the rectangle starts at the limit that CropAreaHandle::Start reads
// from here.
platform::Vector2 UI_Contents_Crop_Image::SmallestSize(eTextureRatio ratio) { return InitialSize(ratio); }

void UI_Contents_Crop_Image::Start() {
  // Subscribed before the check below, as DoCrop tests its parts itself.
  if (btnCrop) btnCrop->onClick().Subscribe(lifetime(), [this] { DoCrop(); });
  if (!rtCropArea || !texOrgImage) return;
  const platform::Rect picture = texOrgImage->transform().rect();
  const platform::Vector2 half = InitialSize(TextureRatio) * 0.5f;
  // The anchors are set before the offsets, which count from them. On a 600 by 400 picture at x23
  // the insets become 250 and 125 a side, leaving 100 by 150.
  rtCropArea->anchorMin = {0, 0};
  rtCropArea->anchorMax = {1, 1};
  rtCropArea->SetOffsetMin({picture.width / 2 - half.x, picture.height / 2 - half.y});
  rtCropArea->SetOffsetMax({-(picture.width / 2 - half.x), -(picture.height / 2 - half.y)});
}

platform::Vector2 UI_Contents_Crop_Image::GetCropAreaRatio() const {
  if (!rtCropArea || !texOrgImage) return {};
  const platform::Rect picture = texOrgImage->transform().rect();
  const platform::Rect crop = rtCropArea->rect();
  // An empty picture would divide by zero; the result is then {0, 0}.
  if (picture.width <= 0 || picture.height <= 0) return {};
  return {crop.width / picture.width, crop.height / picture.height};
}

// offsetMin is the corner's place in the picture only while anchorMin is {0, 0}, as Start sets it.
platform::Vector2 UI_Contents_Crop_Image::GetLeftBottomPos() const {
  return rtCropArea ? rtCropArea->offsetMin() : platform::Vector2{};
}

void UI_Contents_Crop_Image::DoCrop() {
  if (!rtCropArea || !texOrgImage || !texOrgImage->texture) return;
  const platform::Texture& source = *texOrgImage->texture;
  const platform::Rect picture = texOrgImage->transform().rect();
  if (picture.width <= 0 || picture.height <= 0 || !platform::HasReadablePixels(source)) return;
  const platform::Vector2 ratio = GetCropAreaRatio();
  const platform::Vector2 origin = GetLeftBottomPos();
  // An inset of 100 on a picture 400 wide is a quarter, so a texture 800 wide is read from x 200.
  // floor rounds a negative origin away from the picture, -0.5 to -1, where a plain cast would
  // give 0.
  const platform::PixelBlock asked{
      static_cast<int>(std::floor(origin.x / picture.width * static_cast<float>(source.width))),
      static_cast<int>(std::floor(origin.y / picture.height * static_cast<float>(source.height))),
      static_cast<int>(std::floor(ratio.x * static_cast<float>(source.width))),
      static_cast<int>(std::floor(ratio.y * static_cast<float>(source.height)))};
  // A rectangle set from outside the handles may reach past the picture: only what lies on it is read.
  const platform::PixelBlock block = platform::ClipToTexture(source, asked);
  const auto pixels = platform::GetPixels(source, block);
  if (!pixels) return;
  auto cut = std::make_shared<platform::Texture>();
  cut->name = source.name;
  cut->format = source.format;
  cut->width = block.width;
  cut->height = block.height;
  // The buffer gets its full size before SetPixels writes the block into it.
  cut->pixels.assign(pixels->size(), 0);
  if (!platform::SetPixels(*cut, {0, 0, block.width, block.height}, *pixels)) return;
  if (!textCropImage) return;
  // The preview takes the rectangle's size on the canvas, not the cut's size in pixels.
  textCropImage->transform().sizeDelta = rtCropArea->rect().size();
  textCropImage->texture = std::move(cut);
}

UI_Contents_Crop_Image* UI_Contents_Crop_Image::BuildUnder(platform::GameObject* parent, eTextureRatio ratio,
                                                           platform::Vector2 pictureSize) {
  using platform::GameObject;
  GameObject* root = GameObject::Create("UI_Contents_Crop_Image", parent);
  root->transform().sizeDelta = pictureSize;
  GameObject* picture = GameObject::Create("TexOrgImage", root);
  picture->transform().Stretch();
  auto* image = picture->AddComponent<platform::RawImage>();
  // A child of the picture, so the rectangle's insets count from the picture's edges.
  GameObject* area = GameObject::Create("CropArea", picture);
  GameObject* preview = GameObject::Create("CropPreview", root);
  preview->transform().anchoredPosition = {0, -pictureSize.y};
  auto* previewImage = preview->AddComponent<platform::RawImage>();
  GameObject* button = GameObject::Create("BtnCrop", root);
  button->transform().sizeDelta = kButtonSize;
  // Half the picture's height plus the button's own: for a picture 600 high, -300 - 80 = -380.
  button->transform().anchoredPosition = {0, -pictureSize.y / 2 - kButtonSize.y};
  button->AddComponent<platform::Image>();
  auto* crop = button->AddComponent<platform::Button>();

  // The widget is added last of its parts and first of the handles, which read it when they start.
  auto* widget = root->AddComponent<UI_Contents_Crop_Image>();
  widget->TextureRatio = ratio;
  widget->rtCropArea = &area->transform();
  widget->texOrgImage = image;
  widget->textCropImage = previewImage;
  widget->btnCrop = crop;
  struct Corner {
    const char* name;
    eCornerSide side;
    platform::Vector2 anchor;
  } const corners[] = {{"LeftTop", eCornerSide::LeftTop, {0, 1}},
                       {"LeftBottom", eCornerSide::LeftBottom, {0, 0}},
                       {"RightTop", eCornerSide::RightTop, {1, 1}},
                       {"RightBottom", eCornerSide::RightBottom, {1, 0}}};
  for (const Corner& c : corners) {
    GameObject* go = GameObject::Create(c.name, area);
    // Both anchors sit on one corner of the rectangle, y 1 being the top, so the handle follows
    // that corner when the rectangle changes size.
    go->transform().anchorMin = c.anchor;
    go->transform().anchorMax = c.anchor;
    go->transform().sizeDelta = kHandleSize;
    go->AddComponent<platform::Image>();
    auto* handle = go->AddComponent<CropAreaHandle>();
    handle->cornerSide = c.side;
    // All four handles share this one rectangle, each writing only its own corner's insets.
    handle->targetTransform = &area->transform();
    handle->rootUI = widget;
  }
  return widget;
}

}  // namespace UI
