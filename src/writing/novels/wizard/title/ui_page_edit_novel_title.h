#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/runtime/owner.h"
#include "platform/scene/game_object.h"

namespace GameState {
class StateEditNovel_Title;
}

namespace UI {

class UI_Contents_MainMenuBar;
class UI_Contents_MakeNovel_Title;

// A novel renamed from its settings: the title form under a bar whose Complete is lit while the new title passed
// its check.
class UI_Page_EditNovel_Title : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_EditNovel_Title";

  UI_Contents_MainMenuBar* topBar = nullptr;
  UI_Contents_MakeNovel_Title* content = nullptr;
  std::function<void()> onClickComplete;
  std::function<void()> onClickBack;

  void InitPage(GameState::StateEditNovel_Title& state);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Update() override;

 private:
  GameState::StateEditNovel_Title* currentState = nullptr;
  platform::OwnerRef stateRef_;
};

}  // namespace UI
