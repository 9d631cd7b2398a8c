#pragma once

#include "app/states/abstract_game_state.h"
#include "platform/scene/game_object.h"

namespace UI {
class UI_Page_Writer_Register;
}

namespace GameState {

// Writer registration, pushed over its opener with a LoadStateParam. A successful registration tells the screens
// beneath to refresh and pops back with a WriteRegisterStateParam; back leaves without one.
class StateWriterRegister : public AbstractGameState {
 public:
  static constexpr int kPopCmd = 5;

  EGameState GameState() const override { return EGameState::WriteRegister; }
  platform::Routine OnLoad(IGame& game) override;
  void SetOwnUI() override;
  void Pause() override;
  void Resume() override;
  platform::Routine OnResume() override;

  // The page once loaded; null when it is gone.
  UI::UI_Page_Writer_Register* uiWriterRegister() const;

 private:
  void OnSucceedRegister();
  void OnClickClose();
  // Pops to the opener with param while the page slides out; only the first of two leaving taps counts.
  void Leave(StateParamPtr param);

  UI::UI_Page_Writer_Register* uiWriterRegister_ = nullptr;
  platform::ObjectRef uiWriterRegisterObject_;
};

}  // namespace GameState
