#include "account/profile/state_other_user_info.h"

#include "account/profile/ui_page_other_user_info.h"

namespace GameState {

platform::Routine StateOtherUserInfo::OnLoad(IGame& game) {
  if (auto* param = dynamic_cast<OtherUserInfoStateParam*>(StateParam.get())) nickName = param->nickName;
  return LoadOwnPage<UI::UI_Page_OtherUser_Info>(game);
}

void StateOtherUserInfo::Resume() { ReshowOwnPage(); }

}  // namespace GameState
