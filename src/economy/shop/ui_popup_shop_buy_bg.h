#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "economy/shop/temp_shop_item_data.h"
#include "net/messages/shop_messages.h"
#include "platform/scene/game_object.h"

class IWorldUser;

namespace platform {
class Button;
class ScrollRect;
class Text;
}  // namespace platform

namespace UI {

class UI_Contents_TotalDepthMenu;
class UI_Contents_Shop_Comment_Buy;
class UI_Contents_Shop_Support_Buy;
class UI_Contents_Shop_Support_Fmeticon_Buy;

// The item shop's purchase popup for one item: a comment colour with its period options and a preview, or a
// heart or emoticon support item; the coin balance, a coin-charge button and the buy button. A purchase keeps
// the loading cover up until the server answers: taken, it closes the popup telling so; too few coins open the
// coin shop; any other answer is told as the common error and leaves the popup open.
class UI_Popup_Shop_Buy_Bg : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Shop_Buy_Bg";

  UI_Contents_TotalDepthMenu* topBar = nullptr;
  platform::ScrollRect* scrollRect = nullptr;
  UI_Contents_Shop_Comment_Buy* contentsComment = nullptr;
  UI_Contents_Shop_Support_Buy* contentsSupport = nullptr;
  UI_Contents_Shop_Support_Fmeticon_Buy* contentsSupportFmeticon = nullptr;
  platform::Button* btnBuy = nullptr;
  platform::Text* textBuyBtn = nullptr;
  platform::Text* textOwnCoin = nullptr;
  platform::Text* textOwnCoinTitle = nullptr;
  platform::Button* btnBuyCoin = nullptr;
  platform::Text* textBuyCoinBtn = nullptr;

  // True when a purchase was made.
  std::function<void(bool)> onClose;
  int32_t selectedIndex = -1;
  int32_t selectedPrice = -1;
  std::string itemPeriod;
  std::string itemName;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetData_Comment(const std::string& name, const platform::Color& colour,
                       const std::vector<SubItemStructure>& items);
  void SetData_Support(const TempShopItemData& data);
  void Show() override;
  void Hide() override;
  void ScrollToTop() override;
  void OnClickBuy(int32_t itemKey, int32_t price);
  void OnClickBuyCoin();
  bool IsBuying() const { return isBuying_; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void OnClickBuyButton();
  platform::Routine Buy(int32_t itemKey);
  void OnBought(const ItemBuy_Ack& reply);
  // The coin shop over the shop; this popup goes a frame after it has loaded.
  void OpenCoinShopInstead();
  void Close(bool isBuy);

  IWorldUser* iUser = nullptr;
  bool isBuying_ = false;
  bool closed_ = false;
};

}  // namespace UI
