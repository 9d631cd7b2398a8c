#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

class UI_Contents_TotalDepthMenu;

// A confirmation before paying: the coins and the price, a close button (false) and a pay button (true). No flow
// opens it.
class UI_Popup_Shop_Payment : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Shop_Payment";

  UI_Contents_TotalDepthMenu* topBar = nullptr;
  platform::Text* textCoin = nullptr;
  platform::Text* textPrice = nullptr;
  platform::Button* btnPay = nullptr;
  platform::Text* textPay = nullptr;

  std::function<void(bool)> onClose;

  void SetData(int32_t price, int32_t coin);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
