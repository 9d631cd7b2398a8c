#include "services/world/pooled_web_image.h"

#include "app/host/i_world.h"
#include "app/pools/pool_units.h"
#include "app/views/extension_methods.h"
#include "platform/runtime/owner.h"
#include "platform/scene/widgets.h"
#include "services/world/globals.h"

namespace UI {

// Shared with the pool's callback, which holds it weakly: a card gone before its picture leaves nothing to
// write to, and the picture goes back.
struct PooledWebImage::State {
  IWorldStorage* storage = nullptr;
  // Lapses when the storage goes: a card kept in the view pool can outlive it, and then has nowhere to give back to.
  platform::OwnerRef storageRef;
  platform::OwnerRef image;
  IWorldStorage::SpriteUnit unit;
  // Each load and each return starts a new one; an arrival for an older one is stale.
  int generation = 0;
};

PooledWebImage::PooledWebImage() : state_(std::make_shared<State>()) {}

PooledWebImage::~PooledWebImage() { Return(); }

bool PooledWebImage::IsHeld() const { return state_->unit != nullptr; }

void PooledWebImage::Return() {
  State& s = *state_;
  ++s.generation;
  if (auto* image = s.image.As<platform::RawImage>()) image->texture = nullptr;
  if (s.unit && s.storage && s.storageRef.Alive()) s.storage->Return(s.unit);
  s.unit = nullptr;
}

void PooledWebImage::Load(IWorldStorage* storage, platform::RawImage* image, const std::string& url, int maxSize,
                          bool loadingTint, std::function<void(platform::RawImage&)> onShown) {
  Return();
  if (!image) return;
  State& s = *state_;
  if (storage) {
    s.storage = storage;
    auto* owner = dynamic_cast<platform::Owner*>(storage);
    s.storageRef = owner ? owner->Ref() : platform::OwnerRef{};
  }
  s.image = image->Ref();
  if (loadingTint) image->color = Common::Globals::IMG_LOADING_COLOR;
  if (!s.storage || !ETCExtension::HasVaue(url)) return;
  std::weak_ptr<State> weak = state_;
  IWorldStorage* from = s.storage;
  from->RentAsync(
      Common::Globals::ImageUrl() + url, image->Ref(),
      [weak, from, fromRef = s.storageRef, generation = s.generation,
       onShown = std::move(onShown)](IWorldStorage::SpriteUnit unit) {
        if (!unit || !fromRef.Alive()) return;
        auto state = weak.lock();
        auto* target = state ? state->image.As<platform::RawImage>() : nullptr;
        if (!state || state->generation != generation || !target) {
          from->Return(unit);
          return;
        }
        state->unit = std::move(unit);
        target->texture = state->unit->texture;
        target->color = platform::Color::White();
        if (onShown) onShown(*target);
      },
      maxSize);
}

}  // namespace UI
