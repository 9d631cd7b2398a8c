/*
 * Carries one category's keys, names and flags to the screen that lists its pages, and can copy
 * itself for another command.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/states/game_state_param.h"
#include "net/messages/world_home_messages.h"

namespace platform {
struct Texture;
}

// What opens StateWorldCategoryDetailList: the category's pages of one world, and the world's background behind
// them.
class WorldCategoryDetailStateParam : public LoadStateParam {
 public:
  int32_t worldListKey = 0;
  std::string categoryName;
  eWorldRole worldRole = eWorldRole::Not_Joined;
  int32_t categoryKey = 0;
  int32_t worldKey = 0;
  bool isOriginal = false;
  std::string worldTitle;
  bool isPersonal = false;
  std::shared_ptr<platform::Texture> textureWorldBg;

  // The copy constructor takes over the fields, and the background texture is shared, not
  // duplicated. A cmd of -1 keeps the record's own command.
  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<WorldCategoryDetailStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
