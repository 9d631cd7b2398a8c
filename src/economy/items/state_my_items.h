#pragma once

#include "app/states/abstract_game_state.h"
#include "kit/pages/owned_page.h"

namespace UI {
class UI_Page_MyItems;
}

namespace GameState {

// The user's items. Its load asks the comment colours (those bought and those got by ads) and the support items;
// a purchase made from a screen above it reloads both when it shows again.
class StateMyItems : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::MyItems; }
  void Init(IGame& game) override;
  void SetOwnUI() override;
  void OnReceiveMessage(const AbstractStateMessage& message) override;
  void Resume() override;
  platform::Routine OnResume() override;
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_MyItems* uiPageMyItems() const { return page_.get(); }
  bool NeedRefresh() const { return needRefresh; }

 private:
  void ResumeProcess();

  OwnedPage<UI::UI_Page_MyItems> page_;
  bool needRefresh = false;
};

}  // namespace GameState
