#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "services/world/web_picture.h"

class IGameUI;

namespace UI {

// One coin package: its icon at half its picture's size, the coin count and the price in won. The package's key,
// count, price and item id (its store description) stay with it for the tap.
class UI_ContentsUnit_Shop_Coin : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Shop_Coin";
  static constexpr int kIconMaxSize = 256;

  platform::RawImage* icon = nullptr;
  platform::Text* textCount = nullptr;
  platform::Text* textPrice = nullptr;
  platform::Button* btnMain = nullptr;

  int32_t Key = 0;
  int32_t Count = 0;
  int32_t Price = 0;
  std::string ItemID;

  void Initialize(IGameUI* ui);
  void SetData(int32_t key, const std::string& iconName, int32_t count, int32_t price, const std::string& itemID);
  bool HoldsIcon() const { return icon_.Holds(); }

  // The price as the cell shows it: grouped digits and the currency word; "0" and the word below 1.
  static std::string PriceText(int32_t price);

  static UI_ContentsUnit_Shop_Coin* BuildUnder(platform::GameObject* parent, const char* name, float x);

 protected:
  void OnDestroy() override;

 private:
  WebPicture icon_;
};

}  // namespace UI
