#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class IWorldUser;

namespace UI {

class UI_Contents_TotalDepthMenu;

// What a coin purchase did: coins charged, price paid, the balance before and after. Filling it sets the user's
// balance, which every screen that shows it sees at once. The confirm button is the only way out.
class UI_Popup_Shop_Payment_Complete : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Shop_Payment_Complete";

  UI_Contents_TotalDepthMenu* topBar = nullptr;
  platform::Text* textChargedTitle = nullptr;
  platform::Text* textCharged = nullptr;
  platform::Text* textPriceTitle = nullptr;
  platform::Text* textPrice = nullptr;
  platform::Text* textPrevTitle = nullptr;
  platform::Text* textPrev = nullptr;
  platform::Text* textResultTitle = nullptr;
  platform::Text* textResult = nullptr;
  platform::Button* btnConfirm = nullptr;
  platform::Text* textConfirm = nullptr;

  std::function<void()> onClose;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // count: the balance after the charge; price: the price charged.
  void SetData(int32_t count, int32_t price);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  IWorldUser* iUser_ = nullptr;
};

}  // namespace UI
