/*
 * Declares the category tile, which keeps a copy of its record so that a tap handler given the
 * tile can read which category it stands for. The widget pointers are wired by BuildTemplate and
 * tested before use, so a tile with some of them unset still works.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/messages/home_module_messages.h"
#include "platform/scene/component.h"
#include "platform/scene/widgets.h"
#include "services/world/pooled_web_image.h"

class IGame;
class IWorldStorage;
class ImageAspectRatioFitter;

namespace UI {

// One tile of a category grid: a picture on a coloured background and a title ("# " before it for tags).
// A tap reports the tile.
class UI_ContentsUnit_HM_Category : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_HM_Category";
  static constexpr int kMaxImageSize = 256;
  static constexpr platform::Vector2 kSize{240, 240};

  platform::Text* textTitle = nullptr;
  platform::Image* imageBg = nullptr;
  platform::RawImage* imageContent = nullptr;
  ImageAspectRatioFitter* ratioFitter = nullptr;
  platform::Button* btnAction = nullptr;

  // Empty until the first SetData, so a handler should test it before reading.
  std::optional<HomeModuleCategoryStucture> Data;
  std::function<void(UI_ContentsUnit_HM_Category*)> onClick;

  void Init(IGame* iGame);
  void SetData(const HomeModuleCategoryStucture& data, bool isTag);
  // Tells whether the tile holds a pooled picture at the moment; SetData uses the same test to
  // decide on fitting early.
  bool HoldsImage() const { return poolUnit.IsHeld(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_ContentsUnit_HM_Category* BuildUnder(platform::GameObject* parent,
                                                 std::string name = std::string(kTypeName));

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Borrowed from the game by Init and null before that; the tile never deletes it.
  IWorldStorage* iWorldStorage = nullptr;
  PooledWebImage poolUnit;
};

}  // namespace UI
