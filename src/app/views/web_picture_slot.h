#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/host/i_world.h"
#include "platform/runtime/owner.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class ImageAspectRatioFitter;

// The one web picture a view shows in one picture element, rented from the shared picture pool. Showing a new
// one gives back the one held first; a picture that arrives after it was given back, or after the view is gone,
// goes straight back to the pool. The view gives its picture back (Return) when it is destroyed.
class WebPictureSlot {
 public:
  // owner: the view the slot belongs to (a member of it).
  explicit WebPictureSlot(platform::Owner* owner) : pending_(owner) {}
  WebPictureSlot(const WebPictureSlot&) = delete;
  WebPictureSlot& operator=(const WebPictureSlot&) = delete;

  // Where pictures go; fitter may be null.
  void Bind(IWorldStorage* storage, platform::RawImage* image, ImageAspectRatioFitter* fitter);
  // Rents the picture at address with its longer side at most maxSize. With a loading tint the element shows
  // that colour until the picture arrives; on arrival it shows the picture in white, fitted to its aspect
  // ratio, and onShown runs (only while the rental has not lapsed). A failed rental leaves the element empty.
  void Show(const std::string& address, int maxSize, std::optional<platform::Color> loadingTint = std::nullopt,
            std::function<void()> onShown = nullptr);
  // Clears the element and gives the held picture back.
  void Return();

  const IWorldStorage::SpriteUnit& unit() const { return unit_; }

 private:
  // The element while its object lives; the view's tree may go before the view's members do.
  platform::RawImage* Image() const;
  ImageAspectRatioFitter* Fitter() const;

  IWorldStorage* storage_ = nullptr;
  platform::ObjectRef imageObject_;
  platform::RawImage* image_ = nullptr;
  platform::ObjectRef fitterObject_;
  ImageAspectRatioFitter* fitter_ = nullptr;
  IWorldStorage::SpriteUnit unit_;
  // Ended by every Return: the rental on its way lapses with it.
  platform::Lifetime pending_;
};
