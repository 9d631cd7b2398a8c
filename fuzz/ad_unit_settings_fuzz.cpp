// Reading arbitrary bytes as the ad unit settings asset: never a crash, and settings that read write back to a
// document that reads as the same settings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "content/assets/ad_unit_settings.h"
#include "platform/json/json_reader.h"

namespace {

bool Same(const AdUnitSettings& a, const AdUnitSettings& b) {
  return a.Test_App_Native_Unit == b.Test_App_Native_Unit && a.Test_App_Reward_Unit == b.Test_App_Reward_Unit &&
         a.AOS_App_Native_Units == b.AOS_App_Native_Units && a.IOS_App_Native_Units == b.IOS_App_Native_Units &&
         a.AOS_App_Reward_Unit == b.AOS_App_Reward_Unit && a.IOS_App_Reward_Unit == b.IOS_App_Reward_Unit &&
         a.Second_AOS_Reward_Unit == b.Second_AOS_Reward_Unit && a.Second_IOS_Reward_Unit == b.Second_IOS_Reward_Unit &&
         a.Second_Game_Id == b.Second_Game_Id && a.NativeAdRefreshadTime == b.NativeAdRefreshadTime;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto settings = AdUnitSettings::Parse(text);
  if (!settings.ok()) return 0;
  auto again = AdUnitSettings::Parse(msg::WriteJson(*settings));
  if (!again.ok() || !Same(*again, *settings)) std::abort();
  return 0;
}
