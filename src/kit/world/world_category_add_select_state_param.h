#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/states/game_state_param.h"
#include "net/messages/world_home_messages.h"

namespace platform {
struct Texture;
}

// What opens StateWorldManage_CategoryList: the world whose categories are listed, whether the character category
// is left out and whether the world adds new members at once, and the world's background behind the list.
class WorldCategoryAddSelectStateParam : public LoadStateParam {
 public:
  int32_t worldKey = 0;
  eWorldRole worldRole = eWorldRole::Not_Joined;
  bool isOriginal = false;
  std::string worldTitle;
  bool isPersonal = false;
  int32_t world_type_for_ga = 0;
  bool isExcludeCharacter = false;
  bool isAutoAdd = false;
  std::shared_ptr<platform::Texture> textureWorldBg;
  // The world's categories, for the screens that list them.
  std::vector<WorldCategoryStructure> datas;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<WorldCategoryAddSelectStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
