#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace platform {
class Text;
}

// The smoothed frame time and frame rate in a small label near the top of the screen, shown only while the app
// configuration switches it on; the average keeps running while it is off.
class FPSChecker : public platform::Component {
 public:
  static constexpr float kLabelWidth = 100;
  static constexpr float kLabelHeight = 90;
  static constexpr float kLabelTop = 70;
  static constexpr float kSmoothing = 0.1f;

  float m_fDeltaTime = 0;
  bool m_bGUI = true;
  float m_fStartX = 0;
  platform::Rect m_Area;
  int m_FontSize = 0;
  platform::Color m_Color{0, 1, 0, 1};

  // The label area and font size for a screen of that size.
  static platform::Rect AreaFor(int screenWidth);
  static int FontSizeFor(int screenHeight);
  // The next average after a frame of unscaledDelta seconds.
  static float Smooth(float average, float unscaledDelta);
  // The label for a smoothed frame time; a zero time (before the first frame) reads as 0 fps, not as infinity.
  static std::string Label(float deltaTime);

  // The label while it is drawn; null while it is not.
  const platform::Text* label() const;

 protected:
  void Awake() override;

 private:
  void Update() override;
  // The immediate-mode pass: the label shows this frame's text or nothing.
  void LateUpdate() override;

  platform::Text* text_ = nullptr;
};
