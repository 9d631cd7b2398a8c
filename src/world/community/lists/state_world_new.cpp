/*
 * Asks for the illustration list and, once a good reply is in, copies the world of an editing
 * record into the sendData fields. OnLoad stores the record before it sends the request, because
 * OnIllustList reads it.
 */
#include "world/community/lists/state_world_new.h"

#include "net/reading_requests.h"
#include "platform/runtime/owner.h"

namespace GameState {

platform::Routine StateWorldNew::OnLoad(IGame& game) {
  Set(game);
  param_ = std::dynamic_pointer_cast<WorldNewStateParam>(StateParam);
  // The reply comes when it comes; the load does not wait for it.
  ReadingRequests::ReqIllustList(
      kIllustType, kIllustSubType,
      platform::BindToOwner<const IllustList_Ack&>(Ref(), [this](const IllustList_Ack& reply) { OnIllustList(reply); }),
      nullptr);
  co_await platform::NextFrame();
}

void StateWorldNew::OnIllustList(const IllustList_Ack& reply) {
  // A refused list changes nothing, so the world is not taken over either.
  if (reply.result.err != 0) return;
  netRecv = reply;
  // For a new world the reply is kept, but the name stays unchecked.
  if (!param_ || param_->modifyType == eWorldModifyType::None) return;
  isWorldNameChecked = true;
  sendDataWorldImage = param_->worldImage;
  sendDataWorldImageUrl = param_->worldImageUrl;
  sendDataWorldTitle = param_->worldName;
  sendDataWorldContent = param_->worldIntroduce;
}

void StateWorldNew::OpenNormalPopup(const std::string& title, const std::string& content) {
  if (iUI) iUI->OpenPopupNormal(title, content);
}

}  // namespace GameState
