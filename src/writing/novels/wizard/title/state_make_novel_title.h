#pragma once

#include <functional>
#include <string>

#include "app/controls/tap_latch.h"
#include "writing/novels/wizard/state_make_novel_step.h"

namespace UI {
class UI_Page_MakeNovel_Title;
}

namespace GameState {

// The wizard's title step: the title, checked against the names of existing books, and the age rating. Opened with
// a MakeNovelStateParam.
class StateMakeNovel_Title : public StateMakeNovelStep {
 public:
  EGameState GameState() const override { return EGameState::NewBookTitle; }
  platform::Routine OnLoad(IGame& game) override;
  platform::Routine OnResume() override;

  // Asks whether the name is free. The answer counts only while the input still holds that text: a title typed
  // on during the check is checked again. onSuccessDubCheck runs after a check that counted.
  void OnClickCheckDub(const std::string& text, std::function<void()> onSuccessDubCheck);
  // The text changed: it is unchecked again.
  void OnTitleChanged() { isNameChecked = false; }
  void OnCloseTip();
  bool IsNameChecked() const { return isNameChecked; }
  // The signed-in user's age verification (2: a verified adult).
  int UserMinor() const;

  UI::UI_Page_MakeNovel_Title* stateUI = nullptr;

 private:
  void InitPage();
  void OnClickNext();
  platform::Routine JobCheckName(std::string text, std::function<void()> onSuccessDubCheck);
  platform::Routine JobNext();

  bool isNameChecked = false;
  UI::TapLatch checkLatch_;
  UI::TapLatch nextLatch_;
};

}  // namespace GameState
