#pragma once

#include <cstdint>
#include <memory>

#include "app/states/game_state_param.h"
#include "net/messages/world_talk_messages.h"

// The page comment whose replies are shown, as the comment list prepared it, and the page's key.
class WorldCategoryReplyStateParam : public AbstractGameStateParam {
 public:
  WorldCategoryCommentStructure data;
  int32_t worldListDetailKey = 0;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<WorldCategoryReplyStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
