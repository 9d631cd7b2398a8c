#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/shop_messages.h"
#include "platform/scene/game_object.h"

class IWorldUser;

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace UI {

class UI_Contents_MainMenuBar;

// The energy shop: the packs of the energy item as options with their coin prices and discounts, the coin and
// energy balances, and the buy button. A purchase the server takes closes the screen; too few coins open the coin
// shop.
class UI_Page_Shop_Buy_Energy : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Shop_Buy_Energy";
  static constexpr size_t kOptionCount = 4;

  // One pack's place on the page.
  struct sOption {
    platform::GameObject* objRoot = nullptr;
    platform::GameObject* objSelected = nullptr;
    platform::GameObject* objNotSelected = nullptr;
    std::vector<platform::Text*> txtAmount;
    std::vector<platform::Text*> txtCoin;
    std::vector<platform::GameObject*> objDiscount;
    std::vector<platform::Text*> txtDiscount;
    platform::Button* btnSelect = nullptr;
    int32_t itemKey = 0;
    int32_t price = 0;
  };

  // From the template.
  UI_Contents_MainMenuBar* topBar = nullptr;
  platform::Text* textOwnCoin = nullptr;
  platform::Text* textOwnCoinTitle = nullptr;
  platform::Button* btnBuyCoin = nullptr;
  platform::Text* textBuyCoinBtn = nullptr;
  platform::Text* textOwnEnergy = nullptr;
  platform::Text* textOwnEnergyTitle = nullptr;
  platform::Button* btnEnergyHistory = nullptr;
  platform::Text* textEnergyHistoryBtn = nullptr;
  platform::Button* btnBuy = nullptr;
  platform::Text* textBuyBtn = nullptr;
  std::array<sOption, kOptionCount> options;

  int32_t selectedIndex = 0;

  UI_Contents_MainMenuBar* TopBar() const { return topBar; }
  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetData(const std::vector<SubItemStructure>& packs);
  void OnClickOption(int32_t index);
  void OnClickBuy();
  void OnClickBuyCoin();
  void OnClickEnergyHistory();
  void ScrollToTop() override {}

  // How many packs the page holds; the buy button does nothing without one.
  size_t FilledCount() const { return filled_; }
  bool IsBuying() const { return isBuying_; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine Buy(sOption option);
  void OpenCoinShop();

  IWorldUser* iUser = nullptr;
  size_t filled_ = 0;
  bool isBuying_ = false;
};

}  // namespace UI
