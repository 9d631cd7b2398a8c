#pragma once

#include <cstdint>

#include "app/states/state_messages.h"

// Comments were added to or removed from a world page; changedCommentCount is the difference.
class WorldAddCategoryCommentMessage : public AbstractStateMessage {
 public:
  WorldAddCategoryCommentMessage(int32_t worldListDetailKey, int32_t changedCommentCount)
      : worldListDetailKey(worldListDetailKey), changedCommentCount(changedCommentCount) {}
  int32_t worldListDetailKey;
  int32_t changedCommentCount;
};
