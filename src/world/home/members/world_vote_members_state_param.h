#pragma once

#include <memory>
#include <vector>

#include "app/states/game_state_param.h"
#include "net/messages/world_widget_messages.h"

// What opens StateWorldVoteMembers: the vote's choices, in the vote widget's order.
class WorldVoteMembersStateParam : public LoadStateParam {
 public:
  std::vector<WorldVoteItemStructure> datas;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<WorldVoteMembersStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
