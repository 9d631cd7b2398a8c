#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/shop_messages.h"
#include "platform/runtime/disposable.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class IWorldUser;

namespace UI {

class UI_Contents_MainMenuBar_World;
class UI_ContentsUnit_WidgetItem_Small_Pairs;

// One widget package: its picture, price and discount and its contents, three small cells a row, and the buy
// button. Buying checks the coins first, keeps the loading cover up with touches blocked until the answer came
// (so a second tap buys nothing more), unlocks every contained widget in the catalogue, announces the purchase
// and goes back to the list; a refused purchase leaves the page as it was.
class UI_Page_Widget_Package_Detail : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Widget_Package_Detail";
  static constexpr size_t kRowCount = 4;
  static constexpr size_t kCellsPerRow = 3;

  // From the template.
  UI_Contents_MainMenuBar_World* topBar = nullptr;
  platform::Image* imgPreview = nullptr;
  platform::Text* txtPackage = nullptr;
  platform::GameObject* objPriceInfo = nullptr;
  platform::GameObject* objDiscount = nullptr;
  platform::Text* txtDiscount = nullptr;
  platform::Text* txtItemCount = nullptr;
  platform::Text* txtPrice = nullptr;
  platform::Button* btnBuy = nullptr;
  platform::Text* txtBuyBtn = nullptr;
  std::array<UI_ContentsUnit_WidgetItem_Small_Pairs*, kRowCount> units{};

  int32_t world_key = 0;
  // Shared with the package list.
  std::shared_ptr<ItemStructure> packageData;
  std::vector<SubItemStructure> itemsInPackage;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetData(int32_t worldKey, std::shared_ptr<ItemStructure> package, std::vector<SubItemStructure> items,
               std::shared_ptr<platform::Sprite> preview);
  void OnClickBuy();
  void ScrollToTop() override {}
  // True while a purchase is on its way.
  bool IsBuying() const { return isBuying_; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine Buy();
  void OnPurchased(const ItemBuy_Ack& reply);
  void ShowPurchaseError(int err);
  void OpenCoinShop();
  void OnClickTopBar(int32_t type);

  IWorldUser* iUser = nullptr;
  platform::Disposable coinSubscription_;
  bool isBuying_ = false;
};

}  // namespace UI
