#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/host/i_world.h"
#include "app/views/ui_base.h"
#include "economy/shop/temp_shop_item_data.h"

namespace platform {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace platform

namespace UI {

// One half of a shop row: a comment item's colour swatch (free for the ad item), or a support item's picture,
// with its name and price. A tap reports the item shown.
class UI_ContentsUnit_Shop_Bg_Item : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Shop_Bg_Item";
  static constexpr int kImageSize = 256;

  platform::Button* btnBuy = nullptr;
  platform::Text* textName = nullptr;
  platform::Text* textPrice = nullptr;
  platform::GameObject* objComment = nullptr;
  platform::Image* imgCommentBg = nullptr;
  platform::GameObject* objFreeComment = nullptr;
  platform::GameObject* objPayComment = nullptr;
  platform::GameObject* objSupport = nullptr;
  platform::RawImage* imgSupport = nullptr;
  platform::GameObject* objSupportFmeticon = nullptr;
  platform::RawImage* imgSupportFmeticon = nullptr;

  std::function<void(const TempShopItemData&)> onClick;

  void Initialize(IGameUI* ui);
  void SetData(const TempShopItemData& data, bool isComment);
  platform::Button* BtnBuy() const { return btnBuy; }
  const std::optional<TempShopItemData>& Data() const { return data_; }
  void ScrollToTop() override {}

  static platform::GameObject* BuildUnder(platform::GameObject* parent, const char* name, platform::Vector2 place);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ReturnImage();

  IGameUI* iUi = nullptr;
  IWorldStorage* iWorldStorage = nullptr;
  IWorldStorage::SpriteUnit poolUnit;
  std::optional<TempShopItemData> data_;
  // Each rental is numbered: a picture that comes after the half showed another item goes back.
  int rental_ = 0;
};

}  // namespace UI
