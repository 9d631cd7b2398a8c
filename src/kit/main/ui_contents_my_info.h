#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/states/e_game_state.h"
#include "app/views/ui_base.h"
#include "net/messages/mypage_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class IGame;
class IWorldUser;

namespace UI {

// The reader's profile block at the top of each My tab list: nickname, level, experience and introduction,
// with the button that opens the profile editor. It shows what it was last given.
class UI_Contents_My_Info : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_My_Info";
  static constexpr float kHeight = 284;

  platform::Text* txtNickName = nullptr;
  platform::Text* txtLevel = nullptr;
  platform::Text* txtExp = nullptr;
  platform::Text* txtIntro = nullptr;
  platform::Button* btnEdit = nullptr;
  platform::Button* btnSupportList = nullptr;
  platform::Text* textSupportListBtn = nullptr;
  platform::Button* btnBalance = nullptr;
  platform::Text* textBalanceBtn = nullptr;
  // Run by the edit button; nothing while unset.
  std::function<void()> onClickEdit;

  void Initialize(IGame* game);
  void SetData(const MyUserInfo_Ack& info);
  void SetLevelData(const UserLevelStructure& level);
  // Shows the records given last, with the user's introduction as it is now.
  void RefreshUi();
  void ScrollToTop() override {}

  const std::optional<MyUserInfo_Ack>& UserInfo() const { return userInfo_; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_Contents_My_Info* BuildUnder(platform::GameObject* parent, std::string name = std::string(kTypeName));

 protected:
  void Awake() override;

 private:
  void Show();

  // The support history and the writer's balance, by their routes.
  void OpenRoute(EGameState id);

  IGame* iGame_ = nullptr;
  IWorldUser* iUser = nullptr;
  std::optional<MyUserInfo_Ack> userInfo_;
  std::optional<UserLevelStructure> level_;
  std::string intro_;
};

}  // namespace UI
