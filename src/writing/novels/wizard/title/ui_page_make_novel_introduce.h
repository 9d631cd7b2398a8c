#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/runtime/owner.h"
#include "platform/scene/game_object.h"

namespace GameState {
class StateMakeNovel_Introduce;
}

namespace UI {

class UI_Contents_MainMenuBar;
class UI_Contents_MakeNovel_Head;
class UI_Contents_MakeNovel_Introduce;

// The wizard's introduction step: the header and the introduction form. Every frame the typed text goes into the
// wizard's records, and Next is lit while it holds more than white space.
class UI_Page_MakeNovel_Introduce : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_MakeNovel_Introduce";

  UI_Contents_MainMenuBar* topBar = nullptr;
  UI_Contents_MakeNovel_Head* header = nullptr;
  UI_Contents_MakeNovel_Introduce* contents = nullptr;

  void InitPage(GameState::StateMakeNovel_Introduce& state);
  // The text into the step's record and every earlier step's.
  void SyncParamData(const std::string& introduceString);
  void SyncTipClosed(bool isTipClosed);
  bool IsNextActive() const { return isNextActive; }
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Update() override;

 private:
  void SetNextActive(bool active);
  bool StateAlive() const { return currentState && stateRef_.Alive(); }

  GameState::StateMakeNovel_Introduce* currentState = nullptr;
  platform::OwnerRef stateRef_;
  bool isNextActive = false;
};

}  // namespace UI
