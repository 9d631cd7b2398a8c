#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/shop_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/scene/widgets.h"

class IWorldUser;

namespace UI {

class UI_Contents_MainMenuBar;
class UI_ContentsUnit_Shop_Coin_Pair;

// The coin shop: the balance, which follows the user's coins, the coin history button and the packages two to a
// row in the order the server sends them. A package's tap opens payment for a signed-in user and sign-in otherwise.
class UI_Page_Shop_Coins : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Shop_Coins";

  UI_Contents_MainMenuBar* uiTopBar = nullptr;
  platform::Text* textCoin = nullptr;
  platform::Text* textCoinTitle = nullptr;
  platform::Button* btnHistory = nullptr;
  platform::Text* textHistory = nullptr;
  platform::ScrollRect* scrollRect = nullptr;

  // Set by the screen: what a completed purchase runs (the screen closes itself).
  std::function<void()> onPuchase;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetData(const CoinList_Ack& ack);
  void ScrollToTop() override;
  const std::vector<UI_ContentsUnit_Shop_Coin_Pair*>& Rows() const { return rows_; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  UI_ContentsUnit_Shop_Coin_Pair* CreateUnit();
  void OnClickItem(int32_t key, int32_t count, int32_t price, const std::string& itemID);

  IWorldUser* iUser_ = nullptr;
  std::vector<UI_ContentsUnit_Shop_Coin_Pair*> rows_;
};

}  // namespace UI
