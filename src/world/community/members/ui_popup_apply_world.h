#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/controls/tap_latch.h"
#include "app/controls/zr_input_field.h"
#include "app/views/ui_base.h"
#include "platform/scene/widgets.h"

namespace UI {

class UI_Contents_TotalDepthMenu;

// The join application of a world: the user types an introduction of at most 100 characters and sends it.
// onClickClose(true) follows a filed application, onClickClose(false) a close without one; a refusal leaves the
// popup open with the typed text, so the user can close it or try again. One application is out at a time, and a
// closed popup (tweening away) neither sends another nor shows the answer of one still out.
class UI_Popup_Apply_World : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Apply_World";
  static constexpr int INTRO_CHARACTER_LIMIT = 100;

  UI_Contents_TotalDepthMenu* topBar = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Text* txtCount = nullptr;
  ZRInputField* inputIntro = nullptr;
  platform::Button* btnApply = nullptr;
  platform::Text* txtApply = nullptr;
  platform::Button* btnClose = nullptr;
  std::function<void(bool isRequested)> onClickClose;

  void SetData(int worldKey, const std::string& title);
  int WorldKey() const { return worldKey_; }
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnClickApply();
  void OnSignupAnswer(int err);
  void OnIntroChanged(const std::string& text);
  void Close(bool isRequested);

  int worldKey_ = 0;
  TapLatch applyLatch_;
  bool closed_ = false;
};

}  // namespace UI
