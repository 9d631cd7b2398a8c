#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class ZRInputField;

namespace GameState {
class StateMakeNovel_Title;
class StateEditNovel_Title;
}  // namespace GameState

namespace UI {

// The title form of a new novel and of a renamed one: the title input with its counter, the duplicate-check
// button, the tip box and the age rating. The states keep whether the text passed the check; the form keeps its
// looks.
class UI_Contents_MakeNovel_Title : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_MakeNovel_Title";
  // In UTF-16 units, as the counter counts them.
  static constexpr int kTitleLimit = 15;

  ZRInputField* inputTitle = nullptr;
  platform::Button* btnCheckDup = nullptr;
  platform::GameObject* objBtnDupOn = nullptr;
  platform::GameObject* objBtnDupOff = nullptr;
  platform::Text* textCheckDupBtnOn = nullptr;
  platform::Text* textCheckDupBtnOff = nullptr;
  platform::Text* textTitleCount = nullptr;
  platform::GameObject* objTip = nullptr;
  platform::Button* btnTopClose = nullptr;
  platform::Text* textTip = nullptr;
  platform::GameObject* objGrade = nullptr;
  platform::Button* btnAll = nullptr;
  platform::GameObject* objAllOn = nullptr;
  platform::Button* btnAdult = nullptr;
  platform::GameObject* objAdultOn = nullptr;
  platform::Text* textGuide = nullptr;
  platform::Text* textOption1 = nullptr;
  platform::Text* textOption2 = nullptr;

  // The wizard step's form: its record's title, the check button as the step's check allows, the rating for
  // verified adults, the tip until closed.
  void InitContents(GameState::StateMakeNovel_Title& state);
  // The rename form: the book's title, the check button off until the text changes, no tip and no rating.
  void InitContents(GameState::StateEditNovel_Title& state);

  std::string Title() const;
  bool IsAdultGrade() const { return objAdultOn && objAdultOn->activeSelf(); }
  void SetCheckEnabled(bool enabled);
  bool IsCheckEnabled() const { return objBtnDupOn && objBtnDupOn->activeSelf(); }
  bool IsTipShown() const { return objTip && objTip->activeSelf(); }
  bool IsGradeShown() const { return objGrade && objGrade->activeSelf(); }

  static UI_Contents_MakeNovel_Title* BuildUnder(platform::GameObject* parent, std::string name);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetAdult(bool adult);
  void RefreshCounter();

  // Bound once: the form is filled again on every visit, and each tap sends one check.
  std::function<void(const std::string&)> onCheck_;
  std::function<void()> onTextChanged_;
  std::function<void()> onTipClosed_;
};

}  // namespace UI
