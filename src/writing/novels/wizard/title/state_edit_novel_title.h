#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/controls/tap_latch.h"
#include "app/states/abstract_game_state.h"
#include "writing/novels/novel_edit_state_param.h"

namespace UI {
class UI_Page_EditNovel_Title;
}

namespace GameState {

// A novel renamed from its settings. Opened with a NovelEditStateParam; it works on its own copy, and the book's
// name changes only once the server took the new one.
class StateEditNovel_Title : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::NovelEdit_Title; }
  platform::Routine OnLoad(IGame& game) override;
  void Resume() override;

  // As the wizard's title step: the answer counts only while the input still holds the checked text.
  void OnClickCheckDub(const std::string& text, std::function<void()> onSuccessDubCheck);
  void OnTitleChanged() { isNameChecked = false; }
  bool IsNameChecked() const { return isNameChecked; }
  // The name the book has now.
  std::string BookName() const;
  // Saves the checked name; only a saved one tells the screens below and goes back.
  void OnClickComplete();
  // Asks before leaving without saving.
  void OnClickBack();

  const std::shared_ptr<NovelEditStateParam>& Record() const { return cachedStateParam; }
  UI::UI_Page_EditNovel_Title* stateUI = nullptr;

 private:
  platform::Routine JobCheckName(std::string text, std::function<void()> onSuccessDubCheck);
  platform::Routine JobComplete(std::string name);

  std::shared_ptr<NovelEditStateParam> cachedStateParam;
  bool isNameChecked = false;
  // The text that passed the check, which Complete sends.
  std::string checkedName_;
  UI::TapLatch checkLatch_;
  UI::TapLatch completeLatch_;
};

}  // namespace GameState
