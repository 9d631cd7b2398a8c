#pragma once

#include "app/states/abstract_game_state.h"
#include "platform/scene/game_object.h"

namespace UI {
class UI_Page_AIimage_Intro;
}

namespace GameState {

// The AI image maker's first screen. Opened with a LoadStateParam; start changes it into the style screen.
class StateAIimageIntro : public AbstractGameState {
 public:
  static constexpr int kPopCmd = STOP_TWEENING | FIRST_SIBLING | FROM_CHILD_STATE;

  EGameState GameState() const override { return EGameState::AIimageIntro; }
  void SetOwnUI() override;
  void Back() override;
  void Pause() override;
  void Resume() override;
  platform::Routine OnResume() override;
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_AIimage_Intro* uiIntro() const;

 private:
  void OnClickStart();

  UI::UI_Page_AIimage_Intro* uiIntro_ = nullptr;
  platform::ObjectRef uiIntroObject_;
};

}  // namespace GameState
