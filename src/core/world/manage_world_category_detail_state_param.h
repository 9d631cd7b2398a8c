#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/states/e_game_state.h"
#include "app/states/game_state_param.h"
#include "core/world/world_category_detail_ui_param.h"
#include "net/messages/world_home_messages.h"

// The world page a sheet viewer opens on, its world and the viewer's standing in it.
class ManageWorldCategoryDetailStateParam : public AbstractGameStateParam {
 public:
  WorldCategoryDetailUiParam data;
  int32_t worldListDetailKey = 0;
  bool isApproved = false;
  eWorldRole worldRole = eWorldRole::Not_Joined;
  int32_t worldKey = 0;
  int32_t categoryKey = 0;
  int32_t worldListKey = 0;
  std::string worldTitle;
  int32_t block_type = 0;
  int32_t world_block_type = 0;
  int32_t user_block_type = 0;
  int32_t original_type = 0;
  int32_t world_lv = 0;
  bool isAutoAdd = false;
  std::string create_dt;
  bool isShowWorldShortcut = false;
  std::string worldimg_url;
  // The review result of the page: 2 refused.
  int32_t allow_yn = 0;
  // The screen the viewer was opened from, where it matters (the review list of join applications).
  EGameState stateFrom = EGameState::None;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<ManageWorldCategoryDetailStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
