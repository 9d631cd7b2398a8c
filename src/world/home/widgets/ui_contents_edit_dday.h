#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"

class ZRInputField;

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

namespace UI {

// The widget editor's D-day sheet: the D-day's title, its date and whether the day itself counts. The editor hooks
// the date button and the title's changes; the option keeps its state between showings.
class UI_Contents_Edit_Dday : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_Edit_Dday";
  static constexpr int kTitleLimit = 25;

  platform::Button* btnClose = nullptr;
  ZRInputField* inputField = nullptr;
  platform::Text* txtTextCount = nullptr;
  platform::Button* btnDate = nullptr;
  platform::Text* txtDateTitle = nullptr;
  platform::Text* txtDate = nullptr;
  platform::Button* btnOption1 = nullptr;
  platform::Text* txtOption1Title = nullptr;
  platform::Text* txtOption1Desc = nullptr;
  platform::GameObject* objOption1On = nullptr;
  platform::GameObject* objOption1Off = nullptr;

  // Raised when the user turns the option over.
  std::function<void(bool)> onToggleOption1;
  // Raised with true when the sheet is shown, false when it is hidden.
  std::function<void(bool)> onShow;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void ScrollToTop() override {}

  using Base::Show;
  // Shows the sheet with the title in the input and the date ("yyyy-MM-dd") in the date text.
  void Show(const std::string& title, const std::string& date);
  void Hide() override;
  void SetDate(const std::string& text);
  const std::string& TextDate() const;
  bool IsOnOption1() const;
  void SetToggleOption1(bool isOn, bool isRaiseEvent);
  ZRInputField* InputField() const { return inputField; }
  platform::Button* BtnDate() const { return btnDate; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_Contents_Edit_Dday* BuildUnder(platform::GameObject* parent, std::string name);

 private:
  void ShowCount(const std::string& title);
};

}  // namespace UI
