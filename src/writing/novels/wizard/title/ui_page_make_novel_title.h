#pragma once

#include <memory>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/runtime/owner.h"
#include "platform/scene/game_object.h"

namespace GameState {
class StateMakeNovel_Title;
}

namespace UI {

class UI_Contents_MainMenuBar;
class UI_Contents_MakeNovel_Head;
class UI_Contents_MakeNovel_Title;

// The wizard's title step: the header, the title form, and Next lit while the title passed its check.
class UI_Page_MakeNovel_Title : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_MakeNovel_Title";

  UI_Contents_MainMenuBar* topBar = nullptr;
  UI_Contents_MakeNovel_Head* header = nullptr;
  UI_Contents_MakeNovel_Title* content = nullptr;

  // Fills the bar, the header and the form from the step's record; the page then follows the step every frame.
  void InitPage(GameState::StateMakeNovel_Title& state);
  bool IsAdultGrade() const;
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Update() override;

 private:
  GameState::StateMakeNovel_Title* currentState = nullptr;
  platform::OwnerRef stateRef_;
};

}  // namespace UI
