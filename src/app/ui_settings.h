/*
 * Keeps the atlas list together with a record of the entries added later, so that those can be
 * taken out again.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/widgets.h"

// The UI's sprite atlases: the template's own first, then those an atlas binder adds.
class UISettings : public platform::Component {
 public:
  enum class eIndex : int { Common = 0, Rare = 1, Widget = 2, PhotoCard = 3 };

  std::vector<std::shared_ptr<platform::SpriteAtlas>> atlases;

  void AddAtlases(const std::vector<std::shared_ptr<platform::SpriteAtlas>>& more) {
    for (auto& a : more) {
      atlases.push_back(a);
      added_.push_back(a);
    }
  }
  void RemoveAddedAtlases() {
    // Atlases are matched by pointer, so one that was added twice, or that was already in the
    // list, loses all its entries.
    std::erase_if(atlases, [this](const auto& a) {
      for (auto& b : added_)
        if (a == b) return true;
      return false;
    });
    added_.clear();
  }

 private:
  std::vector<std::shared_ptr<platform::SpriteAtlas>> added_;
};
