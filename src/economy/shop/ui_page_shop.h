#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "app/views/ui_base.h"
#include "economy/shop/temp_shop_item_data.h"
#include "net/messages/shop_messages.h"
#include "platform/scene/game_object.h"

class IWorldUser;

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace UI {

class InfinityScrollView;
class UI_Common_Tab_Bar;
class UI_Contents_MainMenuBar;
class UI_Popup_Shop_Buy_Bg;

// The item shop: the coin and energy balances and two category tabs, comment items and support items (the
// latter under three sub-tabs: both sub-categories, then each), in one list of item pairs. An item opens its
// purchase popup, the ad item its reward-ad popup.
class UI_Page_Shop : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Shop";
  static constexpr int kFallbackEnergyCategory = 13;
  static constexpr const char* kEnergyCategoryName = "에너지";

  // From the template.
  UI_Contents_MainMenuBar* mainTopBar = nullptr;
  UI_Common_Tab_Bar* tabBar = nullptr;
  UI_Common_Tab_Bar* shopDetailTabBar = nullptr;
  platform::Text* textOwnCoin = nullptr;
  platform::Text* textOwnCoinTitle = nullptr;
  platform::Button* btnBuyCoin = nullptr;
  platform::Text* textBuyCoinBtn = nullptr;
  platform::GameObject* objEnergy = nullptr;
  platform::Text* textOwnEnergy = nullptr;
  platform::Text* textOwnEnergyTitle = nullptr;
  platform::Button* btnBuyEnergy = nullptr;
  platform::Text* textBuyEnergyBtn = nullptr;
  platform::GameObject* objWriterRegister = nullptr;
  platform::Button* btnWriterRegister = nullptr;
  InfinityScrollView* scrollView = nullptr;
  platform::GameObject* objAdBanner = nullptr;

  std::vector<CategoryStructure> categoryList;
  UI_Popup_Shop_Buy_Bg* popupBuy = nullptr;
  float tabDetailHeight = 0;
  // The list's top and right edges as laid out.
  std::pair<float, float> orgScrollTopRect{0, 0};
  int currentPageIndex = -1;
  int currentDetailPageIndex = -1;
  int energy_item_category_key = 0;

  UI_Contents_MainMenuBar* TopBar() const { return mainTopBar; }
  bool IsShowPopupBuy() const;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // Asks the categories and fills the tabs from them; the energy shop's category is the one named "에너지".
  platform::Routine LoadCategories();
  void SetCategory(const std::vector<CategoryStructure>& categories);
  void SetEnergyItemCategoryKey(int key) { energy_item_category_key = key; }
  void OnClickTab(int index, int prevIndex, std::function<void()> onFinish = nullptr);
  void OnClickTabDetail(int index, int prevIndex, std::function<void()> onFinish = nullptr);
  void SetData_UserItem(const std::vector<ItemStructure>& items);
  void SetData_WriterItem(const std::vector<ItemStructure>& items);
  void OnAddUnit(platform::GameObject& cell);
  void OnClickItem(const TempShopItemData& data);
  void OnClickBuyCoin();
  void OnClickBuyEnergy();
  void OnWriterRegister();
  void ScrollToTop() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  // Asks the main list of `categories` and hands a taken answer to `fill`; the list stays cleared otherwise.
  platform::Routine LoadList(std::string categories, bool writerTab, int pageIndex);
  platform::Routine OpenItem(TempShopItemData data);
  void ClearList(int prevIndex);
  void PlaceList(bool underSubTabs);
  // The ad row first when native ads show; the banner leaves the list otherwise.
  void BeginRows(std::vector<CellRow>& rows);
  void LogItemClick(const TempShopItemData& data);
  void OnPopupBuyClosed(bool isBuy);

  IWorldUser* iUser = nullptr;
  platform::ObjectRef popupObject_;
  // One list request, and one item opening, at a time.
  int listRequest_ = 0;
  bool isOpeningItem_ = false;
};

}  // namespace UI
