#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/states/e_game_state.h"
#include "app/states/game_state_param.h"
#include "net/messages/world_home_messages.h"
#include "services/world/world_category_detail_ui_param.h"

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

  // The page and the viewer's standing carry over; what only the first opener knows (allow_yn, original_type,
  // world_lv, isAutoAdd, the shortcut, the world's picture, stateFrom) starts again at its default.
  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<ManageWorldCategoryDetailStateParam>();
    copy->cmd = cmd == -1 ? this->cmd : cmd;
    copy->senderState = senderState;
    copy->data = data.Copy();
    copy->worldListDetailKey = worldListDetailKey;
    copy->isApproved = isApproved;
    copy->worldRole = worldRole;
    copy->worldKey = worldKey;
    copy->categoryKey = categoryKey;
    copy->worldListKey = worldListKey;
    copy->worldTitle = worldTitle;
    copy->create_dt = create_dt;
    copy->block_type = block_type;
    copy->world_block_type = world_block_type;
    copy->user_block_type = user_block_type;
    return copy;
  }
};
