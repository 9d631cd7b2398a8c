#pragma once

#include <cstdint>
#include <memory>

#include "app/states/abstract_game_state.h"
#include "kit/pages/held_page.h"

// The tab to open: 0 missions, 1 achievements.
class MissionStateParam : public AbstractGameStateParam {
 public:
  int32_t tabIndex = 0;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<MissionStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};

namespace UI {
class UI_Page_Mission;
}

namespace GameState {

// Missions and achievements, on a tab. Opened with a MissionStateParam (any other opens on the missions). Its load
// asks the missions, then a writer's achievements; a user who registers as a writer meanwhile sees them on return.
class StateMission : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::Mission; }
  void SetOwnUI() override;
  void OnReceiveMessage(const AbstractStateMessage& message) override;
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_Mission* uiPage() const { return page_.get(); }

 private:
  static platform::Routine RunReload(std::weak_ptr<AbstractGameState> state);

  HeldPage<UI::UI_Page_Mission> page_;
  IGame* game_ = nullptr;
  int32_t tabIndex_ = 0;
};

}  // namespace GameState
