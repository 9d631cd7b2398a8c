#pragma once

#include "app/states/abstract_game_state.h"

namespace UI {
class UI_Page_AIimage_Photocard;
}

namespace GameState {

// An AI image as a photo card. Opened with an AIimagePhotoCardStateParam over the result; leaving asks first and
// keeps nothing of the card.
class StateAIimagePhotoCard : public AbstractGameState {
 public:
  // The item kinds of designs unlocked by an ad and bought with coins, as "item/buylist" takes them.
  static constexpr const char* kAdsItemType = "17";
  static constexpr const char* kPaidItemType = "18";
  static constexpr int kLeaveCmd = STOP_TWEENING | FIRST_SIBLING;

  EGameState GameState() const override { return EGameState::AIimagePhotoCard; }
  void Back() override;
  void Pause() override;
  // The screen comes back through OnResume only.
  void Resume() override;
  platform::Routine OnResume() override;
  platform::Routine OnLoad(IGame& game) override;

  void OnClickBack();
  // The page while it lives.
  UI::UI_Page_AIimage_Photocard* uiPhotoCard() const;

 private:
  // Marks the designs of one kind the user holds as unlocked; a refused list leaves them locked.
  platform::Routine MarkBought(const char* itemType);
  void Leave();
};

}  // namespace GameState
