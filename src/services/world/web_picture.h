#pragma once

#include <functional>
#include <string>

#include "app/host/i_world.h"
#include "platform/runtime/owner.h"

namespace platform {
class RawImage;
}  // namespace platform

// The one web picture a view shows in a raw image, rented from the shared picture pool: loading a new one gives
// the held one back first and tints the image with the loading colour; the picture shows in white when it
// arrives. A picture that arrives for a load that was replaced or given back, or after the owning view has gone,
// goes straight back to the pool. Keep it as a member of the view named as its owner.
class WebPicture {
 public:
  // Without storage nothing is rented.
  void SetStorage(IWorldStorage* storage) { storage_ = storage; }
  // Rents the image base address plus path, the longer side at most maxSize; an empty or blank path rents
  // nothing. onShown runs after the picture is shown (to fit its aspect).
  void Load(platform::RawImage* image, const std::string& path, const platform::OwnerRef& owner, int maxSize,
            std::function<void()> onShown = nullptr);
  // Gives the held picture back and leaves the image empty and tinted.
  void Return(platform::RawImage* image);
  bool Holds() const { return unit_ != nullptr; }

 private:
  IWorldStorage* storage_ = nullptr;
  IWorldStorage::SpriteUnit unit_;
  // Counts loads and returns, so that a picture that arrives for an earlier one goes back.
  int request_ = 0;
};
