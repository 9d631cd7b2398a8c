#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/rx/subject.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform {

// A picture by name; atlases and loose sprite assets hand these out.
struct Sprite {
  std::string name;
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
};

// A picture; while enabled with raycastTarget it catches the touches at its rectangle.
class Image : public Component, public RaycastTarget {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool raycastTarget = true;
  bool CatchesRaycast() const override { return raycastTarget && color.a > 0; }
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
  enum class Format { RGBA32, RGB24 };
  std::string name;
  int width = 0;
  int height = 0;
  Format format = Format::RGBA32;
  std::vector<unsigned char> pixels;

  bool HasAlpha() const { return format == Format::RGBA32; }
  int Channels() const { return format == Format::RGBA32 ? 4 : 3; }
};

}  // namespace platform
