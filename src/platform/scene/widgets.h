#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/rx/subject.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/text/text_measurer.h"

namespace platform {

// A picture by name; atlases and loose sprite assets hand these out.
struct Sprite {
  std::string name;
  // Its rectangle in its texture, in pixels; empty where the atlas does not say.
  Rect rect{};
};

class SpriteAtlas {
 public:
  explicit SpriteAtlas(std::string name, std::vector<std::string> sprites = {});
  const std::string& name() const { return name_; }
  std::shared_ptr<Sprite> GetSprite(const std::string& spriteName) const;
  void Add(const std::string& spriteName);

 private:
  std::string name_;
  std::unordered_set<std::string> names_;
};

// A text label. Rich-text tags stay in the string.
class Text : public Component {
 public:
  std::string text;
  Color color = Color::White();
  int fontSize = 28;

  // The size the shown text takes on its lines at fontSize (tags not counted), measured by the runtime's
  // text measurer.
  text::TextSize preferredSize() const;
  float preferredWidth() const { return preferredSize().width; }
  float preferredHeight() const { return preferredSize().height; }
};

// A bar showing a value between minValue and maxValue; the value is kept inside that range.
class Slider : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  float value() const { return value_; }
  void SetValue(float v) { value_ = std::clamp(v, minValue, maxValue); }

 private:
  float value_ = 0;
};

// An on/off switch: a tap flips it, and its graphic shows while it is on. onValueChanged is raised only
// when the value changes, whether a tap or code changed it.
class Toggle : public Component, public PointerClickHandler, public RaycastTarget {
 public:
  bool interactable = true;
  GameObject* graphic = nullptr;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged_.OnNext(on);
  }
  void SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (graphic) graphic->SetActive(on);
  }
  Subject<bool>& onValueChanged() { return onValueChanged_; }
  bool Interactable() const override { return interactable; }
  void OnPointerClick() override { SetIsOn(!isOn_); }
  bool CatchesRaycast() const override { return true; }

 private:
  bool isOn_ = false;
  Subject<bool> onValueChanged_;
};

// A picture; while enabled with raycastTarget it catches the touches at its rectangle.
class Image : public Component, public RaycastTarget {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool raycastTarget = true;
  bool CatchesRaycast() const override { return raycastTarget && color.a > 0; }
  // Sizes the element to its sprite's rectangle (no sprite: nothing), anchored at one point.
  void SetNativeSize() {
    if (!sprite) return;
    transform().anchorMax = transform().anchorMin;
    transform().sizeDelta = sprite->rect.size();
  }
};

// Fades a whole subtree; blocksRaycasts false lets touches through.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

class Button : public Component, public PointerClickHandler, public RaycastTarget {
 public:
  bool interactable = true;
  Subject<>& onClick() { return onClick_; }
  bool Interactable() const override { return interactable; }
  void OnPointerClick() override { onClick_.OnNext(); }
  bool CatchesRaycast() const override { return true; }

 private:
  Subject<> onClick_;
};

}  // namespace platform

namespace platform {

// A decoded picture: its name, size and pixels, rows from the top, 8 bits a channel.
struct Texture {
  // The first two are the decoded layouts the image encoder writes; the rest name the pixel formats textures
  // arrive in, so that the client can tell which of them carry alpha. The obsolete entries are the separate ASTC
  // RGBA and ETC RGBA8 entries of older format lists.
  enum class Format {
    RGBA32,
    RGB24,
    Alpha8,
    ARGB4444,
    ARGB32,
    RGB565,
    R8,
    R16,
    RG16,
    RHalf,
    RGHalf,
    RGBAHalf,
    RFloat,
    RGFloat,
    RGBAFloat,
    RGBA4444,
    BGRA32,
    RGBA64,
    DXT1,
    DXT5,
    DXT1Crunched,
    DXT5Crunched,
    BC4,
    BC5,
    PVRTC_RGB2,
    PVRTC_RGBA2,
    PVRTC_RGB4,
    PVRTC_RGBA4,
    ETC_RGB4,
    EAC_R,
    EAC_RG,
    ETC2_RGB,
    ETC2_RGBA1,
    ETC2_RGBA8,
    ETC2_RGBA8Crunched,
    ASTC_4x4,
    ASTC_5x5,
    ASTC_6x6,
    ASTC_8x8,
    ASTC_10x10,
    ASTC_12x12,
    ASTC_HDR_4x4,
    ASTC_HDR_5x5,
    ASTC_HDR_6x6,
    ASTC_HDR_8x8,
    ASTC_HDR_10x10,
    ASTC_HDR_12x12,
    ASTC_RGBA_4x4_Obsolete,
    ASTC_RGBA_5x5_Obsolete,
    ASTC_RGBA_6x6_Obsolete,
    ASTC_RGBA_8x8_Obsolete,
    ASTC_RGBA_10x10_Obsolete,
    ASTC_RGBA_12x12_Obsolete,
    ETC_RGBA8_Obsolete,
  };
  std::string name;
  int width = 0;
  int height = 0;
  Format format = Format::RGBA32;
  std::vector<unsigned char> pixels;

  bool HasAlpha() const { return format == Format::RGBA32; }
  int Channels() const { return format == Format::RGBA32 ? 4 : 3; }
};

// A texture shown as it is (a video's render target, a downloaded picture).
class RawImage : public Component {
 public:
  std::shared_ptr<Texture> texture;
  Color color = Color::White();
  // Sizes the element to its texture in pixels (no texture: nothing), anchored at one point.
  void SetNativeSize() {
    if (!texture) return;
    transform().anchorMax = transform().anchorMin;
    transform().sizeDelta = {static_cast<float>(texture->width), static_cast<float>(texture->height)};
  }
};

}  // namespace platform
