#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/controls/zr_input_field.h"
#include "app/views/ui_base.h"
#include "platform/scene/widgets.h"

namespace UI {

// The name input of a world with its duplicate-check button, its counter and tips, and the share / alone
// choice. The owner wires the check button and decides the choice; the block only shows them.
class UI_Contents_MakeWorld_Name : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_MakeWorld_Name";
  static constexpr int kNameLimit = 20;

  ZRInputField* inputName = nullptr;
  platform::Text* txtCount = nullptr;
  platform::Text* txtGuide = nullptr;
  // The check button with its two looks; it takes taps in both.
  platform::Button* btnCheck = nullptr;
  platform::GameObject* objCheckOn = nullptr;
  platform::GameObject* objCheckOff = nullptr;
  platform::Text* txtCheckOn = nullptr;
  platform::Text* txtCheckOff = nullptr;
  // The share and alone options, each with its selected mark.
  platform::Button* btnShare = nullptr;
  platform::GameObject* objShareOn = nullptr;
  platform::Text* txtShare = nullptr;
  platform::Button* btnAlone = nullptr;
  platform::GameObject* objAloneOn = nullptr;
  platform::Text* txtAlone = nullptr;
  // Two tips, each closed by its own button.
  platform::GameObject* objTip1 = nullptr;
  platform::Text* txtTip1 = nullptr;
  platform::Button* btnCloseTip1 = nullptr;
  platform::GameObject* objTip2 = nullptr;
  platform::Text* txtTip2 = nullptr;
  platform::Button* btnCloseTip2 = nullptr;

  std::function<void()> onClickCheck;
  std::function<void()> onClickShare;
  std::function<void()> onClickAlone;

  std::string Text() const { return inputName ? inputName->Text() : std::string(); }
  void SetCheckEnabledLook(bool enabled);
  bool IsCheckEnabledLook() const;
  void SetShareSelected(bool share);
  bool IsShareSelected() const;
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace UI
