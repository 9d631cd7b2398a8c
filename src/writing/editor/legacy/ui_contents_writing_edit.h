#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/widgets.h"

class CopyInputField_TMP;

namespace platform {
class CanvasScaler;
}

namespace UI {

// The rich-text writing panel: a field of 599 characters with a fill bar out of 600, lifted above the software
// keyboard, and long-tap options shown where a long press chose a word.
class UI_Contents_Writing_Edit : public platform::Component {
 public:
  static constexpr int kCharacterLimit = 599;
  static constexpr float kFullCount = 600;
  // How far the lifted field stays above the keyboard, in canvas units.
  static constexpr float kKeyboardGap = 20;

  CopyInputField_TMP* if1 = nullptr;
  platform::Text* txtPageInfo = nullptr;
  platform::Text* txtPercent = nullptr;
  platform::Slider* characterCountSlider = nullptr;
  float canvasScaleFactor = 0;
  std::string pageInfo;
  float initBottom = 0;

  std::string GetWroteText() const;
  void SetWroteText(const std::string& text);
  void SetPageInfoText(const std::string& text);
  void SetScaleFactor(const platform::CanvasScaler* scaler);
  void SetOnSelectWordBlock();

  // Wires the field: its limit, its two text-changed handlers and its resting bottom offset.
  void Bind();
  static UI_Contents_Writing_Edit* BuildUnder(platform::GameObject* parent);

 protected:
  void Update() override;

 private:
  void SetSlider();
};

}  // namespace UI
