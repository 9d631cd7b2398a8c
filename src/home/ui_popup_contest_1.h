#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/widgets.h"

namespace UI {

// The contest popup of a home module or banner: a contest's title, its key and its page address.
class UI_Popup_Contest_1 : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Contest_1";

  platform::Text* txtTitle = nullptr;
  platform::Button* btnClose = nullptr;

  // Fills the popup and shows it.
  void SetPopup(int32_t pathKey, const std::string& link, const std::string& title);
  int32_t PathKey() const { return pathKey_; }
  const std::string& Link() const { return link_; }
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  int32_t pathKey_ = 0;
  std::string link_;
};

}  // namespace UI
