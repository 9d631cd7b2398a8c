#pragma once

// The items sold for worlds: one item per paid row of the client's widget catalogue (its item key, price and kind
// read from the catalogue's own table, so that the two never disagree) and the widget packages of the shop's
// package category, each a bundle of such rows. Internal to the backend.

#include <string>
#include <vector>

#include "backend/api/api_support.h"

namespace backend::worlditems {

inline constexpr int kPackageCategory = 22;
// eItemType: 20 widget (ads), 21 widget (coins), 22 theme (ads), 23 theme (coins), 24 package.
inline constexpr int kAdWidgetType = 20;
inline constexpr int kWidgetType = 21;
inline constexpr int kAdThemeType = 22;
inline constexpr int kThemeType = 23;
inline constexpr int kPackageType = 24;

struct Item {
  int itemKey = 0;
  std::string name;
  int coin = 0;
  int itemType = 0;
  int period = 0;    // days of use; 0 for good
  int tableKey = 0;  // the catalogue row a single item unlocks; 0 for a package
  int discount = 0;  // percent, shown by the shop
  int originalCoin = 0;
  std::string msg;
  std::string thumbnail;
  std::vector<int> contents;  // a package's items, by item key, in the shop's order
};

// Every item, singles first in catalogue order, then the packages.
const std::vector<Item>& All();
const Item* Find(int itemKey);
// A package's items, in order; empty for a single item.
std::vector<const Item*> ContentsOf(const Item& item);
// The item keys a purchase of the item unlocks: the package's items, or the item itself.
std::vector<int> UnlockedBy(const Item& item);

// The item's BuyItemProperty text: {"key", "discount", "original_coin", "msg"}.
std::string PropertyOf(const Item& item);
// A shop list entry (ItemStructure) and a package entry (SubItemStructure).
api::Json ShopItemJson(const Item& item);
api::Json SubItemJson(const Item& item);

}  // namespace backend::worlditems
