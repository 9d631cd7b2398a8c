/*
 * Shows one preset picture and reports a click with its relative address and texture. SetData
 * looks in a cache kept by full address and rents from the storage only what is not there;
 * ShowLoaded then puts a picture up if its address is still the current one. Rented pictures stay
 * with the element until it is destroyed.
 */
#include "account/profile/ui_contents_unit_my_profile_image_element.h"

#include <utility>

#include "app/host/i_game.h"
#include "app/pools/pool_units.h"
#include "app/views/card_parts.h"
#include "services/world/globals.h"

namespace UI {

void UI_ContentsUnit_My_ProfileImage_Element::Awake() {
  Base::Awake();
  if (btnProfile)
    btnProfile->onClick().Subscribe(lifetime(), [this] {
      // The handler is copied before the call, so it can replace OnClick while it runs.
      if (auto click = OnClick) click(url, texImage ? texImage->texture : nullptr);
    });
}

void UI_ContentsUnit_My_ProfileImage_Element::SetData(IGameUI* ui, const std::string& relativeUrl) {
  if (!iWorldStorage && ui) iWorldStorage = ui->GetWorld<IWorldStorage>();
  url = relativeUrl;
  const std::string address = Common::Globals::ImageUrl() + relativeUrl;
  if (texImage) texImage->texture.reset();
  // An entry may still be null while its picture is on the way; the slot then stays blank and no
  // second request is made.
  if (auto kept = poolUnits.find(address); kept != poolUnits.end()) {
    ShowLoaded(address);
    return;
  }
  // Marks the address as asked for.
  poolUnits[address] = nullptr;
  if (!iWorldStorage) return;
  iWorldStorage->RentAsync(
      address, Ref(), std::function<void(IWorldStorage::SpriteUnit)>([this, address](IWorldStorage::SpriteUnit unit) {
        IWorldStorage::SpriteUnit& slot = poolUnits[address];
        // A different picture already held for this address is returned before it is overwritten,
        // or it would never go back to the storage.
        if (slot && slot != unit && iWorldStorage) iWorldStorage->Return(slot);
        slot = std::move(unit);
        ShowLoaded(address);
      }),
      kMaxSize);
}

void UI_ContentsUnit_My_ProfileImage_Element::ShowLoaded(const std::string& address) {
  // A picture that arrives for an address this slot no longer shows waits in the cache.
  if (!texImage || Common::Globals::ImageUrl() + url != address) return;
  const IWorldStorage::SpriteUnit& unit = poolUnits[address];
  texImage->texture = unit ? unit->texture : nullptr;
}

void UI_ContentsUnit_My_ProfileImage_Element::OnDestroy() {
  if (texImage) texImage->texture.reset();
  if (iWorldStorage)
    for (auto& [address, unit] : poolUnits) iWorldStorage->Return(unit);
  poolUnits.clear();
  Base::OnDestroy();
}

platform::GameObject* UI_ContentsUnit_My_ProfileImage_Element::BuildUnder(platform::GameObject* parent,
                                                                          const char* name) {
  constexpr platform::Vector2 kSize{300, 300};
  platform::GameObject* go = parts::Place(name, parent, {}, kSize);
  auto* element = go->AddComponent<UI_ContentsUnit_My_ProfileImage_Element>();
  element->texImage = go->AddComponent<platform::RawImage>();
  element->btnProfile = go->AddComponent<platform::Button>();
  return go;
}

}  // namespace UI
