#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/runtime/owner.h"
#include "platform/scene/game_object.h"

namespace GameState {
class StateMakeNovel_With;
}

namespace UI {

class UI_Contents_MainMenuBar;
class UI_Contents_MakeNovel_Head;
class UI_Contents_MakeNovel_With;

// The outside-link step of an outside-link writer's wizard: the header and the link form; Next is lit once the
// writer chose, and for a linked novel once an address is typed.
class UI_Page_MakeNovel_With : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_MakeNovel_With";

  UI_Contents_MainMenuBar* topBar = nullptr;
  UI_Contents_MakeNovel_Head* header = nullptr;
  UI_Contents_MakeNovel_With* content = nullptr;

  void InitPage(GameState::StateMakeNovel_With& state);
  // The address typed.
  std::string withURL() const;
  void SetInvalid();
  bool IsNextShown() const;
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Update() override;

 private:
  GameState::StateMakeNovel_With* currentState = nullptr;
  platform::OwnerRef stateRef_;
};

}  // namespace UI
