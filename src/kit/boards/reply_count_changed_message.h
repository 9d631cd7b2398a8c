#pragma once

#include <cstdint>

#include "app/states/e_game_state.h"
#include "app/states/state_messages.h"

// From a reply screen to the comment board beneath it: comment commentKey's reply count changed by
// changedReplyCount, or, with isDeleteParent, that comment was deleted. replyState is the sending reply screen,
// stateTargetKey the key of the content whose comments they are.
class ReplyCountChangedMessage : public AbstractStateMessage {
 public:
  ReplyCountChangedMessage(EGameState replyState, int32_t stateTargetKey, int32_t commentKey, int32_t changedReplyCount,
                           bool isDeleteParent)
      : replyState(replyState),
        stateTargetKey(stateTargetKey),
        commentKey(commentKey),
        changedReplyCount(changedReplyCount),
        isDeleteParent(isDeleteParent) {}
  EGameState replyState;
  int32_t stateTargetKey;
  int32_t commentKey;
  int32_t changedReplyCount;
  bool isDeleteParent;
};
