#pragma once

#include <functional>

#include "app/states/abstract_game_state.h"

class IGameApplication;

namespace UI {
class UI_Page_Logo;
}

namespace GameState {

// The second start-up screen. Behind the logo page and its loading bar it loads the bundle manifest and every
// bundle and makes the start-up pools; then it reads the full text table and the data tables, picks the server
// target, downloads the contents configuration, starts the services, signs in again with the stored nickname
// and moves on to the main screen.
class StateLogo : public AbstractGameState {
 public:
  static constexpr float kFadeSeconds = 1;
  static constexpr float kBarStartWaitSeconds = 0.15f;
  // Shares of the loading bar.
  static constexpr float kManifestShare = 0.1f;
  static constexpr float kBundlesShare = 0.4f;
  static constexpr float kPoolsShare = 0.5f;
  static constexpr float kDelayShare = 0.1f;

  EGameState GameState() const override { return EGameState::Logo; }
  void Init(IGame& game) override;
  void Pause() override {}
  void Resume() override {}
  platform::Routine OnResume() override;
  platform::Routine OnLoad(IGame& game) override;
  void Dispose(bool disposing) override;

  // Silent sign-in with the stored nickname; true on success.
  void TryLogin(std::function<void(bool)> onComplete);
  void GoToStateMain();

  UI::UI_Page_Logo* uiLogo = nullptr;
  float progress = 0;
  IGameApplication* iApplication = nullptr;

 private:
  platform::Routine Delay();
  platform::Routine GoToStateMainImpl();
  void ShowProgress(float value);
  bool disposedOnce_ = false;
  IGame* iGame = nullptr;
};

}  // namespace GameState
