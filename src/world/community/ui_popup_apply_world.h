#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/controls/zr_input_field.h"
#include "app/views/ui_base.h"
#include "platform/scene/widgets.h"

namespace UI {

// The join application of a world: the user types an introduction and sends it. onClickClose(true) follows a
// successful application, onClickClose(false) a close without one.
class UI_Popup_Apply_World : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Apply_World";

  platform::Text* txtTitle = nullptr;
  ZRInputField* inputIntro = nullptr;
  platform::Button* btnApply = nullptr;
  platform::Button* btnClose = nullptr;
  std::function<void(bool isRequested)> onClickClose;

  void SetData(int worldKey, const std::string& title);
  int WorldKey() const { return worldKey_; }
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void OnClickApply();
  void Close(bool isRequested);

  int worldKey_ = 0;
};

}  // namespace UI
