#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/host/i_world.h"
#include "app/views/ui_base.h"
#include "platform/scene/widgets.h"

namespace platform {
class AspectRatioFitter;
}

namespace UI {

// One offered illustration as a tile: its picture is rented from the image store while the tile lives, and a
// tap hands its address and the shown picture to the tile's owner.
class UI_ContentsUnit_World_Illust : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_World_Illust";
  static constexpr int kMaxSize = 256;

  using OnClick = std::function<void(const std::string& url, std::shared_ptr<platform::Texture> texture)>;

  platform::RawImage* imgIllust = nullptr;
  platform::AspectRatioFitter* imageFitter = nullptr;
  platform::GameObject* objSelect = nullptr;
  platform::Button* btnIllust = nullptr;

  // Rents the picture at the image base address plus url; onLoaded runs when the rental answers, also
  // without a picture.
  void SetUnit(const std::string& url, IWorldStorage* store, std::function<void()> onLoaded, OnClick onClick);
  // Shows a picture already at hand; the tile rents nothing and returns nothing for it.
  void SetUnit(std::shared_ptr<platform::Texture> texture, const std::string& url, OnClick onClick);
  // Acts as a tap on the tile.
  void InvokeOnClick();
  void SetActiveSelect(bool active);
  const std::string& URL() const { return url_; }
  bool IsSelected() const;
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ReturnRented();

  std::string url_;
  OnClick onClick_;
  IWorldStorage* store_ = nullptr;
  IWorldStorage::SpriteUnit unit_;
};

}  // namespace UI
