#pragma once

#include <memory>

#include "app/states/game_state_param.h"

// What opens StateEditNovel_Image_With, StateEditNovel_Genre, StateEditNovel, StateEditNovel_Title,
// StateEditNovel_Image, StateEditNovel_Character, StateEditNovel_Introduce; its fields come with the screens.
class NovelEditStateParam : public LoadStateParam {
 public:
  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<NovelEditStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
