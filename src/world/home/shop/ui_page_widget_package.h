#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/shop_messages.h"
#include "platform/scene/game_object.h"

class IWorldUser;
struct WorldItemPurchaseMessage;

namespace platform {
class Text;
class ScrollRect;
}  // namespace platform

namespace UI {

class UI_Contents_MainMenuBar;
class UI_ContentsUnit_WidgetItem;
class UI_ContentsUnit_WidgetItem_Big_Pair;

// The widget packages sold for a world, two large cells a row, each with its price and discount or shown as
// bought for the world. A cell opens the package's detail; a purchase announced for the world marks its cell at
// once.
class UI_Page_Widget_Package : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Widget_Package";

  // From the template.
  UI_Contents_MainMenuBar* topBar = nullptr;
  platform::ScrollRect* scrollRect = nullptr;
  // Parked pair views, ready for the next build.
  platform::GameObject* trfCachedUnitPivot_Big = nullptr;
  platform::Text* txtGuide = nullptr;

  int32_t world_key = 0;
  // The pair views in the list, in order.
  std::vector<UI_ContentsUnit_WidgetItem_Big_Pair*> unitList;
  // The packages shown, shared with the detail screens opened from here.
  std::vector<std::shared_ptr<ItemStructure>> packages;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // Builds the grid over the packages, in order.
  void SetData(int32_t worldKey, std::vector<std::shared_ptr<ItemStructure>> packages);
  // When the page shows again: the grid stays as it is.
  void SetData(int32_t worldKey);
  void OnClickWidgetUnit(UI_ContentsUnit_WidgetItem* cell);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void OnReceivePurchase(const WorldItemPurchaseMessage& message);
  UI_ContentsUnit_WidgetItem_Big_Pair* TakePairView();

  IWorldUser* iUser = nullptr;
};

}  // namespace UI
