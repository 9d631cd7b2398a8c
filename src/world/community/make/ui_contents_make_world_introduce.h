#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls/zr_input_field.h"
#include "app/views/ui_base.h"
#include "platform/scene/widgets.h"

namespace UI {

// The introduction input of a world with its counters: 500 characters, 30 lines, growing to fit its text.
class UI_Contents_MakeWorld_Introduce : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_MakeWorld_Introduce";
  static constexpr int kCharacterLimit = 500;
  static constexpr int kLineLimit = 30;
  static constexpr float kMaxInputHeight = 222;

  ZRInputField* inputIntro = nullptr;
  std::vector<platform::Text*> txtCounts;

  std::string Text() const { return inputIntro ? inputIntro->Text() : std::string(); }
  void SetText(const std::string& text);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace UI
