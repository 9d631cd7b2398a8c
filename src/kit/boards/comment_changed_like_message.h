#pragma once

#include <cstdint>

#include "app/states/e_game_state.h"
#include "app/states/state_messages.h"

// From a reply screen to the comment board beneath it: the like state and count of comment commentKey changed.
class Comment_ChangedLikeMessage : public AbstractStateMessage {
 public:
  Comment_ChangedLikeMessage(EGameState replyState, int32_t stateTargetKey, int32_t commentKey, bool isLike,
                             int32_t likeCount)
      : replyState(replyState),
        stateTargetKey(stateTargetKey),
        commentKey(commentKey),
        isLike(isLike),
        likeCount(likeCount) {}
  EGameState replyState;
  int32_t stateTargetKey;
  int32_t commentKey;
  bool isLike;
  int32_t likeCount;
};
