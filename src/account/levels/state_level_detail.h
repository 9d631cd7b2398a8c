#pragma once

#include <memory>

#include "app/states/abstract_game_state.h"

namespace UI {
class UI_Page_LevelDetail;
}

namespace GameState {

// The user's level progress and the levels of the user's worlds, opened from the profile block's level button.
class StateLevelDetail : public AbstractGameState {
 public:
  // STOP_TWEENING and FIRST_SIBLING: the screen below comes back in place.
  static constexpr int kPopCmd = 5;
  // The load of a client without a session: its requests would only be refused.
  static constexpr int kNoSession = -1;

  EGameState GameState() const override { return EGameState::LevelDetail; }
  platform::Routine OnLoad(IGame& game) override;
  void Resume() override;
  void Back() override;
  void OnReceiveMessage(const AbstractStateMessage& message) override;

  UI::UI_Page_LevelDetail* uiPageLevelDetail() const;

 private:
  static platform::Routine RunReload(std::weak_ptr<AbstractGameState> state);
};

}  // namespace GameState
