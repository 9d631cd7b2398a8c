/*
 * Carries one book page reply between game states and clones itself together with that reply.
 */
#pragma once

#include <memory>

#include "app/states/game_state_param.h"
#include "net/messages/reading_messages.h"

// The book page reply StateNovel shows.
class NovelStateParam : public AbstractGameStateParam {
 public:
  BookPage_Ack data;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<NovelStateParam>(*this);
    // -1 keeps the command already copied from this object.
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
