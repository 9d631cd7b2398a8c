#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"
#include "platform/json/message_fields.h"

// The ad unit ids of this deployment, read once by the ads agent from the asset "AdUnitSettings" (a JSON
// document). A field the document leaves out keeps its default below.
struct AdUnitSettings : msg::Record {
  static constexpr const char* kAssetName = "AdUnitSettings";
  static constexpr int kDefaultNativeUnitCount = 10;
  static constexpr int32_t kDefaultRefreshSeconds = 300;

  std::string Test_App_Native_Unit;
  std::string Test_App_Reward_Unit;
  std::vector<std::string> AOS_App_Native_Units = std::vector<std::string>(kDefaultNativeUnitCount);
  std::vector<std::string> IOS_App_Native_Units = std::vector<std::string>(kDefaultNativeUnitCount);
  // The rewarded unit of every platform.
  std::string AOS_App_Reward_Unit;
  std::string IOS_App_Reward_Unit;
  // The second network's rewarded placement of every platform.
  std::string Second_AOS_Reward_Unit = "Rewarded_Android";
  std::string Second_IOS_Reward_Unit = "Rewarded_iOS";
  // The second network's game identifier.
  std::string Second_Game_Id;
  int32_t NativeAdRefreshadTime = kDefaultRefreshSeconds;
  LD_FIELDS(msg::Record, Test_App_Native_Unit, Test_App_Reward_Unit, AOS_App_Native_Units, IOS_App_Native_Units,
            AOS_App_Reward_Unit, IOS_App_Reward_Unit, Second_AOS_Reward_Unit, Second_IOS_Reward_Unit, Second_Game_Id,
            NativeAdRefreshadTime)

  // The record of the asset; the defaults (and a logged error) when the asset is missing or unreadable.
  static AdUnitSettings Load();
  // The document read onto the defaults; an error when it cannot be read.
  static platform::Result<AdUnitSettings> Parse(std::string_view text);
};
