#pragma once

#include <string>

#include "app/host/i_world.h"
#include "platform/runtime/owner.h"

namespace platform {
class RawImage;
}

namespace UI {

// The item picture a support preview or detail block shows: rented from the image pool, given back before the
// next one is rented and when its view goes. A late picture of an earlier item is given straight back.
class SupportPreviewImage {
 public:
  static constexpr int kImageSize = 256;

  // Shows no picture for an empty path.
  void Show(IWorldStorage* storage, platform::RawImage* image, const std::string& path, platform::OwnerRef owner);
  void Return();

 private:
  IWorldStorage* storage_ = nullptr;
  platform::RawImage* image_ = nullptr;
  IWorldStorage::SpriteUnit unit_;
  int rental_ = 0;
};

}  // namespace UI
