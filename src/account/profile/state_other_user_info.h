#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/states/abstract_game_state.h"
#include "kit/cells/other_user_info_state_param.h"
#include "kit/pages/held_page.h"
#include "net/messages/home_module_messages.h"
#include "net/messages/mypage_messages.h"
#include "net/messages/world_list_messages.h"

namespace UI {
class UI_Page_OtherUser_Info;
}

namespace GameState {

// A user's profile, opened by nickname with an OtherUserInfoStateParam. Its load asks for the profile and the
// first page of each list, one after another; it keeps the replies so that, coming back after a newer profile took
// the one profile page over, it rebuilds its page without a request.
class StateOtherUserInfo : public AbstractGameState {
 public:
  // No parameter, and a restricted user: the screen does not open.
  static constexpr int kNoParam = 1;
  static constexpr int kRestrictedUser = -999;
  static constexpr int kNovelPageSize = 30;
  static constexpr int kWorldPageSize = 5;
  static constexpr int kJoinedOriginalType = 2;
  static constexpr int kCategoryPageSize = 20;
  static constexpr float kToastSeconds = 1;

  EGameState GameState() const override { return EGameState::OtherUserInfo; }
  platform::Routine OnLoad(IGame& game) override;
  void Resume() override {}
  platform::Routine OnResume() override;
  void OnReceiveMessage(const AbstractStateMessage& message) override;

  // Whose profile this is.
  const std::string& NickName() const { return nickName; }
  UI::UI_Page_OtherUser_Info* uiPageUserInfo() const { return page_.get(); }
  const std::optional<MyUserInfo_Ack>& CachedUserInfo() const { return cachedMyUserInfo_ack; }

 private:
  void BindPage(UI::UI_Page_OtherUser_Info& page);
  // Ends the load with code: the screen is not opened, and the cover goes.
  void Fail(int code);
  void LogUserPage(const OtherUserInfoStateParam& param);
  void Refill(UI::UI_Page_OtherUser_Info& page);

  HeldPage<UI::UI_Page_OtherUser_Info> page_;
  std::string nickName;
  std::optional<MyUserInfo_Ack> cachedMyUserInfo_ack;
  std::optional<std::vector<BookStructure>> cachedBookStructure;
  std::optional<std::vector<WorldViewStructure>> cachedWorldList_Owner;
  std::optional<std::vector<WorldViewStructure>> cachedWorldList_Join;
  std::optional<std::vector<HomeModuleWorldDetailStructure>> cachedWorldCategory;
  bool isResumeState = false;
};

}  // namespace GameState
