#pragma once

#include <cstdint>

// The kind of a shop item (`item_type` of the item records); list requests take a comma-joined list of these
// numbers.
enum class eItemType : int32_t {
  Normal = 0,
  Comment = 1,  // a comment background colour bought for a period
  Page = 2,
  Heart = 3,     // a heart support item
  Fmaticon = 4,  // an emoticon support item
  AdFree = 5,    // a comment colour earned with rewarded ads
  Package = 9,
  Photocard_Ads = 17,
  Photocard_Paid = 18,
  Widget_Ads = 20,
  Widget_Paid = 21,
  Theme_Ads = 22,
  Theme_Paid = 23,
  Widget_Package = 24,
};
