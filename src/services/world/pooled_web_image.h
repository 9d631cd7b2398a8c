#pragma once

#include <functional>
#include <memory>
#include <string>

class IWorldStorage;

namespace platform {
class RawImage;
}

namespace UI {

// One picture of the backend's image storage shown in one image view of a card: rented from the shared
// picture pool, held while shown and given back when the card shows another picture or none, or goes. A
// picture still on its way when the card moved on goes back to the pool as soon as it arrives.
class PooledWebImage {
 public:
  PooledWebImage();
  ~PooledWebImage();
  PooledWebImage(const PooledWebImage&) = delete;
  PooledWebImage& operator=(const PooledWebImage&) = delete;

  // Gives back what is held, then rents the picture at the image base address plus url with its longer side
  // at most maxSize. With loadingTint the image shows the placeholder colour until it arrives; on arrival it
  // shows the picture in white and onShown runs. An empty or blank url rents nothing.
  void Load(IWorldStorage* storage, platform::RawImage* image, const std::string& url, int maxSize,
            bool loadingTint = true, std::function<void(platform::RawImage&)> onShown = nullptr);
  // Clears the image's texture and gives the held picture back; a pending one goes back when it arrives.
  void Return();
  bool IsHeld() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace UI
