#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// The first screen: everything that must happen before any asset bundle exists on the device. It stores
// the device identifier, reads the embedded lists and texts, downloads the app configuration and the bundle
// list, and then lets the start-up through the forced-update, maintenance and optional-update gates.
class StateInit : public AbstractGameState {
 public:
  static constexpr const char* kIdentifierKey = "_IDENTIFIER_";
  static constexpr float kCoverWaitSeconds = 0.25f;
  static constexpr float kFadeSeconds = 1;

  EGameState GameState() const override { return EGameState::Init; }
  void Init(IGame& game) override;
  void Pause() override {}
  void Resume() override {}
  // Entered only with a plain change: no loading routine.
  platform::Routine OnResume() override;
  platform::Routine OnLoad(IGame& game) override;
  void Dispose() override;

 private:
  platform::Routine JobInit(IGame& game);
  platform::Routine ForcedUpdate(IGame& game);
  platform::Routine Maintenance(IGame& game);
  platform::Routine OptionalUpdate(IGame& game);
  void GoToStateLogo(IGame& game);
  // Whether maintenance holds this user back: a stored record whose nickname the white list lacks.
  bool HeldByMaintenance(IGame& game);
};

}  // namespace GameState
