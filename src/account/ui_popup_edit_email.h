#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/controls/tap_latch.h"
#include "app/views/ui_base.h"
#include "platform/scene/widgets.h"

class AutoPositionInputField;

namespace UI {

class UI_Contents_TotalDepthMenu;

// Edits the writer's e-mail address. The save sends a well-formed address; only the backend's acceptance closes
// the popup and runs the completion; a taken address or a refusal is told and what was typed stays.
class UI_Popup_Edit_Email : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Edit_Email";
  static constexpr int kEmailTaken = 23;
  static constexpr float kEntrySeconds = 0.25f;

  UI_Contents_TotalDepthMenu* topUI = nullptr;
  AutoPositionInputField* inputEmail = nullptr;
  platform::GameObject* objDisable = nullptr;
  platform::GameObject* objEnable = nullptr;
  platform::Button* btnSave = nullptr;

  void InitPopup(IGameUI* ui, std::function<void()> onComplete);
  void OnClickSave();
  platform::Routine OnClose();
  void InitAfterCreation(IGameUI* iGameUI) override;
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  void ShowSaveLook();

  std::function<void()> onComplete_;
  std::string stored_;
  TapLatch saveLatch_;
  bool closing_ = false;
};

}  // namespace UI
