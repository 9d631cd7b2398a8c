#pragma once

#include <cstdint>
#include <vector>

#include "net/messages/service_messages.h"

// The widget items bought for one world, as the world home, the widget editor and the package shop see them.
class IWorldPurchesedItem {
 public:
  virtual ~IWorldPurchesedItem() = default;

  // True once SetPurchaseItemList ran for this world.
  virtual bool IsSetPurchasedItems() const = 0;
  // Forgets the bought keys and every catalogue row's unlock mark; IsSetPurchasedItems stays as it is.
  virtual void ClearPurchaseItemList() = 0;
  // Takes the world's bought items and the contents of its bought packages (each package entry keeps the
  // catalogue key read from its property in table_key_Mod); unreadable properties are skipped.
  virtual void SetPurchaseItemList(const std::vector<BuyItemStructure>& itemList,
                                   std::vector<BuyItemInPackageStructure>& packageItemList) = 0;
  // False for key 0.
  virtual bool IsPurchasedItem(int32_t itemKey) const = 0;
};
