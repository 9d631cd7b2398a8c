#pragma once

#include <memory>

#include "app/states/game_state_param.h"

// What opens StateWorkroomNovelList: the novels in writing, or all of the user's novels.
class WorkroomNovelListStateParam : public LoadStateParam {
 public:
  bool isWritingNovel = false;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<WorkroomNovelListStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
