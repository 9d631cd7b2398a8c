#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/image/texture.h"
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
  // Where the lines sit in the label's rectangle, in the text renderer's codes: the low bits horizontal (1 left,
  // 2 centre, 4 right), the next vertical (256 top, 512 middle, 1024 bottom).
  static constexpr int kAlignTopLeft = 257;
  static constexpr int kAlignLeft = 513;
  static constexpr int kAlignCenter = 514;
  static constexpr int kAlignRight = 516;

  std::string text;
  Color color = Color::White();
  int fontSize = 28;
  int alignment = kAlignTopLeft;
  // Personal data (a registration or account number): shown on the screen, never printed.
  bool secret = false;

  // What a printed tree or a log may show: a secret text as one mark per character.
  std::string PrintableText() const { return secret ? Masked(text) : text; }
  static std::string Masked(std::string_view shown);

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

class ToggleGroup;

// An on/off switch: a tap flips it, and its graphic shows while it is on. onValueChanged is raised only
// when the value changes, whether a tap or code changed it. In a group, switching one on switches the
// others off first, and the one that is on refuses to go off unless the group allows switching off.
class Toggle : public Component, public PointerClickHandler, public RaycastTarget {
 public:
  bool interactable = true;
  GameObject* graphic = nullptr;

  ~Toggle() override;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  Subject<bool>& onValueChanged() { return onValueChanged_; }
  bool Interactable() const override { return interactable; }
  void OnPointerClick() override { SetIsOn(!isOn_); }
  bool CatchesRaycast() const override { return true; }

  ToggleGroup* group() const { return group_; }
  // Joins the group (none: leaves its group). Joining while on switches the group's others off silently.
  void SetGroup(ToggleGroup* group);

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  // Bypasses the group's rules; the group uses it to switch its members off.
  void Apply(bool on, bool notify);

  bool isOn_ = false;
  ToggleGroup* group_ = nullptr;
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
