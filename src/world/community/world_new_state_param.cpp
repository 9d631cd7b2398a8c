/*
 * Copies the parameter without its command and sender, and checks its hashtag keys.
 */
#include "world/community/world_new_state_param.h"

#include <algorithm>

std::shared_ptr<WorldNewStateParam> WorldNewStateParam::Copy() const {
  auto copy = std::make_shared<WorldNewStateParam>(*this);
  copy->cmd = 0;
  copy->senderState.reset();
  return copy;
}

std::shared_ptr<AbstractGameStateParam> WorldNewStateParam::DeepCopy(int cmd) const {
  std::shared_ptr<WorldNewStateParam> copy = Copy();
  // -1 means no override: the copy then keeps the 0 set by Copy, not this object's cmd.
  if (cmd != -1) copy->cmd = cmd;
  return copy;
}

bool WorldNewStateParam::HasSelectedTag() const {
  // Negative keys count as unselected: {-1, 5} gives true, {-1, -1} or an empty list false.
  return std::any_of(worldHashTag.begin(), worldHashTag.end(), [](int32_t key) { return key >= 0; });
}
