#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/widgets.h"

// The UI's sprite atlases that sprite lookups search: the template's own first, then those of the atlas binder.
class UISettings : public platform::Component {
 public:
  // The first four positions of spriteAtlas.
  enum class eIndex : int { Common = 0, Rare = 1, Widget = 2, PhotoCard = 3 };

  std::vector<std::shared_ptr<platform::SpriteAtlas>> spriteAtlas;
  std::vector<std::shared_ptr<platform::SpriteAtlas>> additionalAtlas;

  // Appends the atlases of the "AtlasBinder" asset, when it exists, in order.
  void LoadAdditionalAtlas();
  // Takes the appended atlases out again; nothing when none were appended.
  void RemoveAdditionalAtlas();
};
