/*
 * Checks that LocalDevice's display settings read back what was set and that a refused resolution
 * changes nothing.
 */
#include "platform/device/device.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(LocalDeviceTest, ResolutionBecomesTheScreenSizeUnlessItHasNoArea) {
  LocalDevice device;
  device.SetResolution(1080, 1920, false);
  EXPECT_EQ(device.ScreenWidth(), 1080);
  EXPECT_EQ(device.ScreenHeight(), 1920);
  EXPECT_FALSE(device.IsFullScreen());
  // Zero width, zero height and a negative width are each tried with full screen on, so a refusal
  // must also leave the window mode alone.
  const int refused[][2] = {{0, 1920}, {1080, 0}, {-5, 100}};
  for (auto& size : refused) {
    device.SetResolution(size[0], size[1], true);
    EXPECT_EQ(device.ScreenWidth(), 1080) << size[0] << "x" << size[1];
    EXPECT_EQ(device.ScreenHeight(), 1920);
    EXPECT_FALSE(device.IsFullScreen());
  }
}

TEST(LocalDeviceTest, MultiTouchSwitchIsReadBack) {
  LocalDevice device;
  EXPECT_TRUE(device.MultiTouchEnabled());
  device.SetMultiTouch(false);
  EXPECT_FALSE(device.MultiTouchEnabled());
}

}  // namespace
}  // namespace platform
