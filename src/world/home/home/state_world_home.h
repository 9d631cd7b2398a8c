#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/states/abstract_game_state.h"
#include "net/messages/world_home_messages.h"
#include "net/messages/world_widget_messages.h"
#include "platform/runtime/routine_of.h"
#include "platform/scene/game_object.h"
#include "world/home/home/i_world_widget_manage.h"
#include "world/home/i_world_purchesed_item.h"
#include "world/home/world_common_state_param.h"

struct WorldItemPurchaseMessage;

namespace UI {
class UI_Page_World_Home;
}  // namespace UI

namespace GameState {

// A world's home. Opened with a WorldCommonStateParam naming the world; its load asks, one request after
// another, for the role, the home record, the background pages, the join state, registers the visit (first
// loads only) and the character category, then has the page build the pages and fetch the visitor counts.
// It reloads itself when another screen reports that the world changed, keeps the widget items bought for the
// world and hands out the widgets' run-time ids.
class StateWorldHome : public AbstractGameState, public IWorldPurchesedItem, public IWorldWidgetManage {
 public:
  EGameState GameState() const override { return EGameState::WorldHome; }
  void Init(IGame& game) override;
  void SetOwnUI() override;
  void Resume() override {}
  platform::Routine OnResume() override;
  platform::Routine OnLoad(IGame& game) override;
  void OnReceiveMessage(const AbstractStateMessage& message) override;
  void Dispose(bool disposing) override;
  // The page's top bar button, as UI_Contents_MainMenuBar_World::eType's value: the back button leaves.
  void OnClick_TopBar(int32_t type);
  void OnReceiveMessage(const WorldItemPurchaseMessage& message);

  // Read by the world's category screens while the home is current.
  int32_t WorldKey() const { return worldKey; }
  const std::string& WorldTitle() const { return worldTitle; }
  bool IsOriginalWorld() const { return isOriginalWorld; }
  bool IsPersonalWorld() const { return isPersonalWorld; }
  eWorldRole Role() const { return role; }
  bool IsAutoAdd() const { return isAutoAdd; }
  UI::UI_Page_World_Home* Page() const;

  // IWorldWidgetManage
  int32_t WorldListKey() const override { return worldListKey; }
  const std::string& CharCategoryTitle() const override { return charCategoryTitle; }
  int32_t GetWidgetID() override { return ++widgetID; }

  // IWorldPurchesedItem
  bool IsSetPurchasedItems() const override { return isSetPurchasedItems; }
  void SetIsSetPurchasedItems(bool isSet) { isSetPurchasedItems = isSet; }
  void ClearPurchaseItemList() override;
  void SetPurchaseItemList(const std::vector<BuyItemStructure>& itemList,
                           std::vector<BuyItemInPackageStructure>& packageItemList) override;
  bool IsPurchasedItem(int32_t itemKey) const override;
  // Inserted at its sorted place when absent.
  void AddPurchaseItem(int32_t itemKey);
  const std::vector<int32_t>& PurchasedItemKeys() const { return purchasedItemKey; }

 private:
  // The world home page this state holds: kept, or taken over from another world home, or new.
  platform::Routine AcquirePage();
  void PlacePage(const WorldCommonStateParam& param);
  // Each ends the load (false) on a failure that leaves nothing to show.
  platform::RoutineOf<bool> LoadRole(int32_t key);
  platform::RoutineOf<bool> LoadHome(int32_t key);
  platform::Routine LoadJoinState(int32_t key);
  platform::Routine SendVisit(int32_t key);
  platform::Routine LoadCharacterCategory();
  void LogWorldPage();
  void FailLoad(int errorCode);
  // The page is still there and this state still holds it.
  bool PageAlive() const;
  // The page went during the load: the load ends as failed.
  bool PageLost();
  // Reloads now when this state is current, else at its next resume.
  void RequestReload(bool infoOnly);
  static platform::Routine RunReload(std::weak_ptr<AbstractGameState> state);

  UI::UI_Page_World_Home* uiWorldHome = nullptr;
  platform::ObjectRef uiWorldHomeObject;
  IGame* game = nullptr;
  int32_t worldKey = 0;
  std::string worldTitle;
  bool isOriginalWorld = false;
  bool isPersonalWorld = false;
  eWorldRole role = eWorldRole::Not_Joined;
  bool isAutoAdd = false;
  int32_t worldListKey = 0;
  std::string charCategoryTitle;
  bool isInitialized = false;
  bool isReloadInfoOnly = false;
  int32_t widgetID = 0;
  std::vector<int32_t> purchasedItemKey;
  bool isSetPurchasedItems = false;
  std::vector<WorldPageStructre> pageRecords;
};

}  // namespace GameState
