/*
 * Keeps the binder's atlases in a second list too, so that removal can pick them out of the search
 * list by pointer and leave the others in order.
 */
#include "app/views/ui_settings.h"

#include <algorithm>

#include "app/views/atlas_binder.h"

void UISettings::LoadAdditionalAtlas() {
  std::optional<AtlasBinder> binder = AtlasBinder::Load();
  if (!binder) return;
  additionalAtlas = std::move(binder->spriteAtlas);
  spriteAtlas.insert(spriteAtlas.end(), additionalAtlas.begin(), additionalAtlas.end());
}

void UISettings::RemoveAdditionalAtlas() {
  if (additionalAtlas.empty()) return;
  std::erase_if(spriteAtlas, [this](const auto& atlas) {
    return std::find(additionalAtlas.begin(), additionalAtlas.end(), atlas) != additionalAtlas.end();
  });
}
