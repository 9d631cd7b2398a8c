/*
 * Declares the introduction view, whose parts are plain pointers that stay null until
 * BuildTemplate fills them, which is why the methods test them before use.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/widgets.h"

// The input types are only declared here, so code that calls into InpIntro or InpSummary must
// include their own headers.
class AutoPositionInputField;
namespace platform {
class NativeInputField;
}

namespace UI {

// The last part of the early new-book form: a one-line introduction and a summary, each with its counter. Next
// is ready once both hold text.
class UI_Contents_Writing_New_Introduce : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_Writing_New_Introduce";
  // Default limits in UTF-16 units, the measure the counters use.
  static constexpr int kIntroTopCount = 36;
  static constexpr int kIntroBottomCount = 200;

  platform::Button* btnBack = nullptr;
  platform::Button* btnNext = nullptr;
  platform::NativeInputField* inpIntro = nullptr;
  AutoPositionInputField* inpSummary = nullptr;
  platform::GameObject* goNextOn = nullptr;
  platform::GameObject* goNextOff = nullptr;
  platform::Text* txtIntroTop = nullptr;
  platform::Text* txtIntroBottom = nullptr;
  // The counters read these members, not the constants, so one view can show other limits; a
  // change appears at the next count.
  int introTopCount = kIntroTopCount;
  int introBottomCount = kIntroBottomCount;

  platform::Button* BtnBack() const { return btnBack; }
  platform::Button* BtnNext() const { return btnNext; }
  platform::NativeInputField* InpIntro() const { return inpIntro; }
  AutoPositionInputField* InpSummary() const { return inpSummary; }
  // There is no separate flag: this follows the On object, and is false when that object is
  // absent.
  bool IsReady() const { return goNextOn && goNextOn->activeSelf(); }

  void InitAfterCreation(IGameUI* ui) override;
  void SetIntroTopLength(const std::string& text);
  void SetIntroBottomLength(const std::string& text);
  void Verify();
  void ActivateNext();
  void DeactivateNext();
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
