#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"

namespace GameState {
class StateEditNovel_Introduce;
}

namespace UI {

class UI_Contents_MainMenuBar;
class UI_Contents_MakeNovel_Introduce;

// A novel's introduction edited from its settings: the form starts with the saved introduction, and Complete is
// lit once the text changed to more than white space.
class UI_Page_EditNovel_Introduce : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_EditNovel_Introduce";

  UI_Contents_MainMenuBar* topBar = nullptr;
  UI_Contents_MakeNovel_Introduce* contents = nullptr;
  std::function<void()> OnClickBack;
  std::function<void()> OnClickComplete;

  void InitPage(GameState::StateEditNovel_Introduce& state);
  bool IsNextActive() const { return isNextActive; }
  bool IsModifyStart() const { return isModifyStart; }
  std::string InputString() const;
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Update() override;

 private:
  void SetCompleteActive(bool active);

  bool isNextActive = false;
  bool isModifyStart = false;
  bool subscribed_ = false;
};

}  // namespace UI
