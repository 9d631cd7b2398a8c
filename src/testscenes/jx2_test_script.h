#pragma once

#include <string>
#include <vector>

#include "platform/base/result.h"
#include "platform/runtime/routine.h"
#include "platform/scene/component.h"

namespace platform {
class Camera;
}

namespace Assets::Scripts::Test {

// The halving search and the avatar capture of the capture test scene: each release of the A key captures.
class Jx2_Test : public platform::Component {
 public:
  static constexpr int kAvatarWidth = 900;
  static constexpr int kAvatarHeight = 1200;
  // Written into the app's data folder, never beside or above it.
  static constexpr const char* kAvatarFileName = "avatar_9x9.png";

  platform::GameObject* objTest = nullptr;
  platform::Camera* targetCamera = nullptr;
  std::vector<int> sourceArray{42, 7, 19, 3, 88, 56, 23, 71, 11, 64, 35, 90};

  // Where findValue sits in sourceArray (sorted first unless isSorted), or where the search ended on a value
  // it does not hold; 0 for an empty array.
  int BinarySearch(int findValue, bool isSorted);
  // The search's log lines for every value, after sorting.
  std::vector<std::string> SearchLog();
  // Captures the target camera at the avatar size with a transparent background and writes it as PNG.
  platform::Result<void> CaptureAvatar();
  // The watermark flag has no effect.
  platform::Result<void> CaptureAvatarImgage(int width, int height, bool isWatermark, bool isTransparent);

 protected:
  void Start() override;

 private:
  platform::Routine CaptureOnKeyRelease();
};

}  // namespace Assets::Scripts::Test
