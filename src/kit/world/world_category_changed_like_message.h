#pragma once

#include <cstdint>

#include "app/states/state_messages.h"

// A world page's like changed; the screens below that show the page mirror it.
class WorldCategoryChangedLikeMessage : public AbstractStateMessage {
 public:
  WorldCategoryChangedLikeMessage(int32_t worldListDetailKey, bool isLike, int32_t likeCount)
      : worldListDetailKey(worldListDetailKey), isLike(isLike), likeCount(likeCount) {}
  int32_t worldListDetailKey;
  bool isLike;
  int32_t likeCount;
};
