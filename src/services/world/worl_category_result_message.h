#pragma once

#include <cstdint>

#include "app/states/state_messages.h"

// A member's world page was accepted or refused; the review list below the viewer follows it.
class WorlCategoryResultMessage : public AbstractStateMessage {
 public:
  WorlCategoryResultMessage(bool isAccept, int32_t worldListDetailKey)
      : isAccept(isAccept), worldListDetailKey(worldListDetailKey) {}
  bool isAccept;
  int32_t worldListDetailKey;
};
