#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "content/config/contents_config.h"
#include "platform/scene/widgets.h"

namespace UI {

// The promotion popup of the main screen: shows the promotions of the contents configuration.
class UI_Popup_Event : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Event";

  platform::Button* btnClose = nullptr;

  void SetDataAndShow(const std::vector<Promotion>& promotions);
  const std::vector<Promotion>& Promotions() const { return promotions_; }
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  std::vector<Promotion> promotions_;
};

}  // namespace UI
