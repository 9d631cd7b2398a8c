#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/states/abstract_game_state.h"
#include "kit/pages/held_page.h"
#include "services/world/worl_category_result_message.h"
#include "services/world/world_common_state_param.h"

namespace UI {
class UI_Page_World_Manage_ApplyDetail;
}

namespace GameState {

// The owner's review of a world's submitted pages. Opened with a WorldCommonStateParam; the backend decides who
// may see and decide them. A decision made while the page is hidden lands when it shows again.
class StateWorldManage_ApplyDetail : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldManageApplyDetail; }
  void Pause() override;
  void Resume() override;
  platform::Routine OnResume() override;
  platform::Routine OnLoad(IGame& game) override;
  void OnReceiveMessage(const AbstractStateMessage& message) override;
  // The top bar's back button: back to the screen below, the page sliding out.
  void OnClickBack();
  platform::Routine OnEndPopState();

  UI::UI_Page_World_Manage_ApplyDetail* uiPage() const { return page_.get(); }
  bool NeedRefreshUnit() const { return needRefreshUnit; }

 private:
  void ShowAndApplyHeld();
  // Both first pages, the waiting list first; nothing reaches the screen once it is gone.
  static platform::Routine LoadLists(std::weak_ptr<AbstractGameState> weak, int32_t worldKey);

  HeldPage<UI::UI_Page_World_Manage_ApplyDetail> page_;
  std::optional<WorlCategoryResultMessage> heldResult;
  bool needRefreshUnit = false;
};

}  // namespace GameState
