#pragma once

#include <functional>
#include <string>

#include "app/host/i_world.h"
#include "platform/runtime/owner.h"
#include "platform/scene/math.h"

namespace platform {
class RawImage;
struct Texture;
}  // namespace platform

// A web picture rented from the image pool into one image: the image shows the loading colour until the picture
// arrives, a later rent or Return drops an answer still out, and what was rented goes back to the pool when
// replaced, returned or its view destroyed (the view calls Return from its destroy hook).
class RentedPicture {
 public:
  // url empty: nothing is rented and the image keeps the loading colour.
  void Rent(IWorldStorage* storage, const platform::OwnerRef& owner, platform::RawImage* image, const std::string& url,
            int maxSize, std::function<void(const platform::Texture&)> onShown = nullptr);
  void Return();
  bool Holds() const { return unit_ != nullptr; }

  platform::Color loadingColor;

 private:
  IWorldStorage* storage_ = nullptr;
  platform::RawImage* image_ = nullptr;
  IWorldStorage::SpriteUnit unit_;
  int rental_ = 0;
};
